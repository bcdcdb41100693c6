// The small menu controller the game runs with until the full menus are built: the home screen's
// play button and next-level line, the level title and pack picture when a level starts, and the
// targeted hint's cue. The game controller reaches it as its menu controller.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Services/IUIController.h"

namespace engine {
class Texture;
}

namespace app {

class SimpleMenuController : public engine::Component, public Vellum::IUIController {
  ENGINE_COMPONENT(SimpleMenuController)

 public:
  static constexpr const char* GameScreenId = "game";

  SimpleMenuController() = default;

  // --- scene values ---
  engine::Ref<engine::GameObject> playButton;
  // "Level N · Pack" under the play button.
  engine::Ref<engine::TextGraphic> nextLevelText;
  // The game screen's title: every text under it (its shadow and rim copies too) reads "LEVEL N".
  engine::Ref<engine::GameObject> gameLevelTitle;
  engine::Ref<engine::Image> backgroundImage;
  // The menus' picture; a level shows its pack's.
  std::string mainBackground = "backgrounds/forest.png";
  float backgroundFadeDuration = 0.35f;
  engine::Ref<engine::Image> hintSelectIcon;
  engine::Color hintSelectIconNormalColor = engine::Color::White();
  engine::Color hintSelectIconActiveColor = engine::Color::White();
  engine::Ref<engine::GameObject> hintSelectOverlay;

  // The play button: the first level not completed yet, on the game screen.
  void OnMainScreenPlayClicked();
  // Starts the level with that number (or the first playable one after it) on the game screen.
  void PlayLevel(int gameLevelNumber);

  // --- what the game controller tells the menus ---
  void OnNewLevelStarted() override;
  void UpdateUI() override;
  void UpdatePlayerSelectingHint() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnScreenShowing(const std::string& screenId);
  // A press in the very first frame comes before the screen manager has set its screens up (and
  // would be undone by it): the screen is shown once it has.
  void ShowScreen(const std::string& screenId);
  engine::Routine ShowScreenWhenReady(std::string screenId);
  // Cross-fades to the picture: a copy over the background fades in with it.
  void SetBackground(const std::string& path);
  std::shared_ptr<engine::Texture> Picture(const std::string& path);

  // The fading copy, the picture cache and the screen subscription are the instance's.
  engine::Transient<engine::Ref<engine::Image>> backgroundCopy_;
  engine::Transient<std::map<std::string, std::shared_ptr<engine::Texture>>> pictures_;
  engine::Subscription screenSubscription_;
};

}  // namespace app
