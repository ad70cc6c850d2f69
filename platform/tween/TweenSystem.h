#pragma once
// Runs the tweens of the engine in the frame's tween phase (after routines, before LateUpdate).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

class Transform;

class TweenSystem : public EngineSystem {
 public:
  enum class Property { LocalPosition, Position, LocalRotation, Rotation };

  explicit TweenSystem(Engine& engine);
  // The running engine's tween system, created on first use.
  static TweenSystem& Current();
  // The running engine's tween system if it has one.
  static TweenSystem* Find();

  uint64_t StartMove(Transform& target, Property property, const Vector3& to, float seconds);
  uint64_t StartRotate(Transform& target, Property property, const Quaternion& to, float seconds);
  void SetEase(uint64_t id, Ease ease);
  void SetOnComplete(uint64_t id, std::function<void()> callback);
  bool Kill(uint64_t id);
  int KillAll(const Transform& target);
  bool IsActive(uint64_t id) const;
  size_t activeCount() const;

  void LateSimulation(float dt) override;

 private:
  struct Entry {
    uint64_t id = 0;
    Ref<Transform> target;
    Property property = Property::LocalPosition;
    Vector3 fromPosition, toPosition;
    Quaternion fromRotation, toRotation;
    double duration = 0.0;
    double elapsed = 0.0;
    int64_t startFrame = 0;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    bool dead = false;
  };
  Entry& Add(Transform& target, Property property, float seconds);
  Entry* Live(uint64_t id);
  const Entry* Live(uint64_t id) const;
  void Step(size_t index, double dt);
  static void Apply(const Entry& entry, Transform& target, float progress, bool done);

  Engine& engine_;
  std::vector<Entry> tweens_;
  uint64_t nextId_ = 1;
};

}  // namespace platform
