// System calendar clock and the replaceable instance.
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::shared_ptr<WallClock>& Slot() {
  static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
  return clock;
}
}  // namespace

const WallClock& WallClock::Get() {
  std::lock_guard<std::mutex> lock(gMutex);
  return *Slot();
}

void WallClock::Set(std::shared_ptr<WallClock> clock) {
  std::lock_guard<std::mutex> lock(gMutex);
  Slot() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

int64_t SystemWallClock::UtcMillis() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int SystemWallClock::LocalOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
