// The log switch silences info lines only: warnings and errors still reach stderr and the sinks,
// while the listeners hear nothing, and a test's capture sees every line.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Log;
using engine::LogLevel;

TEST(LogTest, SwitchedOffTheLogStillShowsWarningsAndErrors) {
  std::vector<std::string> sunk, heard;
  const int sink = Log::AddSink([&](const engine::LogLine& line, bool enabled) {
    sunk.push_back(std::string(engine::ToString(line.level)) + (enabled ? " on: " : " off: ") + line.text);
  });
  const int listener = Log::AddListener([&](const engine::LogLine& line) { heard.push_back(line.text); });
  Log::SetEnabled(false);
  testing::internal::CaptureStderr();
  Log::Info("quiet");
  Log::Warning("careful");
  Log::Error("broken");
  const std::string printed = testing::internal::GetCapturedStderr();
  Log::SetEnabled(true);
  Log::Info("loud");
  Log::RemoveSink(sink);
  Log::RemoveListener(listener);

  EXPECT_EQ(printed, "[warning] careful\n[error] broken\n");
  EXPECT_EQ(sunk, (std::vector<std::string>{"info off: quiet", "warning off: careful", "error off: broken", "info on: loud"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"loud"}));
}

}  // namespace
