// The popup "reward_ad_granted": shows the coins a reward granted and, when it closes, flies them
// from its coin into the coin counter while the counter counts up to the new balance.
#pragma once

#include "engine/core/Boxed.h"
#include "engine/core/Transient.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/Popup/Popup.h"

namespace Vellum {

class RewardAdGrantedPopup : public Tamsk::Popup {
  ENGINE_COMPONENT(RewardAdGrantedPopup)

 public:
  // Coins that fly into the counter when the popup closes.
  static constexpr int FlyingCoins = 5;

  RewardAdGrantedPopup() = default;

  // --- scene values ---
  engine::Ref<engine::TextGraphic> coinsRewardedText;
  // The coin the flight starts from.
  engine::Ref<engine::RectTransform> coinMarker;

  // Payload: the coins granted, the balance before and the balance after, three ints. Anything
  // else is logged and closes the popup at once; the counter then shows the game's balance.
  void OnShowing(const engine::BoxedArray& inData) override;
  void OnHiding() override;
  // The claim button.
  void OnClaimButtonClicked() { Hide(false); }

  int CoinsRewarded() const { return run.coinsRewarded; }
  int AnimateFromCoins() const { return run.animateFromCoins; }
  int AnimateToCoins() const { return run.animateToCoins; }

 private:
  // Run state: a copy starts with no payload.
  struct RunState {
    // The payload of the opening in progress.
    int coinsRewarded = 0;
    int animateFromCoins = 0;
    int animateToCoins = 0;
    bool payloadValid = false;
  };
  engine::Transient<RunState> run;
};

}  // namespace Vellum
