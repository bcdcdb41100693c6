// What the start-up tests share: an engine with the UI and event systems, and a new process's state
// run on a data folder of the test's own and the shipped assets, on a 540 × 960 screen.
#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/ProcessState.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "support/EngineFixture.h"

namespace app::startup_test {

class StartUpFixture : public testing_support::EngineTest {
 protected:
  StartUpFixture() {
    NewProcess();
    engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
  }
  ~StartUpFixture() override { engine::ProcessState::Reset(); }

  // What a new process has, started as `--data-dir` and `--assets` would start it.
  void NewProcess() {
    engine::ProcessState::Reset();
    engine::AudioSystem::UseNullBackend();
    engine::DataFolder::SetPath(data.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::Canvas::SetScreenPixels(540, 960);
  }

  engine::iotest::TempFolder data;
};

}  // namespace app::startup_test
