// The back button's click and its fade as screens switch.
#include "framework/Screen/ScreenBackButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/WeakCall.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Screen/ScreenManager.h"

namespace Tamsk {

// Starts the button transparent and letting taps through, then follows the screen manager's
// switching event. Arriving home fades it out, leaving home fades it in, and a switch between two
// other screens changes nothing. A click calls the manager's Back, and the switch that causes
// comes round again through OnSwitchingScreens, so the click itself never touches the fade.
void ScreenBackButton::Start() {
  if (auto* button = GetComponent<engine::Button>()) {
    click_ = button->onClick.Subscribe(engine::WeakCall(this, &ScreenBackButton::OnButtonClicked));
  }
  // The manager's first frame shows the home screen without a switching event: start faded out.
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 0;
  SetBlocksRaycasts(false);
  if (ScreenManager* manager = ScreenManager::Instance()) {
    engine::Ref<ScreenBackButton> self(this);
    // The handler holds a Ref instead of a bare pointer, so an event raised after the button is
    // gone does nothing.
    switchingScreens_ = manager->OnSwitchingScreens.Subscribe([self](const std::string& from, const std::string& to) {
      if (ScreenBackButton* back = self.Get()) back->OnSwitchingScreens(from, to);
    });
  }
}

void ScreenBackButton::OnDestroy() { click_.Cancel(); }

void ScreenBackButton::OnButtonClicked() {
  if (ScreenManager* manager = ScreenManager::Instance()) manager->Back();
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
  ScreenManager* manager = ScreenManager::Instance();
  if (!manager) return;
  if (toScreenId == manager->HomeScreenId()) {
    // Taps are let through as the fade begins, not when it ends, so a second tap during the fade
    // cannot call Back from home.
    SetBlocksRaycasts(false);
    PlayAnimation(UIAnimation::Alpha(gameObject(), 1, 0, fadeDuration));
  } else if (fromScreenId == manager->HomeScreenId()) {
    SetBlocksRaycasts(true);
    PlayAnimation(UIAnimation::Alpha(gameObject(), 0, 1, fadeDuration));
  }
}

void ScreenBackButton::PlayAnimation(UIAnimation* anim) {
  if (!anim) return;
  anim->style = UIAnimation::Style::EaseOut;
  anim->startOnFirstFrame = true;
  anim->Play();
}

void ScreenBackButton::SetBlocksRaycasts(bool blocks) {
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = blocks;
}

}  // namespace Tamsk
