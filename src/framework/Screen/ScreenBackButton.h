// A visible back button: goes back a screen when clicked, and fades out on the home screen and
// in again when the player leaves it. Needs a button and a canvas group on its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/UI/UIAnimation.h"

namespace Tamsk {

class ScreenBackButton : public engine::Component {
  ENGINE_COMPONENT(ScreenBackButton)

 public:
  ScreenBackButton() = default;

  float fadeDuration = 0.5f;

  void OnButtonClicked();
  void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayAnimation(UIAnimation* anim);
  // Taps go through a faded-out button instead of taking the player back from the home screen.
  void SetBlocksRaycasts(bool blocks);

  // The copy subscribes on its own first frame.
  engine::Subscription switchingScreens_;
  engine::Subscription click_;
};

}  // namespace Tamsk
