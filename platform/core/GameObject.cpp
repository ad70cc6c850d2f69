/*
 * Owns an object's components, wakes them as they are added, and delivers messages and searches
 * across objects. The transform is created with the object and stays first in components_, which
 * the destructor relies on. Message delivery works from Refs collected beforehand, so handlers may
 * add or destroy components and objects along the way.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : name(std::move(name)), scene_(&scene) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->gameObject_ = this;
  // A transform has no hooks to wait for.
  transform->awakened_ = transform->enableDelivered_ = transform->started_ = true;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go before the transform they may still reach in their destructors.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

// The owner is set and the component stored before it wakes, so its Awake can already use
// gameObject() and find its siblings.
void GameObject::AddComponentInternal(std::unique_ptr<Component> component, unsigned hooks) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  Engine::Current().TrackHooks(c, hooks);
  Lifecycle::WakeComponent(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Lifecycle::RefreshActive(*this);
}

// The |= still calls each remaining component after one has handled the message.
bool GameObject::SendMessage(const std::string& message, int value) {
  bool handled = false;
  // Handlers may add components; walk the ones present now.
  std::vector<Ref<Component>> targets;
  for (const auto& c : components_) targets.emplace_back(c.get());
  for (Ref<Component>& target : targets)
    if (Component* c = target.Get()) handled |= c->ReceiveMessage(message, value);
  return handled;
}

bool GameObject::SendMessageUpwards(const std::string& message, int value) {
  bool handled = false;
  std::vector<Ref<GameObject>> chain;
  // The ancestors are collected before any handler runs, so reparenting in a handler does not
  // change who is told.
  for (Transform* t = transform_; t; t = t->parent()) chain.emplace_back(&t->gameObject());
  for (Ref<GameObject>& object : chain)
    if (GameObject* o = object.Get()) handled |= o->SendMessage(message, value);
  return handled;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  for (Scene* scene : Engine::Current().scenes().LoadedScenes()) {
    GameObject* found = scene->Find(nameOrPath);
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

// Goes through the scenes in loaded order and returns the first active match in hierarchy order,
// or null.
GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (Scene* scene : Engine::Current().scenes().LoadedScenes())
    for (GameObject* o : scene->ObjectsInHierarchyOrder())
      if (o->tag == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

}  // namespace platform
