#pragma once
// One clip playing on one object: its time, the objects its tracks are bound to, and the events
// passed. Shared by the clip player (Animation) and the state graph (Animator).
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;

class ClipPlayback {
 public:
  explicit ClipPlayback(AnimationClipPtr clip = nullptr);

  const AnimationClip* clip() const { return clip_.get(); }
  float time() const { return time_; }
  void SetTime(float seconds);
  // Back to 0; events at 0 fire on the next step.
  void Rewind();

  // Moves `delta` seconds forward, calls the events passed on the way (each once per pass, in
  // time order) and applies the pose. Returns false when a Once clip has reached its end: its
  // end pose is applied and its last events have run.
  bool Advance(GameObject& root, float delta, WrapMode wrap);
  // Applies the pose at the current time.
  void Sample(GameObject& root);

 private:
  struct Binding {
    Ref<GameObject> target;
    bool missingLogged = false;
    // The Euler angles last written, reused while nobody else turned the target, so the
    // components the clip does not animate keep their authored values.
    Vector3 lastEuler;
    Quaternion lastWritten;
    bool wroteRotation = false;
  };
  void FireEvents(GameObject& root, float from, float to, bool includeFrom);
  void Fire(GameObject& root, const AnimationClip& clip, size_t index);
  GameObject* Target(GameObject& root, size_t track);
  void ApplyTrack(const AnimationClip::Track& track, Binding& binding, GameObject& target);

  AnimationClipPtr clip_;
  float time_ = 0.0f;
  bool atStart_ = true;  // events at the current time have not run yet
  std::vector<Binding> bindings_;
  std::vector<bool> silentEventLogged_;
};

}  // namespace platform
