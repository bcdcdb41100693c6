// Saving the requested frames; errors go straight to stderr, since the game may have switched
// its log off by then and a lost screenshot must never pass unnoticed.
#include "app/Screenshots.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SdlRenderer.h"

namespace app {
namespace {
// The same tolerance as the run's time limit, so "0.5" is due on the frame at 30/60 s.
constexpr double kDueTolerance = 1e-9;
}  // namespace

Screenshots::Screenshots(const std::vector<ScreenshotRequest>& requests) {
  for (const auto& r : requests) entries_.push_back({r});
}

bool Screenshots::AnyDue(double now) const {
  for (const Entry& e : entries_) {
    if (!e.done && e.request.time <= now + kDueTolerance) return true;
  }
  return false;
}

double Screenshots::NextTime() const {
  double next = engine::Time::kNever;
  for (const Entry& e : entries_) {
    if (!e.done) next = std::min(next, e.request.time);
  }
  return next;
}

void Screenshots::SaveDue(double now, const engine::SdlRenderer& renderer) {
  for (Entry& e : entries_) {
    if (e.done || e.request.time > now + kDueTolerance) continue;
    e.done = true;
    // The renderer explains a failure in a log line; catch it and write it as ours, once.
    engine::LogCapture capture(true);
    e.saved = renderer.SavePng(e.request.path);
    if (!e.saved) {
      std::string line = capture.Lines().empty() ? "Screenshot not saved: " + e.request.path : capture.Lines().back().text;
      std::fprintf(stderr, "wordgame: %s\n", line.c_str());
    }
  }
}

void Screenshots::ReportMissed(double endTime) {
  for (Entry& e : entries_) {
    if (e.done) continue;
    e.done = true;
    std::fprintf(stderr, "wordgame: screenshot %s not saved: the run ended at %.3f s, before %.3f s\n",
                 e.request.path.c_str(), endTime, e.request.time);
  }
}

bool Screenshots::AllSaved() const {
  for (const Entry& e : entries_) {
    if (!e.saved) return false;
  }
  return true;
}

}  // namespace app
