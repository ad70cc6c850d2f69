#pragma once
// The component lifecycle: wake-up, showing, hiding and destruction of object trees, each hook
// called inside a guard that logs an exception instead of ending the game.
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Component;
class GameObject;
class Scene;

class Lifecycle {
 public:
  // Awake (once) and OnEnable for every component of the active objects of the tree whose hooks
  // have not run yet; queues their Start.
  static void ActivateTree(GameObject& root);
  // OnDisable for components whose OnEnable ran, stopping their routines.
  static void DeactivateTree(GameObject& root);
  // Recomputes activeInHierarchy below `object` after a change of its own flag or parent and
  // delivers the resulting shows and hides.
  static void RefreshActive(GameObject& object);
  // OnDisable and OnDestroy for the whole tree, then removes it from its scene.
  static void DestroyTree(GameObject& root);
  // The same for many trees (a scene's roots): the hooks run tree by tree in the given order,
  // then the objects go, last tree first, so each leaves from the end of its scene's lists.
  static void DestroyTrees(const std::vector<GameObject*>& roots);
  static void DestroyComponent(Component& component);
  // Wakes a component added to a live object.
  static void WakeComponent(Component& component);
  static void SetEnabled(Component& component, bool enabled);

  // Runs a hook, logging whatever it throws.
  static void Guard(Component& component, void (Component::*hook)());
  static void Guard(const std::function<void()>& call);

  // Holds back the wake-up of objects built in a live scene until the whole tree exists.
  class DeferScope {
   public:
    explicit DeferScope(Scene& scene);
    ~DeferScope();
    DeferScope(const DeferScope&) = delete;
    DeferScope& operator=(const DeferScope&) = delete;

   private:
    Scene& scene_;
    size_t firstObject_;
  };

 private:
  static void CollectTree(GameObject& root, std::vector<GameObject*>& out);
  // The hooks of DestroyTree; returns the tree, parents first, for Release.
  static std::vector<Ref<GameObject>> RetireTree(GameObject& root);
  static void Release(const std::vector<Ref<GameObject>>& tree);
  static bool Live(const GameObject& object);
};

}  // namespace platform
