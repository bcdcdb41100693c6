// The prize popup: shows the prize, pays it plain or doubled, and reports the claim.
#include "menus/Spinner/SpinRewardPopup.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ads/AdsShower.h"
#include "analytics/MonitoringActions.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCall.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Utilities/Utilities.h"
#include "game/Controller/GameController.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/Spinner/SpinnerTexts.h"
#include "menus/Spinner/TextSettingsConst.h"

namespace Vellum {
namespace {

// Shows one prize and settles it by one of three routes: the collect button, a rewarded video that
// doubles it, or the save made on a pause. All routes meet in CollectCoins or CollectDiscount,
// which take the amount from Owed() and add it to paid_, so the routes can follow one another
// without paying the same part twice. OnShowing sets the prize and resets paid_ together. Doubled
// coins are only recorded here and handed on to the doubled prize's popup. Collecting and doubling
// end in Close(), while a pause leaves the popup open.
void SetText(const engine::Ref<engine::TextGraphic>& text, const std::string& value) {
  if (engine::TextGraphic* t = text.Get()) t->text = value;
}

template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
  if (T* t = ref.Get()) {
    // A GameObject is switched directly, a component through the object it sits on. The branch is
    // chosen at compile time, so the other one need not compile for T.
    if constexpr (std::is_same_v<T, engine::GameObject>) t->SetActive(shown);
    else t->gameObject()->SetActive(shown);
  }
}

}  // namespace

std::optional<SpinnerReward> SpinRewardPopup::PrizeOf(const engine::BoxedArray& inData, const std::string& who) {
  if (inData.empty() || !inData[0].Is<SpinnerReward>()) {
    engine::Log::Error("[" + who + "] Reward is null");
    return std::nullopt;
  }
  const SpinnerReward reward = inData[0].Get<SpinnerReward>({}, who);
  // Only these two types may pass, because the paying code treats whatever is not coins as a
  // discount.
  if (reward.rewardType != SpinnerRewardType::coins && reward.rewardType != SpinnerRewardType::discountType) {
    engine::Log::Error("[" + who + "] Unknown reward type " + std::to_string(static_cast<int>(reward.rewardType)) +
                       "; no prize is shown.");
    return std::nullopt;
  }
  return reward;
}

void SpinRewardPopup::Inject(engine::DiContainer& container) {
  _spinnerController = container.Resolve<SpinnerController>();
}

void SpinRewardPopup::OnEnable() {
  Popup::OnEnable();
  if (engine::Button* b = claimX2Button.Get()) listeners_.Add(b->onClick, this, &SpinRewardPopup::ClaimX2Handler);
  if (engine::Button* b = collectButton.Get()) listeners_.Add(b->onClick, this, &SpinRewardPopup::CollectHandler);
  listeners_.Add(Tamsk::SaveManager::OnBeforePauseSave, this, &SpinRewardPopup::PayBeforeSave);
}

void SpinRewardPopup::OnDisable() {
  // Only the popup's own: the buttons' click sound listens from when it woke, for good.
  listeners_.Clear();
  Popup::OnDisable();
}

void SpinRewardPopup::OnShowing(const engine::BoxedArray& inData) {
  Popup::OnShowing(inData);
  _spinnerReward = PrizeOf(inData, "SpinRewardPopup");
  // Reset with each prize: 50 left over from an earlier one would make Owed(false) 0 for a new
  // prize of 50, and nothing would be paid.
  paid_ = 0;
  if (!_spinnerReward) {
    ShowCoins(false);
    ShowDiscount(false);
    return;
  }
  // Coins or minutes, depending on the type.
  const int count = _spinnerReward->rewardCount;
  if (_spinnerReward->rewardType == SpinnerRewardType::coins) {
    SetText(coinsInfoText, Tamsk::Utilities::Format(SpinnerTexts::Get(TextSettingsConst::YouHaveWonCoins), {std::to_string(count)}));
    SetText(coinsText, "x " + std::to_string(count));
    ShowDiscount(false);
    ShowCoins(true);
  } else {
    SetText(discountInfoText, Tamsk::Utilities::Format(SpinnerTexts::Get(TextSettingsConst::DiscountOnTipsForMinutes),
                                                     {std::to_string(count)}));
    ShowCoins(false);
    SetText(discountTimeText, std::to_string(count) + " min");
    ShowDiscount(true);
  }
}

void SpinRewardPopup::ShowCoins(bool shown) {
  SetShown(coinsText, shown);
  SetShown(coinsImage, shown);
  SetShown(coinsInfoText, shown);
}

void SpinRewardPopup::ShowDiscount(bool shown) {
  SetShown(discountText, shown);
  SetShown(discountTimeText, shown);
  SetShown(discountImage, shown);
  SetShown(discountTimeHolder, shown);
  SetShown(discountInfoText, shown);
}

void SpinRewardPopup::CollectHandler() {
  if (!IsShowing()) return;
  // Nothing is owed when a pause has already paid the plain prize. The press then only closes the
  // popup, without a second claim in the analytics.
  if (_spinnerReward && Owed(false) > 0) {
    if (_spinnerReward->rewardType == SpinnerRewardType::coins) CollectCoins(false);
    else CollectDiscount(false);
  }
  Close();
}

void SpinRewardPopup::PayBeforeSave() {
  if (!IsShowing() || !_spinnerReward || Owed(false) <= 0) return;
  // The doubling video first: when it has earned its reward, its handler pays the double and
  // closes this popup, and the plain prize is not due on top.
  if (AdsShower* ads = AdsShower::Instance()) {
    if (Ads::IRewardedVideoAdController* videos = ads->RewardedVideoAdController()) videos->PayEarnedReward();
  }
  // Asked again because the video's handler may have run in between. For a prize of 50 it leaves
  // paid_ at 100, so Owed(false) is 0 and the plain prize is not added.
  if (!IsShowing() || Owed(false) <= 0) return;
  if (_spinnerReward->rewardType == SpinnerRewardType::coins) CollectCoins(false);
  else CollectDiscount(false);
}

int SpinRewardPopup::Owed(bool isX2) const {
  if (!_spinnerReward) return 0;
  // Computed in 64 bits, since twice a large count would overflow an int. For a prize of 50 with
  // 50 already paid, the plain form owes 0 and the doubled form 100 - 50 = 50. The clamp below
  // keeps the result from going negative once the double is paid.
  const int64_t whole = static_cast<int64_t>(isX2 ? 2 : 1) * _spinnerReward->rewardCount;
  return static_cast<int>(std::clamp<int64_t>(whole - paid_, 0, std::numeric_limits<int>::max()));
}

// The popup stays open while the video runs. If the video fails, nothing is recorded as paid and
// the plain prize can still be collected.
void SpinRewardPopup::ClaimX2Handler() {
  if (!IsShowing()) return;
  if (!_spinnerReward) {
    Close();
    return;
  }
  if (AdsShower* ads = AdsShower::Instance()) {
    ads->ShowRewardedVideo(AdsPlacement::Claimx2Spinner, engine::WeakCall(this, &SpinRewardPopup::RewardX2Handler));
  }
}

void SpinRewardPopup::RewardX2Handler(bool isSuccess) {
  // Paid once: a video that reports twice, or after the prize was collected, pays nothing more.
  if (!isSuccess || !IsShowing() || !_spinnerReward) return;
  const SpinnerReward reward = *_spinnerReward;
  // What the doubled prize's popup credits: the double, less a plain prize a pause paid already.
  const int owed = Owed(true);
  // Has to follow the reading of owed: collecting raises paid_, after which Owed(true) would be 0
  // and the next popup would be told to credit nothing.
  if (reward.rewardType == SpinnerRewardType::discountType) CollectDiscount(true);
  else CollectCoins(true);
  if (Tamsk::PopupManager* popups = Tamsk::PopupManager::Instance()) {
    popups->Show(X2PopupId, {engine::Boxed(reward), engine::Boxed(owed)});
  }
  Close();
}

void SpinRewardPopup::CollectCoins(bool isX2) {
  if (!_spinnerReward) return;
  const int owed = Owed(isX2);
  // Recorded before the coins are given, so a call to Owed() from here on already finds this part
  // settled.
  paid_ = paid_ + owed;
  GameController* game = GameController::Instance();
  if (game) {
    // Doubled coins are paid by the doubled prize's popup, as it opens.
    if (!isX2) game->GiveCoins(owed, false);
    game->UpdateCoins();
  }
  // The claim carries the sector's prize and the doubled flag, not the amount just paid.
  CoreModule::Analytics::MonitoringActions::ClaimSpinReward(*_spinnerReward, isX2);
}

void SpinRewardPopup::CollectDiscount(bool isX2) {
  if (!_spinnerReward) return;
  const int owed = Owed(isX2);
  paid_ = paid_ + owed;
  // Unlike coins, the minutes are added here in both forms. AddDiscount() extends a discount that
  // is still running: 15 minutes doubled adds 30, or 15 if a pause has already paid the plain
  // prize.
  if (SpinnerController* spinner = _spinnerController.Get()) spinner->AddDiscount(owed);
  CoreModule::Analytics::MonitoringActions::ClaimSpinReward(*_spinnerReward, isX2);
}

void SpinRewardPopup::Close() {
  Popup::Hide(true);
  // The wheel passes this on as an event, and the spin popup answers it by closing after its own
  // short delay.
  if (SpinnerController* spinner = _spinnerController.Get()) spinner->CloseSpinPopup();
}

}  // namespace Vellum
