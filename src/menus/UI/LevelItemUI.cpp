// Filling a level tile: lock, completion mark, number, preview letters and layout, colour and the
// current-level tween.
#include "menus/UI/LevelItemUI.h"

#include <cmath>

#include "engine/io/Text.h"
#include "game/Controller/GameController.h"
#include "game/UI/UIAnimation.h"
#include "menus/UI/MenuTexts.h"

namespace Vellum {

// Turns a level and its pack's colour into the look of one tile, and can be run again on the same
// tile for another level. The preview's own layout is remembered on the first run, since later
// runs overwrite it. Lock and completion come from the game controller and decide the indicators,
// the button and whether the tile's tween plays.
void LevelItemUI::Setup(const LevelData& levelData, engine::Color packColor) {
  LevelPreviewText* preview = levelPreview.Get();
  // Taken once, before anything below changes the preview; a second capture would store the layout
  // of the last level shown as the default. The font size is rounded, so 35.6 is kept as 36.
  if (!run.initialized && preview) {
    run.defaultRadius = preview->radius;
    run.defaultFontSize = static_cast<int>(std::lround(preview->fontSize));
    run.defaultYPos = preview->rectTransform() ? preview->rectTransform()->anchoredPosition().y : 0.0f;
    run.initialized = true;
  }

  GameController* game = GameController::Instance();
  const bool locked = game && game->IsLevelLocked(levelData);
  const bool completed = game && game->IsLevelCompleted(levelData);

  if (lockedIndicator) lockedIndicator->SetActive(locked);
  if (completedIndicator) completedIndicator->SetActive(completed);
  if (preview) preview->gameObject()->SetActive(!locked);
  if (engine::Button* button = UIButton()) button->interactable = !locked;
  if (displayNameText)
    displayNameText->text = MenuTexts::Get(MenuTexts::LevelNumber, {std::to_string(levelData.GameLevelNumber)});

  if (preview) {
    preview->text = levelData.Letters();
    // Counted in code points: a letter outside ASCII is one letter, not its bytes.
    const int letters = static_cast<int>(engine::Text::CodePointLength(levelData.Letters()));
    const LevelPreviewSetting* setting = nullptr;
    // The first setting with exactly this letter count wins and later duplicates are ignored. With
    // settings for 3 and 5 letters, a level of 4 falls back to the defaults.
    for (const LevelPreviewSetting& s : letterPreviewSettings) {
      if (s.letterCount == letters) {
        setting = &s;
        break;
      }
    }
    preview->radius = setting ? setting->radius : run.defaultRadius;
    preview->fontSize = static_cast<float>(setting ? setting->fontSize : run.defaultFontSize);
    if (engine::RectTransform* rt = preview->rectTransform()) {
      rt->SetAnchoredPosition({rt->anchoredPosition().x, setting ? setting->yPos : run.defaultYPos});
    }
    preview->SetVerticesDirty();
  }

  for (const auto& graphic : coloredGraphics) {
    if (graphic) graphic->SetColor(packColor);
  }

  const bool current = !locked && !completed && !(game && game->DebugDisableLocking());
  // Code-made tweens have no id: an empty id names no tween of the tile's.
  if (currentLevelAnimationId.empty()) return;
  if (current) {
    UIAnimation::PlayAllById(gameObject(), currentLevelAnimationId);
  } else {
    UIAnimation::StopAllById(gameObject(), currentLevelAnimationId);
    // A stopped tween can leave the tile at an in-between scale, so a reused tile is put back to
    // full size.
    if (engine::RectTransform* rt = RectT()) rt->SetLocalScale({1, 1});
  }
}

}  // namespace Vellum
