// The screenshots asked for on the command line: each is saved once, after the first frame whose
// time has reached its moment, and a request that could not be met is reported.
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class SdlRenderer;
}

namespace app {

class Screenshots {
 public:
  explicit Screenshots(const std::vector<ScreenshotRequest>& requests);

  // Whether a screenshot is due at this frame's time (so the frame must be drawn and kept).
  bool AnyDue(double now) const;
  // The time of the earliest screenshot not yet taken, or Time::kNever when none is left.
  double NextTime() const;
  // Saves every due screenshot from the renderer's last frame; a failure is one error line
  // naming the file.
  void SaveDue(double now, const engine::SdlRenderer& renderer);
  // Reports the requests the run ended before; call once at the end.
  void ReportMissed(double endTime);
  // True when every request was saved.
  bool AllSaved() const;

 private:
  struct Entry {
    ScreenshotRequest request;
    bool done = false;
    bool saved = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace app
