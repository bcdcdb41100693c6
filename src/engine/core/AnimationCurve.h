// Keyframed curves with in/out tangents, evaluated by Hermite interpolation and clamped at the ends.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  size_t Length() const { return keys_.size(); }
  // A curve with no keys counts as none.
  bool Empty() const { return keys_.empty(); }
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
