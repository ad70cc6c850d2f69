/*
 * Connects navigation to the engine's frame loop. Once a scene is built, its mesh is baked if
 * anything there calls for one; after that, LateSimulation advances the agents that registered
 * themselves through Add. The list holds weak references, so entries of destroyed agents are
 * skipped and later erased.
 */
#include "platform/navigation/NavigationSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"

namespace platform {

NavigationSystem::NavigationSystem(Engine&) {}

NavigationSystem& NavigationSystem::Get() { return Engine::Current().System<NavigationSystem>(); }

void NavigationSystem::OnSceneBuilt(Scene& scene) {
  std::vector<GameObject*> objects = scene.ObjectsInHierarchyOrder();
  bool wanted = scene.FindExtension<NavMesh>() != nullptr ||
                std::any_of(objects.begin(), objects.end(), [](GameObject* o) { return o->GetComponent<NavMeshAgent>(); });
  if (wanted) scene.Extension<NavMesh>().Bake();
}

void NavigationSystem::LateSimulation(float dt) {
  // Agents enabled or disabled by another agent's move wait for the next frame.
  std::vector<Ref<NavMeshAgent>> agents = agents_;
  // Works on the copy because an agent's move may call Add or Remove, which change agents_. Each
  // agent is checked again just before its turn, in case an earlier one destroyed or disabled it.
  for (Ref<NavMeshAgent>& ref : agents)
    if (NavMeshAgent* agent = ref.Get(); agent && agent->isActiveAndEnabled())
      Lifecycle::Guard([&] { agent->Advance(dt); });
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& r) { return !r; });
}

// A second Add of the same agent has no effect, so it is not advanced twice per frame.
void NavigationSystem::Add(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(agent)) == agents_.end()) agents_.emplace_back(agent);
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& r) { return r.Get() == &agent || !r; });
}

}  // namespace platform
