// The calendar clock (UTC now and the local time-zone offset), injectable so day and
// time-of-day rules can be tested.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual int64_t UtcMillis() const = 0;  // milliseconds since 1970-01-01 UTC
  virtual int LocalOffsetSeconds() const = 0;  // local time minus UTC, at now

  // The clock in use; the system clock unless a test set another.
  static const WallClock& Get();
  static void Set(std::shared_ptr<WallClock> clock);
  static int64_t NowUtcMillis() { return Get().UtcMillis(); }
  static int64_t NowUtcSeconds() { return Get().UtcMillis() / 1000; }
  static int64_t NowLocalSeconds() { return NowUtcSeconds() + Get().LocalOffsetSeconds(); }
};

class SystemWallClock : public WallClock {
 public:
  int64_t UtcMillis() const override;
  int LocalOffsetSeconds() const override;
};

class FakeWallClock : public WallClock {
 public:
  explicit FakeWallClock(int64_t utcMillis = 0, int offsetSeconds = 0) : now_(utcMillis), offset_(offsetSeconds) {}
  int64_t UtcMillis() const override { return now_; }
  int LocalOffsetSeconds() const override { return offset_; }
  void SetUtcMillis(int64_t v) { now_ = v; }
  void AdvanceSeconds(double s) { now_ += static_cast<int64_t>(s * 1000); }
  void SetOffsetSeconds(int s) { offset_ = s; }

 private:
  int64_t now_;
  int offset_;
};

}  // namespace engine
