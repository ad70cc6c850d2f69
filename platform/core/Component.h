#pragma once
// A behaviour attached to a GameObject. The frame loop calls its hooks:
//   Awake (creation step) -> OnEnable (shown step) -> Start (once, before the first Update)
//   -> Update / LateUpdate / FixedUpdate while enabled and active -> OnDisable -> OnDestroy.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  // Calls OnEnable / OnDisable when the object is active in the hierarchy.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics and pointer contacts, delivered by the physics module.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnMouseDown() {}
  // The animator's look-at pass.
  virtual void OnAnimatorIK(int layer) {}

  // Routines owned by this component; they stop when its object is hidden or destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Timed calls in scaled time; they live as long as the component.
  template <class T> void Invoke(void (T::*method)(), float delay);
  template <class T> void InvokeRepeating(void (T::*method)(), float delay, float period);
  template <class T> void CancelInvoke(void (T::*method)());
  template <class T> bool IsInvoking(void (T::*method)()) const;
  void CancelInvoke();
  // A one-off call of any callable after `delay` seconds of scaled time.
  void InvokeLater(std::function<void()> call, float delay);

  // Named handlers taking one int, reached by GameObject::SendMessage and SendMessageUpwards
  // and by animation events.
  void RegisterMessage(std::string name, std::function<void(int)> handler);
  bool ReceiveMessage(const std::string& name, int value);

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scheduler;
  friend class Lifecycle;

  template <class T> static uint64_t MethodKey(void (T::*method)());
  void AddTimedCall(uint64_t key, std::function<void()> call, float delay, float period);
  bool HasTimedCall(uint64_t key) const;
  void CancelTimedCall(uint64_t key);

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyMarked_ = false;
  std::vector<RoutineId> routines_;
  std::vector<std::pair<std::string, std::function<void(int)>>> messages_;
};

// Marks an object or component for removal at the end of the frame.
void Destroy(GameObject* object);
void Destroy(GameObject& object);
void Destroy(Component& component);
// Removal after a delay in scaled time.
void Destroy(GameObject& object, float delay);

template <class T>
uint64_t Component::MethodKey(void (T::*method)()) {
  // Member pointers have no order or hash; their bytes identify them well enough.
  unsigned char bytes[sizeof(method)];
  std::memcpy(bytes, &method, sizeof(method));
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
  T* self = static_cast<T*>(this);
  AddTimedCall(MethodKey(method), [self, method] { (self->*method)(); }, delay, -1.0f);
}

template <class T>
void Component::InvokeRepeating(void (T::*method)(), float delay, float period) {
  T* self = static_cast<T*>(this);
  AddTimedCall(MethodKey(method), [self, method] { (self->*method)(); }, delay, period);
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
  CancelTimedCall(MethodKey(method));
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
  return HasTimedCall(MethodKey(method));
}

}  // namespace platform

// Transform.h and GameObject.h complete the templates above that need the object.
#include "platform/core/Transform.h"
