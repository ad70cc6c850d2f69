/*
 * Moves one clip's time forward, calls the events crossed on the way, then writes the curves'
 * values at the new time to the animated objects. Advance runs events before it samples, so
 * handlers see the objects before this step's pose is written. bindings_ and silentEventLogged_
 * run parallel to the clip's tracks and events, so an index is valid only for the clip they were
 * sized for.
 */
#include "platform/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Frame times summed in float fall a hair short of round lengths.
constexpr float kEndTolerance = 1e-5f;
// A looping clip much shorter than a frame would otherwise run its events many times a frame.
constexpr int kMaxLoopsPerStep = 8;

// Axes without a curve keep their value from `current`: a lone y curve giving 2 over (1, 5, 3)
// applies (1, 2, 3). With no curve at all nothing is written.
template <class Apply>
void ApplyAxes(const std::array<std::optional<AnimationCurve>, 3>& curves, float time, Vector3 current, Apply apply) {
  if (!curves[0] && !curves[1] && !curves[2]) return;
  for (int i = 0; i < 3; ++i)
    if (curves[i]) current[i] = curves[i]->Evaluate(time);
  apply(current);
}
}  // namespace

ClipPlayback::ClipPlayback(AnimationClipPtr clip) : clip_(std::move(clip)) {
  if (!clip_) return;
  bindings_.resize(clip_->tracks().size());
  silentEventLogged_.resize(clip_->events().size());
}

void ClipPlayback::SetTime(float seconds) {
  // A negative time becomes 0. Unlike after Rewind, an event exactly at the new time is not called
  // by the next step.
  time_ = std::max(0.0f, seconds);
  atStart_ = false;
}

void ClipPlayback::Rewind() {
  time_ = 0.0f;
  atStart_ = true;
}

bool ClipPlayback::Advance(GameObject& root, float delta, WrapMode wrap) {
  // Without a clip a Once playback counts as finished at once, while other modes report that they
  // go on.
  if (!clip_) return wrap != WrapMode::Once;
  float length = clip_->length();
  float from = time_, to = time_ + std::max(0.0f, delta);
  bool includeFrom = atStart_;
  atStart_ = false;
  // A looping clip of zero length takes the path below, since subtracting 0 would never bring `to`
  // down.
  if (wrap == WrapMode::Loop && length > 0.0f) {
    // With length 1, a step from 0.9 to 1.2 calls events after 0.9 up to 1.0, then those from 0 up
    // to 0.2, both ends included. Landing exactly on the length does not wrap until the next step.
    for (int loops = 0; to > length; ++loops) {
      if (loops == kMaxLoopsPerStep) {
        // Further whole passes are dropped with their events; only the position within the clip is
        // kept.
        to = std::fmod(to, length);
        break;
      }
      FireEvents(root, from, length, includeFrom);
      from = 0.0f;
      includeFrom = true;
      to -= length;
    }
    FireEvents(root, from, to, includeFrom);
    time_ = to;
    Sample(root);
    return true;
  }
  // The tolerance grows with clips over a second: 1e-5 s at length 1, 1e-4 s at length 10.
  bool ended = to >= length - kEndTolerance * std::max(1.0f, length);
  if (ended) to = length;
  // A clip held at its end has `from` equal to `to`, so its last events are not called again.
  // includeFrom still lets a zero-length clip call its events at 0.
  if (from < to || includeFrom) FireEvents(root, from, to, includeFrom);
  time_ = to;
  Sample(root);
  return !(ended && wrap == WrapMode::Once);
}

void ClipPlayback::FireEvents(GameObject& root, float from, float to, bool includeFrom) {
  // A handler may replace this playback's clip; keep the one being played alive.
  AnimationClipPtr clip = clip_;
  const auto& events = clip->events();
  for (size_t i = 0; i < events.size(); ++i) {
    float t = events[i].time;
    // `from` is normally excluded and `to` included, so an event on the border of two steps is
    // called once.
    if ((t > from || (includeFrom && t == from)) && t <= to) Fire(root, *clip, i);
  }
}

void ClipPlayback::Fire(GameObject& root, const AnimationClip& clip, size_t index) {
  const AnimationEvent event = clip.events()[index];
  bool received = false;
  try {
    received = root.SendMessage(event.functionName, event.intParameter);
  } catch (const std::exception& e) {
    Debug::LogError(e.what());
    return;
  }
  // The clip is compared before the index is used, because a handler may have put in another clip
  // with fewer events.
  if (received || clip_.get() != &clip || silentEventLogged_[index]) return;
  silentEventLogged_[index] = true;
  Debug::LogWarning("animation event '" + event.functionName + "' of clip '" + clip.name + "' on '" + root.name +
                    "' has no receiver");
}

GameObject* ClipPlayback::Target(GameObject& root, size_t track) {
  Binding& b = bindings_[track];
  // The path is searched again whenever the handle is empty, so a target that turns up later is
  // still bound. The warning is given once per track.
  if (GameObject* target = b.target.Get()) return target;
  const std::string& path = clip_->tracks()[track].path;
  Transform* found = path.empty() ? &root.transform() : root.transform().Find(path);
  if (found) {
    b.target = &found->gameObject();
    return &found->gameObject();
  }
  if (b.missingLogged) return nullptr;
  b.missingLogged = true;
  Debug::LogWarning("clip '" + clip_->name + "' animates '" + path + "', which '" + root.name + "' does not have");
  return nullptr;
}

void ClipPlayback::Sample(GameObject& root) {
  if (!clip_) return;
  for (size_t i = 0; i < clip_->tracks().size() && i < bindings_.size(); ++i)
    if (GameObject* target = Target(root, i)) ApplyTrack(clip_->tracks()[i], bindings_[i], *target);
}

void ClipPlayback::ApplyTrack(const AnimationClip::Track& track, Binding& binding, GameObject& target) {
  Transform& t = target.transform();
  ApplyAxes(track.position, time_, t.localPosition(), [&](Vector3 p) { t.SetLocalPosition(p); });
  if (track.rotation) {
    t.SetLocalRotation(track.rotation->Evaluate(time_));
  } else {
    // One rotation has several Euler triples, so angles read back could shift the axes that have
    // no curve.
    bool untouched = binding.wroteRotation && t.localRotation() == binding.lastWritten;
    ApplyAxes(track.euler, time_, untouched ? binding.lastEuler : t.localEulerAngles(), [&](Vector3 e) {
      t.SetLocalEulerAngles(e);
      binding.lastEuler = e;
      // Read back after the write, so the next comparison is with what the transform itself
      // reports.
      binding.lastWritten = t.localRotation();
      binding.wroteRotation = true;
    });
  }
  ApplyAxes(track.scale, time_, t.localScale(), [&](Vector3 s) { t.SetLocalScale(s); });
  for (const auto& [setter, curve] : track.custom) {
    try {
      setter(target, curve.Evaluate(time_));
    } catch (const std::exception& e) {
      Debug::LogError(e.what());
    }
  }
  if (track.active) {
    // Done last, so an object being shown already has its new pose.
    bool show = track.active->Evaluate(time_) >= 0.5f;
    if (target.activeSelf() != show) target.SetActive(show);
  }
}

}  // namespace platform
