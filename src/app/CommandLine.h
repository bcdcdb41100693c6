// The wordgame command line: options, replay and screenshot requests, and the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScreenshotRequest {
  double time = 0;
  std::string path;
};

struct Options {
  bool help = false;
  bool headless = false;
  double seconds = -1;  // <0: until quit
  int fixedFps = 0;     // 0: real clock
  // Calendar time at the start of a simulated run (microseconds since 1970 UTC); none: the system's.
  std::optional<int64_t> wallTimeUtcMicros;
  std::string dataDir;
  std::string assetsDir;
  std::string inputFile;
  // The remote configuration's server (a file or an http(s) URL); "" for the data folder's file.
  std::string remoteConfig;
  std::vector<ScreenshotRequest> screenshots;
  std::optional<unsigned> seed;
  // The window's size in pixels (a headless run's screenshots are this size too).
  int windowWidth = 540, windowHeight = 960;
  // Asset checking instead of playing.
  bool checkAssets = false;
  std::vector<std::string> checkLevels;
};

struct ParseResult {
  Options options;
  std::string error;  // non-empty: print usage, exit 2
};

ParseResult ParseCommandLine(int argc, char** argv);
std::string UsageText();

}  // namespace app
