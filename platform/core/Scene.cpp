/*
 * Keeps a scene's objects in two lists: an owning one in no particular order, and one of root
 * transforms, whose walk gives the hierarchy order that searches use. Of the two, Adopt and
 * Release touch only the owning list, so whoever moves a tree between scenes must also update the
 * root lists.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"

namespace platform {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Without callbacks: the scene manager has already delivered OnDisable / OnDestroy.
  roots_.clear();
  objects_.clear();
  extensions_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  Adopt(std::move(object));
  // SetParent takes the object off the root list again, so it has to be listed there before it is
  // parented.
  roots_.push_back(&ref.transform());
  if (parent) ref.transform().SetParent(parent, false);
  return ref;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

// Fills the gap with the last object, so nothing is shifted: releasing slot 1 of 4 moves the
// object from slot 3 into it and corrects its sceneIndex_.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  size_t index = object.sceneIndex_;
  std::unique_ptr<GameObject> released = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->sceneIndex_ = index;
  }
  objects_.pop_back();
  return released;
}

void Scene::AddRoot(Transform& t) { roots_.push_back(&t); }

void Scene::RemoveRoot(Transform& t) { EraseLastOf(roots_, &t); }

std::vector<GameObject*> Scene::ObjectsInHierarchyOrder() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  // Pushed in reverse, so that the first root, and below it the first child, is popped first.
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    out.push_back(&t->gameObject());
    const auto& children = t->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
  return out;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    // The path may start at any object, not only at a root.
    std::string first = nameOrPath.substr(0, slash);
    std::string rest = nameOrPath.substr(slash + 1);
    // For "A/B/C", each object named A is tried with "B/C" until one has it.
    for (GameObject* o : ObjectsInHierarchyOrder())
      if (o->name == first)
        if (Transform* t = o->transform().Find(rest)) return &t->gameObject();
    return nullptr;
  }
  for (GameObject* o : ObjectsInHierarchyOrder())
    if (o->name == nameOrPath) return o;
  return nullptr;
}

}  // namespace platform
