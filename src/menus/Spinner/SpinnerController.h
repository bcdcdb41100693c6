// The daily prize wheel: two spins a day, a ten-minute wait between them that a rewarded video can
// end, the wheel's turning and slowing down, the prize where it stops, and the hint discount that a
// prize can start. Its state lives in the preferences, so spins used, the wait and the discount
// survive a restart. It shows nothing itself but the discount countdown; the prize-wheel popups
// and the home screen follow it through its events.
//
// It sits on an object that is always active, so the discount countdown runs on every screen.
// Days and minutes are counted on the wall clock in the local time zone (engine::WallClock), so a
// day of 23 or 25 hours and a wait across a daylight-saving change come out right.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transient.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "game/DateTimeExtensions/DateTime.h"
#include "game/Services/ISpinnerController.h"
#include "analytics/SpinnerReward.h"

namespace Vellum {

class SpinnerController : public engine::Component, public ISpinnerController {
  ENGINE_COMPONENT(SpinnerController)

 public:
  static constexpr int SectorCount = 6;

  SpinnerController() = default;

  // --- scene values ---
  // The spin popup's spin and skip buttons: neither can be pressed while the wheel turns.
  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::Button> skipTimerButton;
  // Shown only while a discount runs, with its countdown "mm:ss".
  engine::Ref<engine::GameObject> discountHolder;
  engine::Ref<engine::TextGraphic> discountTimerText;
  // The wait stored for a restart; the countdown after a spin starts from 600 s either way.
  int skipTimerMinutes = 10;
  // Prizes of sectors 0 to 5; sector k is centred k × 60° clockwise from the top of the wheel.
  std::vector<SpinnerReward> spinnerRewards;
  // Turns about its z axis towards larger angles.
  engine::Ref<engine::RectTransform> rouletteWheel;
  float rotationMaxSpeed = 1000;  // degrees a second

  // --- operations ---
  // Spins the wheel when a spin is left today and it is not turning already.
  void UseSpinner();
  // Ends the wait now (after a rewarded video).
  void SkipSpinTimer();
  // Starts a hint discount of time minutes, or lengthens the running one by as much.
  void AddDiscount(int time);
  // Opens the popup "spin" 0.3 s later when a spin is left today.
  void ShowSpinner() override;
  // Re-reads the spins used today and returns the spins left, never below 0.
  std::string GetSpinCountText();
  // Asks the spin popup to close (it does so 0.3 s later).
  void CloseSpinPopup();

  int SpinCount() const { return run._spinCount; }
  int MaxSpinCount() const { return _maxSpinCount; }
  bool StartSkipTimer() const { return run._startSkipTimer; }
  bool HasDiscount() const override { return run.hasDiscount; }
  bool IsSpinning() const { return run._isSpinning; }
  float RotationSpeed() const { return run.rotationSpeed; }

  // --- events ---
  // Once at the start, after the count is read.
  engine::Event<> OnSpinInit;
  // At the start, when a wait stored before is still running.
  engine::Event<> OnSpinnerRefreshSkipTimer;
  // When the wheel comes to rest.
  engine::Event<> OnSpinnerUsed;
  // Every 0.5 s while the wait runs, with the time left as "mm:ss".
  engine::Event<const std::string&> OnSpinnerTimerUpdate;
  // When the wait ends, by time or by SkipSpinTimer.
  engine::Event<> OnSpinnerTimerFinished;
  // Every fixed step before midnight, with the time left as "hh:mm:ss".
  engine::Event<const std::string&> OnDayTimerUpdate;
  // From CloseSpinPopup.
  engine::Event<> OnSpinPopupClose;
  // At local midnight, once the new day's spins are granted.
  engine::Event<> OnDayFinished;

  // --- rules ---
  // The sector under the pointer at wheel angle degrees (any angle; taken modulo 360): sector 0
  // covers [330, 30), sector k [60k - 30, 60k + 30).
  static int SectorAt(double degrees);
  // One frame of the slow-down from speed, in a frame of frameSeconds.
  static float SlowDownStep(float speed, float frameSeconds, float maxSpeed);
  // "mm:ss" of whole minutes (hours counted in) and seconds; negative reads as 00:00.
  static std::string MinutesSeconds(double seconds);
  // "hh:mm:ss" of whole hours, minutes and seconds; negative reads as 00:00:00.
  static std::string HoursMinutesSeconds(double seconds);

 protected:
  // The day check comes as the wheel comes to life: a screen's load writes the preferences once
  // at its frame's end, so the stored day goes with what that frame changed.
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  // Every frame while the wheel turns; else when a fixed step next sends or shows something new:
  // the wait countdown's next text or its end, the day countdown's next second or midnight, the
  // discount's next second on the wall clock or its end.
  double SecondsUntilDue() const override;
  void OnApplicationPause(bool paused) override;

 private:
  // A stored spin count below 0 set to 0, and the count reset on a new day.
  void RunDayCheck();
  int ReadSpinCount();
  void StartDayCountdown();
  void SyncCountdownsWithClock();

  // Fixed steps from now to the one that next raises OnSpinnerTimerUpdate or ends the wait, and
  // to the one whose day text shows another second or finds midnight; kNoStep when none will.
  int64_t SkipTimerStepsUntilChange() const;
  int64_t DayStepsUntilChange() const;
  // Real seconds to the step that next writes a new discount text or ends the discount.
  double DiscountSecondsUntilChange() const;

  void UpdateRotation();
  void UpdateDiscountTimer();
  void UpdateSkipTimer();
  void UpdateDayTimer();

  engine::Routine StopTimer();
  engine::Routine StartSpinner();
  engine::Routine StopSpinner();
  engine::Routine ShowSpinnerLater();
  void OnWheelAtRest();
  void SetButtonInteractable(const engine::Ref<engine::Button>& button, bool interactable);

  static constexpr int _maxSpinCount = 2;
  // Seconds the wait countdown starts from when a spin starts it.
  static constexpr float _spinnerPressTimer = 600;

  // Run state: a copy of the component starts from the store afresh.
  struct RunState {
    bool hasDiscount = false;
    float _spinnerTimer = 0;
    int _spinCount = 0;
    float _delayTime = 0;
    float _discountDelayTime = 0;
    // The instant the discount ends, in UTC; the smallest value while none was ever set.
    DateTime _endTimeDiscount;
    double _prevRefreshTimeSec = 0;
    bool _startSkipTimer = false;
    float rotationSpeed = 0;
    bool _isSpinning = false;
    // The coming local midnight, as an instant in UTC, and the time left until it, counted down
    // step by step and taken from the clock again at zero and on resuming.
    DateTime nextDay;
    double timeRemaining = 0;
    bool dayCountdownStarted_ = false;
    engine::RoutineHandle startSpinnerRoutine_;
  };
  engine::Transient<RunState> run;
};

}  // namespace Vellum
