/*
 * Builds keyframe curves and samples them at a time. The factories differ just in the tangents
 * they write; Evaluate clamps to the end keys, finds the two keys around the time and lets Hermite
 * blend them. Both curve types sort their keys on construction, and the binary searches need that
 * order. The sort is stable, so keys of equal time stay in the order given.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

std::vector<Keyframe> KeysAt(const CurvePoints& points) {
  std::vector<Keyframe> keys;
  for (auto [time, value] : points) keys.push_back({time, value, 0.0f, 0.0f});
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  return keys;
}

// Keys at the same time give a flat slope instead of a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
  float dt = b.time - a.time;
  return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

// Tangents are slopes per unit of time, so they are scaled by dt to fit s, which runs 0..1. From
// (0, 0) to (2, 10) at time 0.5, s is 0.25: flat tangents give 1.56, tangents of 5 give 2.5, the
// straight line.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  // Must come before the polynomial, where infinity times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * dt + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * b.inTangent * dt;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(const CurvePoints& points) {
  std::vector<Keyframe> keys = KeysAt(points);
  // Each segment writes its slope to both of its ends. The outer tangents of the first and last
  // key stay 0 and are not read, as Evaluate clamps there.
  for (size_t i = 0; i + 1 < keys.size(); ++i) keys[i].outTangent = keys[i + 1].inTangent = Slope(keys[i], keys[i + 1]);
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Smooth(const CurvePoints& points) {
  // Inner keys take the slope between their neighbours; the ends stay flat.
  std::vector<Keyframe> keys = KeysAt(points);
  // For (0, 0), (1, 4), (2, 4) the middle key gets (4 - 0) / 2 = 2.
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].inTangent = keys[i].outTangent = Slope(keys[i - 1], keys[i + 1]);
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Steps(const CurvePoints& points) {
  std::vector<Keyframe> keys = KeysAt(points);
  for (Keyframe& k : keys) k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
  return AnimationCurve(std::move(keys));
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave time between the first and last key, so next has a key before it. A
  // time exactly on an inner key makes that key the left one, so a step changes right at its key.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  return Hermite(*(next - 1), *next, time);
}

QuaternionCurve::QuaternionCurve(std::vector<std::pair<float, Quaternion>> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

Quaternion QuaternionCurve::Evaluate(float time) const {
  if (keys_.empty()) return Quaternion::identity();
  if (time <= keys_.front().first) return keys_.front().second;
  if (time >= keys_.back().first) return keys_.back().second;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const auto& k) { return t < k.first; });
  auto prev = next - 1;
  float span = next->first - prev->first;
  // With keys at 1 and 3, time 1.5 turns a quarter of the way.
  return Quaternion::Slerp(prev->second, next->second, span > 0.0f ? (time - prev->first) / span : 1.0f);
}

}  // namespace platform
