#pragma once
// A value over time: keyframes joined by cubic Hermite segments. A tangent of infinity holds the
// key's value until the next key (steps for on/off properties). Before the first key and after
// the last the curve keeps the end values.
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving it
};

using CurvePoints = std::vector<std::pair<float, float>>;  // (time, value)

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Sorted by time on construction.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight lines between the points.
  static AnimationCurve Linear(const CurvePoints& points);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return Linear({{t0, v0}, {t1, v1}}); }
  // A smooth path through the points, easing in and out at the ends.
  static AnimationCurve Smooth(const CurvePoints& points);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1) { return Smooth({{t0, v0}, {t1, v1}}); }
  // Each value held until the next point.
  static AnimationCurve Steps(const CurvePoints& points);
  static AnimationCurve Constant(float value) { return Linear({{0.0f, value}}); }

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

// Rotations over time, turned the shortest way between keys.
class QuaternionCurve {
 public:
  QuaternionCurve() = default;
  explicit QuaternionCurve(std::vector<std::pair<float, Quaternion>> keys);
  Quaternion Evaluate(float time) const;
  float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().first; }

 private:
  std::vector<std::pair<float, Quaternion>> keys_;
};

}  // namespace platform
