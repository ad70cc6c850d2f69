#pragma once
// The navigation part of the frame loop: bakes the mesh of a scene that has agents (or mesh
// settings) when it finishes building, and moves the enabled agents every frame.
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

namespace platform {

class Engine;
class NavMeshAgent;
class Scene;

class NavigationSystem : public EngineSystem {
 public:
  explicit NavigationSystem(Engine& engine);

  void OnSceneBuilt(Scene& scene) override;
  void LateSimulation(float dt) override;

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);

  static NavigationSystem& Get();

 private:
  std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace platform
