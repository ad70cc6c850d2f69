#pragma once
// A named animation: curves that drive transform properties (or any float through a setter) of
// the animated object or of its children by path, and events that call a method by name at a
// time. Clips are shared: one clip can animate many objects.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"

namespace platform {

class GameObject;

enum class WrapMode {
  Once,          // stops at the end, keeping the end pose
  Loop,          // starts over
  ClampForever,  // holds the end pose and keeps playing
};

// Euler curves that leave an axis out take it from the object's rotation as read back (x within
// -90..90); animate all three axes, or use a rotation curve, for poses beyond that.
enum class AnimatedProperty {
  LocalPositionX, LocalPositionY, LocalPositionZ,
  LocalEulerX, LocalEulerY, LocalEulerZ,
  LocalScaleX, LocalScaleY, LocalScaleZ,
  Active,  // shown while the curve is 0.5 or more
};

// Applies a sampled value to an object: lets a scene animate things this module does not know
// (an image's alpha, a light's intensity).
using FloatSetter = std::function<void(GameObject&, float)>;

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;  // reached through GameObject::SendMessage
  int intParameter = 0;
};

class AnimationClip {
 public:
  // All curves of one target object, found by its path below the animated object ("" = itself).
  struct Track {
    std::string path;
    std::array<std::optional<AnimationCurve>, 3> position, euler, scale;
    std::optional<QuaternionCurve> rotation;  // replaces the Euler curves when set
    std::optional<AnimationCurve> active;
    std::vector<std::pair<FloatSetter, AnimationCurve>> custom;
  };

  explicit AnimationClip(std::string clipName, WrapMode wrap = WrapMode::Once);

  std::string name;
  WrapMode wrapMode;

  // `path` is "" for the animated object itself or "Child/Grandchild" below it.
  void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
  void SetRotationCurve(const std::string& path, QuaternionCurve curve);
  void SetCustomCurve(const std::string& path, FloatSetter setter, AnimationCurve curve);
  void AddEvent(float time, std::string functionName, int intParameter = 0);

  // Seconds: as set, otherwise the last key or event.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }

  const std::vector<Track>& tracks() const { return tracks_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  Track& TrackFor(const std::string& path);

  std::vector<Track> tracks_;
  std::vector<AnimationEvent> events_;
  std::optional<float> length_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace platform
