// A simulated engine over a fresh data folder, with the app-services stand-in and the
// configuration as a new process has them.
#pragma once

#include <memory>

#include "config/FirebaseController.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "sdk/app_services/AppServicesScript.h"
#include "support/EngineFixture.h"

namespace config_test {

class ConfigTest : public testing_support::EngineTest {
 protected:
  ConfigTest() { engine::DataFolder::SetPath(data.Path()); }
  ~ConfigTest() override { engine::ProcessState::Reset(); }  // while the data folder still exists
  // Steps until done() or the frame limit; the frames it took.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }

  engine::iotest::TempFolder data;
  engine::LogCapture log;
};

}  // namespace config_test
