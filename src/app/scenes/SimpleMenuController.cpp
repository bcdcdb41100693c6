// The stand-in menu controller: play button, level title, pack pictures and the hint cue.
#include "app/scenes/SimpleMenuController.h"

#include <unicode/uchar.h>

#include "engine/core/GameObject.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Texture.h"
#include "framework/Screen/ScreenManager.h"
#include "game/Controller/GameController.h"
#include "game/UI/UIAnimation.h"

namespace app {
namespace {

// "FOREST" reads "Forest" in a sentence.
std::string TitleCase(const std::string& name) {
  // Works on code points rather than bytes, so a first letter that takes several bytes in UTF-8 is
  // changed whole. Just that one letter is raised: "DARK FOREST" becomes "Dark forest".
  std::u32string letters = engine::Text::CodePoints(engine::Text::ToLower(name));
  // An empty name has no first letter to touch and comes back empty.
  if (!letters.empty()) letters[0] = static_cast<char32_t>(u_totitle(static_cast<UChar32>(letters[0])));
  return engine::Text::FromCodePoints(letters);
}

}  // namespace

// Seeding the cache matters because SetBackground compares texture pointers: the sprite already on
// show must be the very object Picture returns for mainBackground, or the first return to the
// menus would fade between two equal pictures.
void SimpleMenuController::Start() {
  // The picture the scene opens with is the menus' own: a level of a pack that uses it too shows
  // it without loading it again or fading to itself.
  if (backgroundImage && backgroundImage->sprite && !pictures_.count(mainBackground))
    pictures_[mainBackground] = backgroundImage->sprite;
  // Without a screen manager there is no subscription, and the menus' picture then does not come
  // back by itself after a level. The handler captures this, so the subscription must not outlive
  // the component.
  if (Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance()) {
    screenSubscription_ =
        screens->OnShowingScreen.Subscribe([this](const std::string& screenId) { OnScreenShowing(screenId); });
  }
  // Both calls put the widgets into a state that matches the game before the first notification
  // arrives.
  UpdatePlayerSelectingHint();
  UpdateUI();
}

// Ends the callback that holds a raw this pointer.
void SimpleMenuController::OnDestroy() { screenSubscription_.Cancel(); }

void SimpleMenuController::OnMainScreenPlayClicked() {
  Vellum::GameController* game = Vellum::GameController::Instance();
  if (!game) return;
  PlayLevel(game->NextUnplayedLevelNumber());
}

// Shared path for starting a level by number. The outcome of StartLevel is read back from the
// active level, which also covers a start that changed nothing.
void SimpleMenuController::PlayLevel(int gameLevelNumber) {
  Vellum::GameController* game = Vellum::GameController::Instance();
  if (!game) return;
  game->StartLevel(gameLevelNumber);
  // Nothing playable from there on: the game screen would show the level before, so stay.
  const auto& active = game->CurrentActiveLevel();
  // Asked for 41 with level 40 still active, 40 < 41 means nothing was started, so the menus are
  // refreshed and stay. An active level 43 passes, being the next playable one after 41.
  if (!active || !active->levelData || active->levelData->GameLevelNumber < gameLevelNumber) {
    UpdateUI();
    return;
  }
  ShowScreen(GameScreenId);
}

void SimpleMenuController::ShowScreen(const std::string& screenId) {
  Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance();
  if (!screens) return;
  // An empty current id means the manager has not shown a screen yet, so the request is put off
  // instead of being made now.
  if (!screens->CurrentScreenId().empty()) {
    screens->Show(screenId);
    return;
  }
  StartRoutine(ShowScreenWhenReady(screenId));
}

// Takes the id by value: the routine runs on after ShowScreen has returned, when a reference to
// the caller's string could dangle.
engine::Routine SimpleMenuController::ShowScreenWhenReady(std::string screenId) {
  // A missing manager also counts as ready, otherwise the wait would never end once it is gone.
  // The lookup is therefore repeated and tested after the wait.
  auto ready = [] {
    Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance();
    return !screens || !screens->CurrentScreenId().empty();
  };
  co_await engine::WaitUntil(ready);
  if (Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance()) screens->Show(screenId);
}

void SimpleMenuController::OnNewLevelStarted() {
  Vellum::GameController* game = Vellum::GameController::Instance();
  if (!game || !game->CurrentActiveLevel()) return;
  const Vellum::ActiveLevel& active = *game->CurrentActiveLevel();
  if (gameLevelTitle && active.levelData) {
    const std::string title = "LEVEL " + std::to_string(active.levelData->GameLevelNumber);
    for (engine::TextGraphic* text : gameLevelTitle->GetComponentsInChildren<engine::TextGraphic>(true)) text->text = title;
  }
  // A pack without a picture leaves the current background in place.
  if (active.packInfo && !active.packInfo->backgroundPath.empty()) SetBackground(active.packInfo->backgroundPath);
  UpdateUI();
}

void SimpleMenuController::UpdateUI() {
  Vellum::GameController* game = Vellum::GameController::Instance();
  if (!game) return;
  // With the whole game completed there is no next level to offer, so the play button goes and the
  // line changes to a closing message.
  const bool gameCompleted = game->IsLastLevelInGameCompleted();
  if (playButton) playButton->SetActive(!gameCompleted);
  if (!nextLevelText) return;
  if (gameCompleted) {
    nextLevelText->text = "Every level solved!";
    return;
  }
  const int next = game->NextUnplayedLevelNumber();
  const Vellum::LevelCatalogue::Position at = game->Catalogue().LevelByNumber(next);
  std::string line = "Level " + std::to_string(next);
  // For level 12 in a pack named "FOREST" the line reads "Level 12 · Forest". A number the
  // catalogue has no pack for shows the level alone.
  if (at.packInfo) line += "  \u00b7  " + TitleCase(at.packInfo->packName);
  nextLevelText->text = line;
}

void SimpleMenuController::UpdatePlayerSelectingHint() {
  Vellum::GameController* game = Vellum::GameController::Instance();
  // No game controller counts as not selecting, which gives the icon its normal colour and hides
  // the overlay.
  const bool selecting = game && game->PlayerSelectingHint();
  if (hintSelectIcon) hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
  if (hintSelectOverlay) hintSelectOverlay->SetActive(selecting);
}

void SimpleMenuController::OnScreenShowing(const std::string& screenId) {
  Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance();
  // Other screens keep whatever picture is showing, so the pack's picture set by OnNewLevelStarted
  // survives the change to the game screen.
  if (screens && (screenId == screens->HomeScreenId() || screenId == "pack")) {
    SetBackground(mainBackground);
    UpdateUI();
  }
}

std::shared_ptr<engine::Texture> SimpleMenuController::Picture(const std::string& path) {
  auto it = pictures_.find(path);
  // Tests for the key, not for a non-null picture, so a path that failed before is not loaded
  // again.
  if (it != pictures_.end()) return it->second;
  // A picture that fails to load is logged once and stays null; the background keeps its colour.
  return pictures_[path] = engine::Texture::LoadPng(path);
}

void SimpleMenuController::SetBackground(const std::string& path) {
  engine::Image* background = backgroundImage.Get();
  if (!background) return;
  std::shared_ptr<engine::Texture> picture = Picture(path);
  if (!picture) return;
  // Once the copy exists it carries the latest picture, while the background beneath holds the one
  // before, so the copy is the one to compare with.
  engine::Image* shown = backgroundCopy_ ? backgroundCopy_.Get() : background;
  if (shown->sprite == picture) return;

  if (!backgroundCopy_) {
    engine::GameObject* copy = engine::CreateUIObject("backgroundCopy", background->gameObject());
    engine::AsRectTransform(copy->transform())->Stretch();
    // Under the background's own decoration, which belongs to every picture.
    copy->transform()->SetAsFirstSibling();
    auto* image = copy->AddComponent<engine::Image>();
    image->raycastTarget = false;
    backgroundCopy_ = image;
  } else {
    // The old picture moves down before the copy takes the new one; in the other order it would be
    // lost and the fade would start from the new picture itself. White leaves the sprite's own
    // colours untinted.
    background->sprite = backgroundCopy_->sprite;
    background->SetColor(engine::Color::White());
  }
  engine::Image* copy = backgroundCopy_.Get();
  copy->sprite = picture;
  // Earlier fades are replaced, so a quick back-and-forth ends on the latest picture.
  Vellum::UIAnimation::DestroyAllAnimations(copy->gameObject());
  Vellum::UIAnimation* fade =
      Vellum::UIAnimation::Color(copy, engine::Color(1, 1, 1, 0), engine::Color::White(), backgroundFadeDuration);
  // With no animation to raise the alpha, the copy is made opaque at once so the new picture still
  // shows.
  if (!fade) {
    copy->SetColor(engine::Color::White());
    return;
  }
  fade->startOnFirstFrame = true;
  fade->Play();
}

}  // namespace app
