// A small scene for the prize wheel on the simulated clock: a temporary data folder for the
// preferences, a popup manager whose popups record what they were opened with, and the wheel's
// controller with its wheel, buttons and discount countdown. A test sets the frame rate, the wall
// time, the time zone and the stored preferences before it loads the scene.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "menus/Spinner/PlayerPrefsConst.h"
#include "menus/Spinner/SpinnerController.h"
#include "support/NewProcessTest.h"
#include "support/ZoneScope.h"

namespace spinner_test {

using engine::GameObject;
using Vellum::PlayerPrefsConst;
using Vellum::SpinnerController;
using Vellum::SpinnerReward;
using Vellum::SpinnerRewardType;

// Times in whole seconds since 1970 UTC.
// 2024-05-14 12:00:00 UTC, a plain day; in UTC, which the fixture's zone is unless a test sets one.
constexpr int64_t kMay14Noon = 1715688000;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Keeps what it was opened with; a test closes it.
class RecordingPopup : public Tamsk::Popup {
  ENGINE_COMPONENT(RecordingPopup)
 public:
  RecordingPopup() = default;
  void OnShowing(const engine::BoxedArray& inData) override {
    Popup::OnShowing(inData);
    payload = inData;
    ++openings;
  }
  engine::BoxedArray payload;
  int openings = 0;
};

// Sector k wins (k + 1) × 10 coins, except sectors 2 and 5, which give 15 and 30 minutes of
// discount: each sector's prize is told apart from the others'.
inline std::vector<SpinnerReward> TestRewards() {
  return {{SpinnerRewardType::coins, 10},        {SpinnerRewardType::coins, 20}, {SpinnerRewardType::discountType, 15},
          {SpinnerRewardType::coins, 40},        {SpinnerRewardType::coins, 50}, {SpinnerRewardType::discountType, 30}};
}

class SpinnerTest : public testing_support::NewProcessTest {
 protected:
  SpinnerTest() {
    engine::DataFolder::SetPath(dir.Path());
    engine::Random::InitState(7);
  }
  ~SpinnerTest() override {
    if (engine_) engine_->Shutdown();
    engine_.reset();
    engine::ProcessState::Reset();  // while the data folder still exists
  }

  // The engine at fps frames a second, its calendar starting at utcSeconds.
  void Boot(int64_t utcSeconds, int fps = 60) {
    if (engine_) engine_->Shutdown();
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::SimulatedClock>(fps));
    Clock().SetWallTime(utcSeconds * 1000000);
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::UiSystem::Install(*engine_);
    engine::Engine::RegisterScene("SpinnerTest", [this](engine::Scene&) { Build(); });
    engine::Engine::RegisterScene("Empty", [](engine::Scene&) {});
  }
  // Builds the scene (again: a restart) and runs its first frame, in which the wheel starts.
  void Load() {
    engine_->LoadSceneNow("SpinnerTest");
    engine_->Step();
  }
  engine::SimulatedClock& Clock() { return dynamic_cast<engine::SimulatedClock&>(engine_->GetClock()); }
  engine::Engine& Engine() { return *engine_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Step();
  }
  void Seconds(double s) { engine_->StepFor(s); }
  // Time passes with no frame run, as while the game is in the background.
  void Background(int64_t seconds) {
    engine_->SendApplicationPause(true);
    Clock().SetWallTime(engine::WallClock::NowUtcMicros() + seconds * 1000000);
    engine_->SendApplicationPause(false);
  }
  // Steps until the wheel is at rest, at most limit seconds; false when it never stops.
  bool SpinToRest(double limit = 30) {
    const double end = engine::Time::Elapsed() + limit;
    while (spinner->IsSpinning()) {
      if (engine::Time::Elapsed() > end) return false;
      engine_->Step();
    }
    return true;
  }

  static void Store(const char* key, int64_t utcSeconds) {
    engine::Preferences::SetString(key, std::to_string(utcSeconds));
  }
  static std::string Stored(const char* key) { return engine::Preferences::GetString(key, "(none)"); }
  static int Count() { return engine::Preferences::GetInt(PlayerPrefsConst::SPINNER_COUNT, -100); }

  void Build() {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    auto* popups = GameObject::Create("PopupManager")->AddComponent<Tamsk::PopupManager>();
    for (const char* id : {"spin", "spin_reward"}) {
      GameObject* o = engine::CreateUIObject(id, canvas);
      auto* popup = o->AddComponent<RecordingPopup>();
      popups->popupInfos.push_back({id, popup});
      o->SetActive(false);
      (std::string(id) == "spin" ? spinPopup : rewardPopup) = popup;
    }
    spinner = GameObject::Create("SpinnerController")->AddComponent<SpinnerController>();
    spinner->spinnerRewards = rewards;
    GameObject* wheel = engine::CreateUIObject("rouletteWheel", canvas);
    wheelRect = engine::AsRectTransform(wheel->transform());
    wheelRect->SetSizeDelta({800, 800});
    spinner->rouletteWheel = wheelRect;
    spinButton = engine::CreateUIObject("spinButton", canvas)->AddComponent<engine::Button>();
    skipButton = engine::CreateUIObject("skipTimerButton", canvas)->AddComponent<engine::Button>();
    spinner->spinButton = spinButton;
    spinner->skipTimerButton = skipButton;
    discountHolder = engine::CreateUIObject("discountHolder", canvas);
    discountText = engine::CreateUIObject("discountTimerText", discountHolder)->AddComponent<engine::TextGraphic>();
    discountHolder->SetActive(false);
    spinner->discountHolder = discountHolder;
    spinner->discountTimerText = discountText;

    // Each test's listeners, from the first frame on.
    dayFinished = 0;
    timerFinished = 0;
    spinnerUsed = 0;
    subscriptions.clear();
    subscriptions.push_back(spinner->OnDayTimerUpdate.Subscribe([this](const std::string& t) { dayText = t; }));
    subscriptions.push_back(spinner->OnSpinnerTimerUpdate.Subscribe([this](const std::string& t) { waitText = t; }));
    subscriptions.push_back(spinner->OnSpinnerTimerFinished.Subscribe([this] { ++timerFinished; }));
    subscriptions.push_back(spinner->OnSpinnerUsed.Subscribe([this] { ++spinnerUsed; }));
    subscriptions.push_back(spinner->OnDayFinished.Subscribe([this] {
      ++dayFinished;
      spinsLeftAtDayFinished = spinner->GetSpinCountText();
    }));
    subscriptions.push_back(spinner->OnSpinInit.Subscribe([this] { countAtInit = spinner->SpinCount(); }));
    subscriptions.push_back(spinner->OnSpinnerRefreshSkipTimer.Subscribe([this] { ++waitRestored; }));
  }

  SpinnerReward OpenedReward() const {
    return engine::BoxedAt<SpinnerReward>(rewardPopup->payload, 0, SpinnerReward(), "test");
  }

  // UTC unless a test asks for another zone, whatever the machine's zone is.
  testing_support::ZoneScope utc{"UTC"};
  engine::iotest::TempFolder dir;
  engine::LogCapture log;
  std::vector<SpinnerReward> rewards = TestRewards();

  SpinnerController* spinner = nullptr;
  RecordingPopup* spinPopup = nullptr;
  RecordingPopup* rewardPopup = nullptr;
  engine::RectTransform* wheelRect = nullptr;
  engine::Button* spinButton = nullptr;
  engine::Button* skipButton = nullptr;
  GameObject* discountHolder = nullptr;
  engine::TextGraphic* discountText = nullptr;

  std::vector<engine::Subscription> subscriptions;
  std::string dayText, waitText, spinsLeftAtDayFinished;
  int dayFinished = 0, timerFinished = 0, spinnerUsed = 0, waitRestored = 0;
  int countAtInit = -1;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace spinner_test
