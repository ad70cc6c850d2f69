#pragma once
// Samples every shown animation driver in the frame's animation phase (after LateUpdate, before
// rendering), in the order they were shown.
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace platform {

class AnimationDriver;
class Engine;

class AnimationSystem : public EngineSystem {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}
  static AnimationSystem& Get();

  void PreRender() override;
  void Add(AnimationDriver& driver);
  void Remove(AnimationDriver& driver);

 private:
  Engine& engine_;
  std::vector<Ref<AnimationDriver>> drivers_;
};

}  // namespace platform
