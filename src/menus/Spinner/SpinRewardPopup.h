// The popup "spin_reward": the prize where the wheel stopped, collected as it is or doubled for a
// rewarded video. It cannot be closed by the back key: the prize is always collected or doubled.
// A pause or a quit while it is open pays the prize before the save is written, once: a later
// collect pays nothing more, and a later doubling pays only the rest of the double.
#pragma once

#include <optional>
#include <string>

#include "analytics/SpinnerReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/Popup.h"

namespace Vellum {

class SpinnerController;

class SpinRewardPopup : public Tamsk::Popup {
  ENGINE_COMPONENT(SpinRewardPopup)

 public:
  static constexpr const char* X2PopupId = "spin_reward_x2";

  SpinRewardPopup() = default;

  // --- scene values ---
  engine::Ref<engine::TextGraphic> coinsText;
  engine::Ref<engine::TextGraphic> discountText;
  engine::Ref<engine::TextGraphic> discountTimeText;
  engine::Ref<engine::Image> discountImage;
  engine::Ref<engine::Image> coinsImage;
  engine::Ref<engine::GameObject> discountTimeHolder;
  engine::Ref<engine::TextGraphic> discountInfoText;
  engine::Ref<engine::TextGraphic> coinsInfoText;
  engine::Ref<engine::Button> claimX2Button;
  engine::Ref<engine::Button> collectButton;

  void Inject(engine::DiContainer& container) override;

  // Takes the prize (a SpinnerReward) as the payload's first value.
  void OnShowing(const engine::BoxedArray& inData) override;
  void CollectHandler();
  void ClaimX2Handler();
  void RewardX2Handler(bool isSuccess);
  void CollectCoins(bool isX2);
  void CollectDiscount(bool isX2);
  // The part of the prize not paid yet: the sector's amount, or twice it when doubled, less what
  // was paid already.
  int Owed(bool isX2) const;

  // The prize on show; none when the payload held no prize the popup knows.
  const std::optional<SpinnerReward>& Reward() const { return _spinnerReward; }

  // The prize a payload carries, when it is one the prize popups know how to pay; else none, with
  // an error line under who's name.
  static std::optional<SpinnerReward> PrizeOf(const engine::BoxedArray& inData, const std::string& who);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowCoins(bool shown);
  void ShowDiscount(bool shown);
  // Closes this popup and asks the wheel to close "spin".
  void Close();
  // On a pause or a quit: a doubling video that has earned its reward pays the double, else the
  // plain prize is paid.
  void PayBeforeSave();

  engine::Transient<std::optional<SpinnerReward>> _spinnerReward;
  // Coins or minutes of the prize on show paid so far.
  engine::Transient<int> paid_;
  engine::Transient<engine::Ref<SpinnerController>> _spinnerController;
  // The popup's own listeners, added while it is enabled.
  engine::Listeners listeners_;
};

}  // namespace Vellum
