// The popup "spin_reward_x2": the doubled prize after the video. Doubled coins are credited as it
// opens and fly from its marker to the coin counter a moment later, so closing it early loses
// nothing.
#pragma once

#include <optional>

#include "analytics/SpinnerReward.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/Popup.h"

namespace Vellum {

class SpinnerRewardX2Popup : public Tamsk::Popup {
  ENGINE_COMPONENT(SpinnerRewardX2Popup)

 public:
  SpinnerRewardX2Popup() = default;

  // --- scene values ---
  engine::Ref<engine::GameObject> discountHolder;
  engine::Ref<engine::GameObject> coinsHolder;
  engine::Ref<engine::TextGraphic> coinsText;
  engine::Ref<engine::TextGraphic> discountText;
  engine::Ref<engine::Button> closeButton;
  // Where the five flying coins start.
  engine::Ref<engine::RectTransform> coinMarker;
  float _giveMoneyDelay = 0.1f;

  // Takes the prize (a SpinnerReward) and, optionally, the coins it still owes (an int; the whole
  // double when absent).
  void OnShowing(const engine::BoxedArray& inData) override;
  void CloseHandler();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine FlyCoins(int fromCoins, int toCoins);

  engine::Transient<std::optional<SpinnerReward>> _spinnerReward;
  // Coins credited whose flight has not begun: a popup closed before it shows the balance at once.
  engine::Transient<bool> flightPending_;
  // Added while the popup is enabled.
  engine::Subscription closeListener_;
};

}  // namespace Vellum
