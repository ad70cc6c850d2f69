/*
 * Holds the prefab builders by name and runs them in the active scene. Register fills the map,
 * Load hands out a pointer into it, and Instantiate calls the builder behind that pointer.
 */
#include "platform/core/Prefabs.h"

#include <map>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
std::map<std::string, Prefab>& registry() {
  static std::map<std::string, Prefab> prefabs;
  return prefabs;
}
}  // namespace

namespace Prefabs {
void Register(std::string name, std::function<GameObject&(Scene&)> build) {
  // The name is copied as the key before it is moved below. Registering it again overwrites the
  // entry in place, so pointers from Load stay valid until Clear.
  Prefab& prefab = registry()[name];
  prefab.name = std::move(name);
  prefab.build = std::move(build);
}
void Clear() { registry().clear(); }
}  // namespace Prefabs

namespace Resources {
const Prefab* Load(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}
}  // namespace Resources

GameObject& Instantiate(const Prefab* prefab, Transform* parent) {
  if (!prefab) throw std::runtime_error("ArgumentException: The Object you want to instantiate is null.");
  Scene& scene = Engine::Current().scenes().GetActiveScene();
  GameObject* root = nullptr;
  {
    // The parent is set inside this scope too, so the tree is complete and in its final place when
    // the scope ends and its wake-up is no longer held back.
    Lifecycle::DeferScope defer(scene);
    root = &prefab->build(scene);
    if (parent) root->transform().SetParent(parent, false);
  }
  return *root;
}

}  // namespace platform
