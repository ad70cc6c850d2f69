#pragma once
// A scene owns its objects. Modules keep per-scene state (a physics world, a navigation mesh)
// as scene extensions, created on first use and destroyed with the scene.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

class SceneExtension {
 public:
  virtual ~SceneExtension() = default;
};

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // True once the scene has been activated (its objects got Awake); false while it is built.
  bool isLoaded() const { return loaded_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& CreateObject(std::string name, GameObject& parent) { return CreateObject(std::move(name), &parent.transform()); }

  const std::vector<Transform*>& roots() const { return roots_; }
  // Every object, parents before children, in the order a scene editor lists them.
  std::vector<GameObject*> ObjectsInHierarchyOrder() const;
  size_t objectCount() const { return objects_.size(); }
  // A path "Root/Child/..." or the name of an object anywhere in the scene, active or not
  // (the first in hierarchy order).
  GameObject* Find(const std::string& nameOrPath) const;

  template <class E> E& Extension();
  template <class E> E* FindExtension() const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Lifecycle;
  friend class SceneManager;
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  void AddRoot(Transform& t);
  void RemoveRoot(Transform& t);

  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  int deferDepth_ = 0;  // >0 while objects are built with their wake-up held back
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
};

template <class E>
E& Scene::Extension() {
  auto& slot = extensions_[std::type_index(typeid(E))];
  if (!slot) slot = std::make_unique<E>(*this);
  return static_cast<E&>(*slot);
}

template <class E>
E* Scene::FindExtension() const {
  auto it = extensions_.find(std::type_index(typeid(E)));
  return it == extensions_.end() ? nullptr : static_cast<E*>(it->second.get());
}

}  // namespace platform
