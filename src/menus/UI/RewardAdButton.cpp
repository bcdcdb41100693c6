// The coin button's video request, its reward and the test-mode grant.
#include "menus/UI/RewardAdButton.h"

#include "ads/AdsShower.h"
#include "engine/core/Boxed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCall.h"
#include "framework/Popup/PopupManager.h"

namespace Vellum {

// Offers coins in two ways: a rewarded video asked for through showRewardAdButton, and a direct
// grant through the object's own button that works only in test mode. The own button is listened
// to from waking to destruction, the video button only while the component is enabled. Both ways
// end in the game controller, which holds the balance.
void RewardAdButton::Awake() {
  _gameController = GameController::Instance();
  ownButton_ = Button();
  if (engine::Button* own = ownButton_.Get()) {
    ownClick_ = own->onClick.Subscribe(engine::WeakCall(this, &RewardAdButton::OnClick));
  }
  if (testMode) gameObject()->SetActive(true);
}

void RewardAdButton::OnEnable() {
  engine::Button* show = showRewardAdButton.Get();
  if (!show) return;
  showClick_ = show->onClick.Subscribe(engine::WeakCall(this, &RewardAdButton::ShowAdReward));
}

void RewardAdButton::OnDisable() {
  showClick_.Cancel();
}

void RewardAdButton::OnDestroy() {
  ownClick_.Cancel();
}

void RewardAdButton::ShowAdReward() {
  engine::Log::Info("ShowAdReward");
  AdsShower* ads = AdsShower::Instance();
  Ads::IRewardedVideoAdController* videos = ads ? ads->RewardedVideoAdController() : nullptr;
  // The null test on videos comes first and also covers ads, because videos is null whenever ads
  // is.
  if (!videos || !ads->IsRewardedAvailable(AdsPlacement::GamePlayGetCoins)) {
    engine::Log::Info("ShowAdReward 1");
    return;
  }
  engine::Log::Info("ShowAdReward 2");
  // The video can outlast this component, so the callback holds a reference it can test instead of
  // a bare this.
  engine::Ref<RewardAdButton> self(this);
  videos->ShowRewardVideo(
      [self](bool isSuccess) {
        if (RewardAdButton* button = self.Get()) {
          button->RewardHandler(isSuccess);
        } else if (GameController* game = GameController::Instance(); game && isSuccess) {
          // The button went while the video played; the reward it earned is still paid.
          game->GiveCoinsAndUpdate(VideoRewardCoins);
        }
      },
      AdsPlacement::GamePlayGetCoins);
}

void RewardAdButton::RewardHandler(bool isSuccess) {
  if (!isSuccess) return;
  GameController* game = _gameController.Get();
  // The controller found on waking may have been missing or may be gone by now, so the current
  // instance is tried before the reward is given up.
  if (!game) game = GameController::Instance();
  if (game) game->GiveCoinsAndUpdate(VideoRewardCoins);
}

void RewardAdButton::OnClick() {
  if (testMode) OnRewardAdGranted();
}

void RewardAdButton::OnRewardAdGranted() {
  GameController* game = _gameController.Get();
  if (!game) game = GameController::Instance();
  if (!game) {
    engine::Log::Error("[RewardAdButton] No game controller to grant the test coins to.");
    return;
  }
  // Both balances are read from the game around the grant, not calculated: with 120 coins and a
  // grant of 50 the popup gets 50, 120 and 170.
  const int before = game->Coins();
  game->GiveCoins(coinsToReward, false);
  const int after = game->Coins();
  // The counter is not refreshed here: the popup's coin flight brings it to the new balance.
  if (Tamsk::PopupManager* popups = Tamsk::PopupManager::Instance()) {
    popups->Show("reward_ad_granted", {engine::Boxed(coinsToReward), engine::Boxed(before), engine::Boxed(after)});
  }
}

}  // namespace Vellum
