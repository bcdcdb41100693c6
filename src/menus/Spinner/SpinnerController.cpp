// The prize wheel's days, spins, wait, discount and turning.
#include <cstdio>
#include <cstdlib>
#include "menus/Spinner/SpinnerController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "analytics/MonitoringActions.h"
#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "framework/Popup/PopupManager.h"
#include "game/DateTimeExtensions/DateTimeExtensions.h"
#include "menus/Spinner/PlayerPrefsConst.h"

namespace Vellum {
namespace {

using engine::Preferences;

constexpr const char* kSpinPopupId = "spin";
constexpr const char* kSpinRewardPopupId = "spin_reward";
constexpr double kShowSpinnerDelay = 0.3;
constexpr float kTextInterval = 0.5f;
// Speed gained per frame while the wheel speeds up: about one second to full speed at 60 fps.
constexpr float kSpeedUpPerFrame = 16.7f;
// How far ahead the idle loop's questions look; past it the loop wakes and asks again.
constexpr int64_t kLookAheadSteps = 100;
constexpr int64_t kNoStep = INT64_MAX;
// Past a wall-clock second by this much, so the wake finds the clock on the new second.
constexpr double kPastTheSecond = 0.002;

double Seconds(std::chrono::milliseconds span) { return static_cast<double>(span.count()) / 1000.0; }

std::string TwoDigits(int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}

// A stored time as its UTC instant. Unusable text reads as 1970-01-01, with one error line when
// the key is there: the player then gets the fresh state a first start has.
DateTime ReadStoredTime(const char* key) {
  DateTime time;
  const std::string text = Preferences::GetString(key);
  if (!DateTimeExtensions::TryUnixTimeStampToUtc(text, &time) && Preferences::HasKey(key)) {
    engine::Log::Error("[SpinnerController] " + Preferences::FilePath() + ": " + key + " " + engine::Text::Quote(text) +
                       " is not a stored time; it reads as 1970-01-01.");
  }
  return time;
}

bool OfEarlierDay(const DateTime& utc) { return utc.ToLocalTime().Date() < DateTime::Today(); }

}  // namespace

// ---------------------------------------------------------------- rules

int SpinnerController::SectorAt(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  if (!(a < 360.0)) a = 0;  // a tiny negative angle wraps to 360 itself, or the angle was not a number
  const double b = a >= 30.0 ? a - 30.0 : a + 330.0;
  const int i = std::clamp(static_cast<int>(b / 60.0), 0, SectorCount - 1);
  return i == SectorCount - 1 ? 0 : i + 1;
}

float SpinnerController::SlowDownStep(float speed, float frameSeconds, float maxSpeed) {
  if (speed > 120) {
    const float t = std::clamp(7 * frameSeconds, 0.0f, 1.0f);
    return std::clamp(speed + (0 - speed) * t, 0.0f, std::max(maxSpeed, 0.0f));
  }
  // The last few degrees crawl; exactly 100 takes the slowest step, as the wheel always has.
  float step = 0.5f;
  if (speed > 100) step = 3;
  else if (speed > 75 && speed < 100) step = 2;
  return std::max(speed - step, 0.0f);
}

std::string SpinnerController::MinutesSeconds(double seconds) {
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::floor(seconds)) : 0;
  return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

std::string SpinnerController::HoursMinutesSeconds(double seconds) {
  const int64_t whole = seconds > 0 ? static_cast<int64_t>(std::floor(seconds)) : 0;
  // All the hours: the first hour of a 25-hour day reads 24:..., not 00:...
  return TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

// ---------------------------------------------------------------- start

void SpinnerController::Awake() { if (getenv("DBGP")) fprintf(stderr, "DBG awake\n"); RunDayCheck(); }

void SpinnerController::RunDayCheck() {
  const int stored = Preferences::GetInt(PlayerPrefsConst::SPINNER_COUNT, 0);
  if (stored < 0) {
    engine::Log::Error("[SpinnerController] " + Preferences::FilePath() + ": " + PlayerPrefsConst::SPINNER_COUNT + " " +
                       std::to_string(stored) + " is below 0; it counts as 0 spins used.");
    Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 0);
  }
  const DateTime day = ReadStoredTime(PlayerPrefsConst::SPINNER_DATE);
  if (!OfEarlierDay(day)) return;
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, 0);
  Preferences::SetString(PlayerPrefsConst::SPINNER_DATE, DateTimeExtensions::ToUnixTime(DateTime::Today()));
}

void SpinnerController::Start() {
  if (spinnerRewards.size() < static_cast<size_t>(SectorCount)) {
    engine::Log::Error("[SpinnerController] The wheel has " + std::to_string(spinnerRewards.size()) +
                       " prizes for its " + std::to_string(SectorCount) +
                       " sectors; a spin that stops on a sector without one wins nothing.");
  }
  // Again: the stored values may have changed, or a day ended, since the wheel woke.
  RunDayCheck();
  run._spinCount = ReadSpinCount();
  OnSpinInit.Invoke();

  if (Preferences::HasKey(PlayerPrefsConst::SPINNER_SKIP_TIME)) {
    const DateTime end = ReadStoredTime(PlayerPrefsConst::SPINNER_SKIP_TIME);
    if (OfEarlierDay(end)) {
      Preferences::DeleteKey(PlayerPrefsConst::SPINNER_SKIP_TIME);
    } else {
      run._spinnerTimer = static_cast<float>(Seconds(end - DateTime::UtcNow()));
      run._startSkipTimer = run._spinnerTimer > 0;
      if (run._startSkipTimer) OnSpinnerRefreshSkipTimer.Invoke();
    }
  }

  if (Preferences::HasKey(PlayerPrefsConst::DISCOUNT_END_TIME)) {
    engine::Log::Info("[SpinnerController] Discount ends at " +
                      Preferences::GetString(PlayerPrefsConst::DISCOUNT_END_TIME));
    run._endTimeDiscount = ReadStoredTime(PlayerPrefsConst::DISCOUNT_END_TIME);
  }

  StartDayCountdown();
}

int SpinnerController::ReadSpinCount() { return std::max(Preferences::GetInt(PlayerPrefsConst::SPINNER_COUNT, 0), 0); }

void SpinnerController::StartDayCountdown() {
  // Midnight on the local clock face, then the instant it is: a day may last 23 or 25 hours.
  run.nextDay = DateTime::Today().AddDays(1).ToUniversalTime();
  run.timeRemaining = Seconds(run.nextDay - DateTime::UtcNow());
  run.dayCountdownStarted_ = true;
}

void SpinnerController::OnApplicationPause(bool paused) {
  if (!paused) SyncCountdownsWithClock();
}

// The countdowns run on step durations, which stop while the game is in the background: on coming
// back they are taken from the clock, so they never show more time than is left.
void SpinnerController::SyncCountdownsWithClock() {
  if (!run.dayCountdownStarted_) return;
  const DateTime now = DateTime::UtcNow();
  run.timeRemaining = Seconds(run.nextDay - now);
  if (run._startSkipTimer && Preferences::HasKey(PlayerPrefsConst::SPINNER_SKIP_TIME)) {
    run._spinnerTimer = static_cast<float>(Seconds(ReadStoredTime(PlayerPrefsConst::SPINNER_SKIP_TIME) - now));
  }
}

// ---------------------------------------------------------------- operations

void SpinnerController::UseSpinner() {
  // One spin at a time: a second press while the wheel turns would use a spin and start a second
  // run on the same wheel.
  if (run._isSpinning) return;
  run._spinCount = ReadSpinCount();
  if (run._spinCount >= _maxSpinCount) return;
  run._spinCount = engine::SaturatingIncrement(run._spinCount);
  Preferences::SetInt(PlayerPrefsConst::SPINNER_COUNT, run._spinCount);

  run._spinnerTimer = _spinnerPressTimer;
  if (run._spinCount < _maxSpinCount) {
    const DateTime end = DateTime::UtcNow().AddMinutes(skipTimerMinutes);
    Preferences::SetString(PlayerPrefsConst::SPINNER_SKIP_TIME, DateTimeExtensions::ToUnixTime(end));
    run._startSkipTimer = true;
  }
  using CoreModule::Analytics::MonitoringActions;
  MonitoringActions::EventAchieved(MonitoringActions::ActionStartSpinner + std::to_string(run._spinCount));
  StartRoutine(StopTimer());
}

void SpinnerController::SkipSpinTimer() {
  run._spinnerTimer = 0;
  run._startSkipTimer = false;
  OnSpinnerTimerFinished.Invoke();
  Preferences::DeleteKey(PlayerPrefsConst::SPINNER_SKIP_TIME);
}

void SpinnerController::AddDiscount(int time) {
  const DateTime now = DateTime::UtcNow();
  const DateTime from = now < run._endTimeDiscount ? run._endTimeDiscount : now;
  run._endTimeDiscount = from.AddMinutes(time);
  Preferences::SetString(PlayerPrefsConst::DISCOUNT_END_TIME, DateTimeExtensions::ToUnixTime(run._endTimeDiscount));
}

void SpinnerController::ShowSpinner() { StartRoutine(ShowSpinnerLater()); }

engine::Routine SpinnerController::ShowSpinnerLater() {
  co_await engine::WaitForSeconds(kShowSpinnerDelay);
  if (run._spinCount >= _maxSpinCount) co_return;
  if (Tamsk::PopupManager* popups = Tamsk::PopupManager::Instance()) popups->Show(kSpinPopupId);
}

std::string SpinnerController::GetSpinCountText() {
  run._spinCount = ReadSpinCount();
  return std::to_string(std::max(_maxSpinCount - run._spinCount, 0));
}

void SpinnerController::CloseSpinPopup() { OnSpinPopupClose.Invoke(); }

// ---------------------------------------------------------------- fixed steps

void SpinnerController::FixedUpdate() {
  UpdateRotation();
  UpdateDiscountTimer();
  UpdateSkipTimer();
  UpdateDayTimer();
}

void SpinnerController::UpdateRotation() {
  if (!run._isSpinning) return;
  engine::RectTransform* wheel = rouletteWheel.Get();
  if (!wheel) return;
  double angle = std::fmod(wheel->localRotation() + run.rotationSpeed * engine::Time::DeltaTime(), 360.0);
  if (angle < 0) angle += 360.0;
  wheel->SetLocalRotation(static_cast<float>(angle));
}

void SpinnerController::UpdateDiscountTimer() {
  const float step = engine::Time::DeltaTimeF();
  run._discountDelayTime -= step;
  const double remaining = Seconds(run._endTimeDiscount - DateTime::UtcNow());
  if (remaining == run._prevRefreshTimeSec) return;
  run._prevRefreshTimeSec = remaining;
  if (run._discountDelayTime <= 0) {
    if (engine::TextGraphic* text = discountTimerText.Get()) text->text = MinutesSeconds(remaining);
    run._discountDelayTime = kTextInterval;
  }
  run.hasDiscount = DateTime::UtcNow() < run._endTimeDiscount;
  if (engine::GameObject* holder = discountHolder.Get()) holder->SetActive(run.hasDiscount);
  if (!run.hasDiscount) OnDiscountTimerFinished.Invoke();
}

void SpinnerController::UpdateSkipTimer() {
  if (!run._startSkipTimer) return;
  const float step = engine::Time::DeltaTimeF();
  run._spinnerTimer -= step;
  run._delayTime -= step;
  if (run._delayTime <= 0) {
    OnSpinnerTimerUpdate.Invoke(MinutesSeconds(run._spinnerTimer));
    run._delayTime = kTextInterval;
  }
  if (run._spinnerTimer <= 0) {
    run._startSkipTimer = false;
    OnSpinnerTimerFinished.Invoke();
  }
}

void SpinnerController::UpdateDayTimer() {
  if (!run.dayCountdownStarted_) return;
  run.timeRemaining -= engine::Time::DeltaTime();
  if (run.timeRemaining > 0) {
    OnDayTimerUpdate.Invoke(HoursMinutesSeconds(run.timeRemaining));
    return;
  }
  // The steps say midnight; the clock has the last word, so the day check below always finds the
  // new day.
  const double left = Seconds(run.nextDay - DateTime::UtcNow());
  if (left > 0) {
    run.timeRemaining = left;
    OnDayTimerUpdate.Invoke(HoursMinutesSeconds(run.timeRemaining));
    return;
  }
  // The new day's spins are granted now, before anyone hears of the new day.
  RunDayCheck();
  run._spinCount = ReadSpinCount();
  StartDayCountdown();
  OnDayFinished.Invoke();
}

// ---------------------------------------------------------------- when the steps are due

double SpinnerController::SecondsUntilDue() const {
  if (run._isSpinning) return 0;
  const int64_t steps = std::min(SkipTimerStepsUntilChange(), DayStepsUntilChange());
  const double due = steps == kNoStep ? engine::Time::kNever : engine::Time::RealSecondsUntilFixedStep(steps);
  return std::min(due, DiscountSecondsUntilChange());
}

// Each looks ahead by the steps' own arithmetic, so its answer is the step that acts.
int64_t SpinnerController::SkipTimerStepsUntilChange() const {
  if (!run._startSkipTimer) return kNoStep;
  const float step = static_cast<float>(engine::Time::FixedDeltaTime());
  float timer = run._spinnerTimer, delay = run._delayTime;
  for (int64_t k = 1; k < kLookAheadSteps; ++k) {
    timer -= step;
    delay -= step;
    if (delay <= 0 || timer <= 0) return k;
  }
  return kLookAheadSteps;
}

int64_t SpinnerController::DayStepsUntilChange() const {
  if (!run.dayCountdownStarted_) return kNoStep;
  const double shown = std::floor(run.timeRemaining);
  double left = run.timeRemaining;
  for (int64_t k = 1; k < kLookAheadSteps; ++k) {
    left -= engine::Time::FixedDeltaTime();
    if (left <= 0 || std::floor(left) != shown) return k;
  }
  return kLookAheadSteps;
}

double SpinnerController::DiscountSecondsUntilChange() const {
  const DateTime now = DateTime::UtcNow();
  const bool running = now < run._endTimeDiscount;
  // A discount begun or ended since the last step: the next step shows it.
  const engine::GameObject* holder = discountHolder.Get();
  if (running != run.hasDiscount || (holder && holder->activeSelf() != run.hasDiscount)) {
    return engine::Time::RealSecondsUntilFixedStep(1);
  }
  if (!running) return engine::Time::kNever;
  // The text is written at most every kTextInterval of steps; it shows another second when the
  // wall clock passes one.
  const float step = static_cast<float>(engine::Time::FixedDeltaTime());
  float delay = run._discountDelayTime;
  int64_t writeStep = 1;
  while (delay - step > 0 && writeStep < kLookAheadSteps) {
    delay -= step;
    ++writeStep;
  }
  const double remaining = Seconds(run._endTimeDiscount - now);
  const engine::TextGraphic* text = discountTimerText.Get();
  const bool textBehind = text && text->text != MinutesSeconds(remaining);
  const double sinceFrame = engine::Time::SinceFrameStart();
  const double nextSecond = textBehind ? 0 : sinceFrame + remaining - std::floor(remaining) + kPastTheSecond;
  const double end = sinceFrame + remaining + kPastTheSecond;
  if (!text) return end;
  return std::min(end, std::max(engine::Time::RealSecondsUntilFixedStep(writeStep), nextSecond));
}

// ---------------------------------------------------------------- the spin

engine::Routine SpinnerController::StopTimer() {
  run._isSpinning = true;
  run.startSpinnerRoutine_ = StartRoutine(StartSpinner());
  SetButtonInteractable(spinButton, false);
  SetButtonInteractable(skipTimerButton, false);
  const double wait = engine::Random::Range(1.5f, 2.0f);
  co_await engine::WaitForSeconds(wait);
  StartRoutine(StopSpinner());
}

engine::Routine SpinnerController::StartSpinner() {
  run.rotationSpeed = 0;
  while (rotationMaxSpeed > run.rotationSpeed) {
    run.rotationSpeed = std::clamp(run.rotationSpeed + kSpeedUpPerFrame, 0.0f, rotationMaxSpeed);
    co_await engine::WaitForEndOfFrame();
  }
}

engine::Routine SpinnerController::StopSpinner() {
  // The slow-down takes over from the speed-up wherever it got to: at a low frame rate the
  // speed-up is still running, and both acting on the speed would keep the wheel turning forever.
  StopRoutine(run.startSpinnerRoutine_);
  while (run.rotationSpeed > 0) {
    run.rotationSpeed = SlowDownStep(run.rotationSpeed, engine::Time::DeltaTimeF(), rotationMaxSpeed);
    co_await engine::WaitForEndOfFrame();
  }
  OnWheelAtRest();
}

void SpinnerController::OnWheelAtRest() {
  OnSpinnerUsed.Invoke();
  run._isSpinning = false;
  const engine::RectTransform* wheel = rouletteWheel.Get();
  const int sector = SectorAt(wheel ? wheel->localRotation() : 0.0);
  if (static_cast<size_t>(sector) < spinnerRewards.size()) {
    if (Tamsk::PopupManager* popups = Tamsk::PopupManager::Instance()) {
      popups->Show(kSpinRewardPopupId, {engine::Boxed(spinnerRewards[sector])});
    }
  } else {
    engine::Log::Error("[SpinnerController] The wheel stopped on sector " + std::to_string(sector) +
                       ", which has no prize; nothing is won.");
  }
  if (run._spinCount < _maxSpinCount) SetButtonInteractable(spinButton, true);
  SetButtonInteractable(skipTimerButton, true);
}

void SpinnerController::SetButtonInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (engine::Button* b = button.Get()) b->interactable = interactable;
}

}  // namespace Vellum
