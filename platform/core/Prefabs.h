#pragma once
// Authored templates that the game creates at run time (Resources::Load + Instantiate). A prefab
// is a builder function that creates its tree in a scene and returns the root.
#include <functional>
#include <string>

namespace platform {

class GameObject;
class Scene;
class Transform;

struct Prefab {
  std::string name;
  std::function<GameObject&(Scene&)> build;
};

namespace Prefabs {
void Register(std::string name, std::function<GameObject&(Scene&)> build);
void Clear();
}  // namespace Prefabs

namespace Resources {
// nullptr when no prefab of that name exists.
const Prefab* Load(const std::string& name);
}  // namespace Resources

// Builds the prefab in the active scene; the tree wakes up once it is complete. Throws
// std::runtime_error for a null prefab, as the game's guarded callers expect.
GameObject& Instantiate(const Prefab* prefab, Transform* parent = nullptr);

}  // namespace platform
