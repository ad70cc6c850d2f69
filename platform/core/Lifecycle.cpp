/*
 * Delivers the Awake, OnEnable, OnDisable and OnDestroy hooks as objects are shown, hidden,
 * enabled, built and destroyed. The flags on each component record what it has received, so that
 * OnDisable answers a delivered OnEnable and Awake runs once. Hooks may change the scene while a
 * tree is being walked, so the walks hold Refs and look each object up again before using it.
 * While a DeferScope is open nothing wakes; closing the outermost one on a loaded scene wakes what
 * was built inside.
 */
#include "platform/core/Lifecycle.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

// Logs an exception derived from std::exception and carries on, so one failing hook does not keep
// the rest from running. Other thrown types pass through.
void Lifecycle::Guard(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& e) {
    Debug::LogError(e.what());
  }
}

void Lifecycle::Guard(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogError(e.what());
  }
}

bool Lifecycle::Live(const GameObject& object) { return object.scene_->loaded_ && object.scene_->deferDepth_ == 0; }

// Lists a parent before its children. RefreshActive depends on this order, and Release walks it
// backwards.
void Lifecycle::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}

// Each flag is set before its hook runs, so a hook that leads back here does not get delivered a
// second time. Calling this on a component that is already awake and enabled does nothing.
void Lifecycle::WakeComponent(Component& c) {
  GameObject& object = c.gameObject();
  if (!Live(object) || !object.activeInHierarchy_ || c.destroyMarked_) return;
  if (!c.awakened_) {
    c.awakened_ = true;
    Guard(c, &Component::Awake);
  }
  // Awake may have hidden the object or disabled the component.
  if (c.enabled_ && !c.enableDelivered_ && object.activeInHierarchy_) {
    c.enableDelivered_ = true;
    Guard(c, &Component::OnEnable);
    if (!c.started_) Engine::Current().QueueStart(c);
  }
}

void Lifecycle::ActivateTree(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  for (Ref<GameObject>& ref : refs) {
    GameObject* object = ref.Get();
    // A hook run earlier in this walk may have destroyed or hidden the object.
    if (!object || !object->activeInHierarchy_) continue;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components_) components.emplace_back(c.get());
    for (Ref<Component>& c : components)
      if (Component* component = c.Get()) WakeComponent(*component);
  }
}

// Expects activeInHierarchy_ to be updated already, and skips objects that are active again.
// Routines are stopped even for a component that never received OnEnable.
void Lifecycle::DeactivateTree(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  Scheduler& scheduler = Engine::Current().scheduler();
  for (Ref<GameObject>& ref : refs) {
    GameObject* object = ref.Get();
    if (!object || object->activeInHierarchy_) continue;
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components_) components.emplace_back(c.get());
    for (Ref<Component>& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      scheduler.StopAll(c);
      if (!c->enableDelivered_) continue;
      c->enableDelivered_ = false;
      Guard(*c, &Component::OnDisable);
    }
  }
}

void Lifecycle::RefreshActive(GameObject& object) {
  Transform* parent = object.transform().parent();
  bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
  bool nowActive = object.activeSelf_ && parentActive;
  // Showing an object under a hidden parent ends here: activeSelf_ is true but the result is still
  // false, so nothing below it changes either.
  if (nowActive == object.activeInHierarchy_) return;

  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  // Parents come before children in the tree, so each child sees its parent's new state.
  for (GameObject* o : tree) {
    Transform* p = o->transform().parent();
    o->activeInHierarchy_ = o->activeSelf_ && (p ? p->gameObject().activeInHierarchy_ : true);
  }
  // The flags are now right even though no hook runs; in a deferred build, ActivateTree reads them
  // when the scope closes.
  if (!Live(object)) return;
  if (nowActive)
    ActivateTree(object);
  else
    DeactivateTree(object);
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  GameObject& object = c.gameObject();
  // The flag alone is kept for now; WakeComponent reads it when the object becomes active.
  if (!Live(object) || !object.activeInHierarchy_) return;
  if (enabled) {
    WakeComponent(c);
  } else if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    Guard(c, &Component::OnDisable);
  }
}

void Lifecycle::DestroyComponent(Component& c) {
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    Guard(c, &Component::OnDisable);
  }
  if (c.awakened_) Guard(c, &Component::OnDestroy);
  Engine::Current().scheduler().ForgetOwner(&c);
  GameObject& object = c.gameObject();
  // Frees the component, so the caller's reference is dead after this line.
  std::erase_if(object.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// Runs the farewell hooks but frees nothing. Every OnDisable in the tree comes before the first
// OnDestroy, so the objects are still in memory when either hook looks at its neighbours. The
// returned Refs are what Release needs.
std::vector<Ref<GameObject>> Lifecycle::RetireTree(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  Scheduler& scheduler = Engine::Current().scheduler();
  auto eachComponent = [&](auto&& visit) {
    for (Ref<GameObject>& ref : refs)
      if (GameObject* o = ref.Get()) {
        std::vector<Ref<Component>> components;
        for (const auto& c : o->components_) components.emplace_back(c.get());
        for (Ref<Component>& c : components)
          if (Component* component = c.Get()) visit(*component);
      }
  };
  eachComponent([&](Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    Guard(c, &Component::OnDisable);
  });
  eachComponent([&](Component& c) {
    if (c.awakened_ && &c != &c.gameObject().transform()) Guard(c, &Component::OnDestroy);
    scheduler.ForgetOwner(&c);
  });
  return refs;
}

void Lifecycle::Release(const std::vector<Ref<GameObject>>& tree) {
  // Children first, so no transform outlives its parent's bookkeeping.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it)
    if (GameObject* o = it->Get()) {
      Scene& scene = *o->scene_;
      std::unique_ptr<GameObject> owned = scene.Release(*o);
      owned.reset();
    }
}

void Lifecycle::DestroyTree(GameObject& root) { Release(RetireTree(root)); }

// Retires all the trees before freeing the first, so a hook in one tree can still reach objects in
// another. The Refs cover a root that a hook destroys along the way.
void Lifecycle::DestroyTrees(const std::vector<GameObject*>& roots) {
  std::vector<Ref<GameObject>> live(roots.begin(), roots.end());
  std::vector<std::vector<Ref<GameObject>>> trees;
  trees.reserve(live.size());
  for (Ref<GameObject>& root : live)
    if (GameObject* o = root.Get()) trees.push_back(RetireTree(*o));
  for (auto it = trees.rbegin(); it != trees.rend(); ++it) Release(*it);
}

Lifecycle::DeferScope::DeferScope(Scene& scene) : scene_(scene), firstObject_(scene.objects_.size()) {
  ++scene_.deferDepth_;
}

Lifecycle::DeferScope::~DeferScope() {
  --scene_.deferDepth_;
  // An inner scope leaves the waking to the outermost, whose firstObject_ also covers what the
  // inner one built.
  if (scene_.deferDepth_ > 0 || !scene_.loaded_) return;
  // Objects built inside the scope sit at the end of the scene's list (Release keeps earlier
  // ones in place only while nothing is destroyed, and nothing is destroyed mid-frame).
  std::vector<Ref<GameObject>> built;
  for (size_t i = firstObject_; i < scene_.objects_.size(); ++i) built.emplace_back(scene_.objects_[i].get());
  // Whole trees wake from their roots first, parents before children. The second pass visits many
  // objects again, which is harmless because WakeComponent skips hooks already delivered.
  for (Ref<GameObject>& ref : built)
    if (GameObject* o = ref.Get(); o && !o->transform().parent()) ActivateTree(*o);
  // Children re-parented under objects built earlier.
  for (Ref<GameObject>& ref : built)
    if (GameObject* o = ref.Get()) ActivateTree(*o);
}

}  // namespace platform
