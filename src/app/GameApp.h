// The program around the engine: data and asset folders, the clock, the scenes and the frame loop.
#pragma once

#include "app/CommandLine.h"

namespace app {

class GameApp {
 public:
  explicit GameApp(Options options) : options_(std::move(options)) {}
  // Returns the process exit code.
  int Run();

 private:
  Options options_;
};

}  // namespace app
