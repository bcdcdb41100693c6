// The program around the engine: data and asset folders, the clock, the window or the headless
// renderer, input replay and screenshots, the scenes and the frame loop.
#pragma once

#include "app/CommandLine.h"

namespace app {

class GameApp {
 public:
  explicit GameApp(Options options) : options_(std::move(options)) {}
  // Returns the process exit code: 0, 1 when the run failed (no window, a screenshot or the game
  // not saved), 2 for a usage error found before running (a bad replay file).
  int Run();

 private:
  // --check-assets and --check-level: validate content instead of playing.
  int RunChecks();
  // Points the text assets at --assets, else at the default folder, else at the assets of the
  // tree the program was built from; the game and --check-assets look them up the same way.
  void UseAssetsFolder() const;
  Options options_;
};

}  // namespace app
