// The doubled prize: coins are credited as the popup opens and fly a moment later.
#include "menus/Spinner/SpinnerRewardX2Popup.h"

#include <algorithm>
#include <vector>

#include "game/Controller/GameController.h"
#include "game/Counters/CoinController.h"
#include "menus/Spinner/SpinRewardPopup.h"

namespace Vellum {
namespace {

constexpr int kFlyingCoins = 5;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void SpinnerRewardX2Popup::OnEnable() {
  Popup::OnEnable();
  if (engine::Button* b = closeButton.Get()) closeListener_ = b->onClick.Subscribe([this] { CloseHandler(); });
}

void SpinnerRewardX2Popup::OnDisable() {
  // Only the popup's own: the button's click sound listens from when it woke, for good.
  closeListener_.Cancel();
  // Closed before the coins flew: the counter shows the balance they were credited to.
  if (flightPending_) {
    flightPending_ = false;
    if (GameController* game = GameController::Instance()) game->UpdateCoins();
  }
  Popup::OnDisable();
}

void SpinnerRewardX2Popup::OnShowing(const engine::BoxedArray& inData) {
  Popup::OnShowing(inData);
  _spinnerReward = SpinRewardPopup::PrizeOf(inData, "SpinnerRewardX2Popup");
  const int doubled = _spinnerReward ? _spinnerReward->rewardCount * 2 : 0;
  if (!_spinnerReward) {
    // No prize the popup knows: it shows none, and closing it only closes it.
    SetShown(discountHolder, false);
    SetShown(coinsHolder, false);
  } else if (_spinnerReward->rewardType == SpinnerRewardType::discountType) {
    SetShown(discountHolder, true);
    SetShown(coinsHolder, false);
    if (engine::TextGraphic* t = discountText.Get()) t->text = std::to_string(doubled) + " min";
  } else {
    SetShown(discountHolder, false);
    SetShown(coinsHolder, true);
    if (engine::TextGraphic* t = coinsText.Get()) t->text = "x " + std::to_string(doubled);
    GameController* game = GameController::Instance();
    if (!game) return;
    const int before = game->Coins();
    // The double, less a plain prize a pause paid before the video ended, when the payload says.
    const int owed = inData.size() > 1 ? std::clamp(ReadValue(inData, 1, doubled), 0, doubled) : doubled;
    game->GiveCoins(owed, false);
    flightPending_ = true;
    StartRoutine(FlyCoins(before, game->Coins()));
  }
}

engine::Routine SpinnerRewardX2Popup::FlyCoins(int fromCoins, int toCoins) {
  co_await engine::WaitForSeconds(_giveMoneyDelay);
  flightPending_ = false;
  CoinController* counter = CoinController::Instance();
  engine::RectTransform* marker = coinMarker.Get();
  if (!counter || !marker) {
    if (GameController* game = GameController::Instance()) game->UpdateCoins();
    co_return;
  }
  counter->AnimateCoins(fromCoins, toCoins, std::vector<engine::RectTransform*>(kFlyingCoins, marker));
}

void SpinnerRewardX2Popup::CloseHandler() { Popup::Hide(true); }

}  // namespace Vellum
