// The granted popup's payload and its coin flight.
#include "menus/UI/RewardAdGrantedPopup.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Controller/GameController.h"
#include "game/Counters/CoinController.h"

namespace Vellum {

void RewardAdGrantedPopup::OnShowing(const engine::BoxedArray& inData) {
  Popup::OnShowing(inData);
  run.payloadValid = inData.size() >= 3 && inData[0].Is<int>() && inData[1].Is<int>() && inData[2].Is<int>();
  // Each bad item logs its own line; the defaults are never shown.
  run.coinsRewarded = ReadValue<int>(inData, 0, 0);
  run.animateFromCoins = ReadValue<int>(inData, 1, 0);
  run.animateToCoins = ReadValue<int>(inData, 2, 0);
  if (!run.payloadValid) {
    engine::Log::Error("[RewardAdGrantedPopup] The popup needs three whole numbers (granted, before, after); "
                       "closing it.");
    Hide(true);
    return;
  }
  if (engine::TextGraphic* text = coinsRewardedText.Get()) text->text = "x " + std::to_string(run.coinsRewarded);
  if (engine::RectTransform* marker = coinMarker.Get()) marker->gameObject()->SetActive(true);
}

void RewardAdGrantedPopup::OnHiding() {
  Popup::OnHiding();
  engine::RectTransform* marker = coinMarker.Get();
  CoinController* counter = CoinController::Instance();
  GameController* game = GameController::Instance();
  if (run.payloadValid && counter && marker) {
    int from = run.animateFromCoins, to = run.animateToCoins;
    // The payload's amounts are the grant's. A video's reward paid while the popup stood open has
    // moved the balance on, and the counter shows it already: as the level-complete popup does on
    // its way out, the counter shows the balance as it is, and the coins fly without counting.
    if (game && game->Coins() != to) from = to = game->Coins();
    counter->AnimateCoins(from, to, std::vector<engine::RectTransform*>(FlyingCoins, marker));
  } else if (game) {
    // Nothing to fly: the counter shows the balance the game holds, not an amount from a bad payload.
    game->UpdateCoins();
  }
  run.payloadValid = false;
  if (marker) marker->gameObject()->SetActive(false);
}

}  // namespace Vellum
