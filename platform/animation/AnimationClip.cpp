/*
 * Collects the curves and events of a clip and works out how long it runs. The three curve setters
 * go through TrackFor, so what is set for one path gathers in a single track, and setting the same
 * property again replaces its curve, while custom curves add up. Events are kept in time order as
 * they arrive, which length() relies on.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace platform {

AnimationClip::AnimationClip(std::string clipName, WrapMode wrap) : name(std::move(clipName)), wrapMode(wrap) {}

// The reference points into tracks_ and goes stale when a new path makes the vector grow, so
// callers use it at once.
AnimationClip::Track& AnimationClip::TrackFor(const std::string& path) {
  for (Track& t : tracks_)
    if (t.path == path) return t;
  tracks_.push_back({});
  tracks_.back().path = path;
  return tracks_.back();
}

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
  Track& track = TrackFor(path);
  int p = int(property);
  // Active comes last in the enum, so it has to be caught first: in the scale branch it would give
  // index 9 - 6 = 3, past the three axes. The branches depend on the enum's order; LocalEulerY,
  // for instance, gives 4 - 3 = 1.
  if (property == AnimatedProperty::Active)
    track.active = std::move(curve);
  else if (p <= int(AnimatedProperty::LocalPositionZ))
    track.position[p] = std::move(curve);
  else if (p <= int(AnimatedProperty::LocalEulerZ))
    track.euler[p - int(AnimatedProperty::LocalEulerX)] = std::move(curve);
  else
    track.scale[p - int(AnimatedProperty::LocalScaleX)] = std::move(curve);
}

void AnimationClip::SetRotationCurve(const std::string& path, QuaternionCurve curve) {
  TrackFor(path).rotation = std::move(curve);
}

void AnimationClip::SetCustomCurve(const std::string& path, FloatSetter setter, AnimationCurve curve) {
  TrackFor(path).custom.emplace_back(std::move(setter), std::move(curve));
}

void AnimationClip::AddEvent(float time, std::string functionName, int intParameter) {
  AnimationEvent event{std::max(0.0f, time), std::move(functionName), intParameter};
  // Searching for the first later event puts a new one behind those of equal time, so they keep
  // the order they were added in.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

float AnimationClip::length() const {
  // A set length wins even when keys or events lie beyond it.
  if (length_) return std::max(0.0f, *length_);
  float last = events_.empty() ? 0.0f : events_.back().time;
  auto consider = [&](const std::optional<AnimationCurve>& c) {
    if (c) last = std::max(last, c->lastTime());
  };
  for (const Track& t : tracks_) {
    for (int i = 0; i < 3; ++i) {
      consider(t.position[i]);
      consider(t.euler[i]);
      consider(t.scale[i]);
    }
    consider(t.active);
    if (t.rotation) last = std::max(last, t.rotation->lastTime());
    for (const auto& [setter, curve] : t.custom) last = std::max(last, curve.lastTime());
  }
  return last;
}

}  // namespace platform
