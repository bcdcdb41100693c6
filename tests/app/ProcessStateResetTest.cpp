// One reset gives every module the state a new process has, however a test left it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "analytics/AmplitudeController.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/MonitoringActions.h"
#include "config/Constants.h"
#include "config/FirebaseController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/input/Input.h"
#include "sdk/product_analytics/ProductAnalytics.h"

namespace process_state_reset_test {

using CoreModule::Analytics::AnalyticsManager;
using sdk::product_analytics::ProductAnalytics;

// Moves process-wide settings, queued input, static fields and analytics objects off their
// defaults, resets once, and checks what each reads afterwards. A reset at the start gives the
// reference random draw, which the last check must meet again. Dispatcher ignores its events; it
// only gives the analytics manager a non-null object to lose.
class Dispatcher : public CoreModule::Analytics::Analytics {
 public:
  void action(const CoreModule::Analytics::AnalyticsEvent&) override {}
  void track(const CoreModule::Analytics::AnalyticsEvent&) override {}
};

TEST(ProcessStateResetTest, EveryModuleIsAsANewProcessHasIt) {
  engine::iotest::TempFolder data;
  // Tests in one binary can share a process, so without this reset firstDraw would depend on the
  // draws made before it.
  engine::ProcessState::Reset();
  const int firstDraw = engine::Random::Range(0, 1 << 30);

  engine::DataFolder::SetPath(data.Path());
  engine::Preferences::SetInt("coins", 5);  // no engine: written at once
  engine::Log::SetEnabled(false);
  // Only queued here: the test begins no frame before the reset, so it is the pending queue that
  // has to be emptied.
  engine::Input::QueueKeyDown(engine::KeyCode::Back);
  engine::Input::SetPointer({10, 20}, true);
  engine::Canvas::SetScreenPixels(1080, 1920);
  engine::Canvas::SetSafeArea({0, 40, 1080, 1800});
  AnalyticsManager::GetInstance().Init(std::make_shared<Dispatcher>());
  CoreModule::Analytics::AmplitudeController::IsAmplitudeAvailable = true;
  CoreModule::Analytics::MonitoringActions::GetActualScreenName = [](auto) { return std::optional<std::string>(); };
  ProductAnalytics::Instance().SetLogging(true);
  ProductAnalytics::Instance().Start(std::string(32, 'a'));
  ProductAnalytics::Script().startThrows = "scripted";
  Utility::Constants::CompleteLevel = 4;
  Utility::Constants::IsShowedRateUs = true;
  // Moves the generator further from its start, so a draw equal to firstDraw needs a reseed.
  engine::Random::Range(0, 10);
  // Another process changed the file: a new one reads it, not what this one had read.
  engine::iotest::WriteFile(data / "prefs.json", "{\"coins\": 7}\n");

  engine::ProcessState::Reset();
  // Set again before the first read of a preference, so the values come from this test's folder
  // whatever path the reset left.
  engine::DataFolder::SetPath(data.Path());

  // The 7 is in the rewritten file; 5 would mean that the value from SetInt outlived the reset.
  EXPECT_EQ(engine::Preferences::GetInt("coins", 0), 7);
  EXPECT_TRUE(engine::Log::Enabled());
  // Gives a key still waiting in the queue its chance to show before the checks on input.
  engine::Input::BeginFrame();
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Back));
  EXPECT_FALSE(engine::Input::PointerPressed());
  EXPECT_EQ(engine::Input::PointerPosition(), engine::Vector2(0, 0));
  EXPECT_EQ(engine::Canvas::WindowPixels(), engine::Vector2(540, 960));
  // The width follows the default window of 540, not the 1080 set above.
  EXPECT_EQ(engine::Canvas::SafeArea().width, 540);
  EXPECT_EQ(AnalyticsManager::GetInstance().Analytics(), nullptr);
  EXPECT_FALSE(CoreModule::Analytics::AmplitudeController::IsAmplitudeAvailable);
  EXPECT_FALSE(CoreModule::Analytics::MonitoringActions::GetActualScreenName);
  EXPECT_FALSE(ProductAnalytics::Instance().IsStarted());
  EXPECT_FALSE(ProductAnalytics::Instance().Logging());
  EXPECT_TRUE(ProductAnalytics::Instance().Events().empty());
  EXPECT_EQ(ProductAnalytics::Script().startThrows, "");
  EXPECT_FALSE(Utility::FirebaseController::IsFirebaseAvailable());
  EXPECT_EQ(Utility::Constants::CompleteLevel, 1);
  EXPECT_FALSE(Utility::Constants::IsShowedRateUs);
  // Uses the same bounds as firstDraw and must be the first draw after the reset, as the same seed
  // repeats a value only at the same place in the sequence.
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), firstDraw) << "the draws start again from the default seed";

  // Runs while the temp folder still exists, so later tests do not inherit a data path into this
  // test's folder.
  engine::ProcessState::Reset();
}

}  // namespace process_state_reset_test
