// The coin button in play: it asks the ad front for a rewarded video and pays a fixed 100 coins
// when the video reports the reward earned. In test mode (a setting) its own button grants a set
// number of coins at once and shows them in "reward_ad_granted".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/ui/widgets/Button.h"
#include "game/Controller/GameController.h"

namespace Vellum {

class RewardAdButton : public engine::Component {
  ENGINE_COMPONENT(RewardAdButton)

 public:
  // What a watched video pays, whatever coinsToReward holds.
  static constexpr int VideoRewardCoins = 100;

  RewardAdButton() = default;

  // --- scene values ---
  // Coins the test mode grants.
  int coinsToReward = 0;
  bool testMode = false;
  // The button that asks for the video.
  engine::Ref<engine::Button> showRewardAdButton;

  // The button on this component's own object.
  engine::Button* Button() const { return GetComponent<engine::Button>(); }

  void ShowAdReward();
  // The video's callback: true when the reward was earned.
  void RewardHandler(bool isSuccess);
  // The own button: the test-mode grant, nothing otherwise.
  void OnClick();
  void OnRewardAdGranted();
  void OnRewardAdLoaded() { gameObject()->SetActive(true); }
  void OnRewardAdClosed() { gameObject()->SetActive(false); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Found when the component wakes; the listeners are this instance's.
  engine::Transient<engine::Ref<GameController>> _gameController;
  engine::Transient<engine::Ref<engine::Button>> ownButton_;
  // The own button's, from waking to destruction; the show button's, while enabled.
  engine::Subscription ownClick_;
  engine::Subscription showClick_;
};

}  // namespace Vellum
