// The log file keeps warnings and errors whatever the switch, info lines only while the log is
// on, and never grows past its cap.
#include "engine/io/LogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/TempFolder.h"

namespace {

using engine::Log;
using engine::iotest::ReadFile;

class LogFileTest : public ::testing::Test {
 protected:
  LogFileTest() { engine::WallClock::Set(std::make_shared<engine::FakeWallClock>(1711843200000)); }
  ~LogFileTest() override {
    Log::SetEnabled(true);
    engine::WallClock::Set(nullptr);
  }
  engine::iotest::TempFolder folder;
  engine::LogCapture quiet;  // keeps the lines off the test's stderr
};

TEST_F(LogFileTest, KeepsWarningsAndErrorsAlsoWhenTheLogIsOff) {
  {
    engine::LogFile file(folder / "wordgame.log");
    Log::Info("starting");
    Log::SetEnabled(false);
    Log::Info("silent");
    Log::Error("Preferences file broken");
  }
  Log::Info("after the file closed");
  EXPECT_EQ(ReadFile(folder / "wordgame.log"),
            "2024-03-31T00:00:00Z [info] starting\n2024-03-31T00:00:00Z [error] Preferences file broken\n");
}

TEST_F(LogFileTest, AFullFileMovesAsideSoTheLogStaysWithinItsCap) {
  const std::string line(60, 'x');  // 92 bytes with the time and level
  engine::LogFile file(folder / "wordgame.log", 200);
  for (int i = 0; i < 5; ++i) Log::Warning(line);
  EXPECT_LE(std::filesystem::file_size(folder / "wordgame.log"), 200u);
  EXPECT_LE(std::filesystem::file_size(folder / "wordgame.log.1"), 200u);
  EXPECT_EQ(std::filesystem::file_size(folder / "wordgame.log"), 92u);  // the fifth line
  EXPECT_EQ(std::filesystem::file_size(folder / "wordgame.log.1"), 184u);  // the third and fourth
  // One line longer than the whole cap keeps its start only.
  Log::Error(std::string(500, 'y'));
  EXPECT_EQ(std::filesystem::file_size(folder / "wordgame.log"), 200u);
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsOneLineAndTheRunGoesOn) {
  testing::internal::CaptureStderr();
  engine::LogFile file(folder / "missing/wordgame.log");
  Log::Error("lost");
  const std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("Cannot write the log file " + folder / "missing/wordgame.log"), std::string::npos) << printed;
}

}  // namespace
