// The popup "spin": the wheel with the spins left, the spin button, the wait's countdown with the
// button that ends it for a rewarded video, and the countdown to the next day's spins. It follows
// the prize wheel through its events while it is open.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Listeners.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/Popup.h"

namespace Vellum {

class SpinnerController;

class SpinPopup : public Tamsk::Popup {
  ENGINE_COMPONENT(SpinPopup)

 public:
  SpinPopup() = default;

  // --- scene values ---
  engine::Ref<engine::GameObject> nextSpinHolder;   // shown when a spin can be made now
  engine::Ref<engine::GameObject> skipTimerHolder;  // shown while the wait runs
  engine::Ref<engine::TextGraphic> spinsLeftText;
  engine::Ref<engine::TextGraphic> spinSkipTimerText;  // the wait's countdown
  engine::Ref<engine::TextGraphic> nextDayTimer;       // the next day's countdown
  engine::Ref<engine::Button> spinSkipTimerButton;
  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::Button> closeButton;

  void Construct(SpinnerController* spinnerController);
  void Inject(engine::DiContainer& container) override;

  void Initialize() override;
  void OnShowing(const engine::BoxedArray& inData) override;
  using Popup::Hide;
  // Closes the popup 0.3 s later (the wheel asks, once a prize is collected).
  void Hide();
  // Closes at once, without the fade.
  void CloseHandler();

  void SpinHandler();
  void SkipSpinTimerHandler();
  void RewardHandler(bool isSuccess);
  void SpinSkipTimerHandler(const std::string& time);
  void DayTimerUpdateHandler(const std::string& time);
  void SpinnerTimerFinishedHandler();
  void SpinnerUsedHandler();
  // A new day while the popup is open brings its spins at once.
  void DayFinishedHandler();
  void UpdateUI();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HideLater();
  static void Show(const engine::Ref<engine::Button>& button, bool shown);
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

  // Injected into each instance; a copy is handed its own.
  engine::Transient<engine::Ref<SpinnerController>> _spinnerController;
  engine::Transient<std::string> _nextDayTimerText;
  // The popup's own listeners to the wheel and to its buttons, added while it is enabled.
  engine::Listeners listeners_;
};

}  // namespace Vellum
