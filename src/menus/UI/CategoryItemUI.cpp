// Filling a category row from the catalogue and the player's progress.
#include "menus/UI/CategoryItemUI.h"

#include "game/Controller/GameController.h"
#include "menus/UI/MenuTexts.h"

namespace Vellum {

// Paints one pooled row from a category and the game controller's view of it. The state is worked
// out once as locked and completed, and the icons and the button follow from those two flags.
// Without a controller both flags are false, so the row shows as playable.
void CategoryItemUI::Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo) {
  if (categoryNameText) categoryNameText->text = categoryInfo.displayName;
  if (numberOfLevelsText) {
    const auto& levels = categoryInfo.LevelDatas;
    // The range comes from the first and last level only: levels numbered 11 to 20 read "Levels 11
    // - 20" with the fallback text. An empty list, or a null at either end, gives the no-levels
    // text.
    numberOfLevelsText->text =
        levels.empty() || !levels.front() || !levels.back()
            ? MenuTexts::Get(MenuTexts::NoLevelsInCategory)
            : MenuTexts::Get(MenuTexts::CategoryLevels, {std::to_string(levels.front()->GameLevelNumber),
                                                             std::to_string(levels.back()->GameLevelNumber)});
  }
  GameController* game = GameController::Instance();
  const bool locked = game && game->IsCategoryLocked(categoryInfo);
  const bool completed = game && game->IsCategoryCompleted(categoryInfo);
  if (playIcon) playIcon->SetActive(!completed && !locked);
  if (lockedIcon) lockedIcon->SetActive(locked);
  if (completedIcon) completedIcon->SetActive(completed);
  if (engine::Button* button = UIButton()) button->interactable = !locked;
  for (const auto& graphic : coloredGraphics) {
    if (graphic) graphic->SetColor(packInfo.categoryColor);
  }
  if (backgroundImage) backgroundImage->SetColor(packInfo.backgroundColor);
}

}  // namespace Vellum
