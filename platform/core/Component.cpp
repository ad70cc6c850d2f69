/*
 * Gives a component access to its object and passes its routines, timed calls and destruction on
 * to the current engine. The owning GameObject sets gameObject_ after construction, so the
 * accessors here must not be used in a component's constructor. Routines and timed calls are
 * registered with the component as owner, which is how they are later stopped or found as a group.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"

namespace platform {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) {
  return Engine::Current().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().scheduler().Stop(id); }

void Component::StopAllRoutines() { Engine::Current().scheduler().StopAll(this); }

void Component::AddTimedCall(uint64_t key, std::function<void()> call, float delay, float period) {
  Engine::Current().scheduler().AddTimedCall(this, key, std::move(call), delay, period);
}

// The scheduler takes a non-const owner, hence the cast.
bool Component::HasTimedCall(uint64_t key) const {
  return Engine::Current().scheduler().HasTimedCall(const_cast<Component*>(this), key);
}

void Component::CancelTimedCall(uint64_t key) { Engine::Current().scheduler().CancelTimedCalls(this, key); }

// Every call made this way shares key 0, so one cannot be cancelled apart from the others; the
// period of -1 marks a call that does not repeat.
void Component::InvokeLater(std::function<void()> call, float delay) { AddTimedCall(0, std::move(call), delay, -1.0f); }

void Component::CancelInvoke() { Engine::Current().scheduler().CancelTimedCalls(this); }

void Component::RegisterMessage(std::string name, std::function<void(int)> handler) {
  messages_.emplace_back(std::move(name), std::move(handler));
}

// Runs all handlers registered under the name, in registration order, not just the first.
bool Component::ReceiveMessage(const std::string& name, int value) {
  bool handled = false;
  for (auto& [message, handler] : messages_) {
    if (message != name) continue;
    handler(value);
    handled = true;
  }
  return handled;
}

void Destroy(GameObject* object) {
  if (object) Engine::Current().MarkForDestroy(*object);
}
void Destroy(GameObject& object) { Engine::Current().MarkForDestroy(object); }
void Destroy(Component& component) { Engine::Current().MarkForDestroy(component); }

// When the timer fires, the object is only marked; it is removed by FlushDestroyed, like any other
// marked object.
void Destroy(GameObject& object, float delay) {
  Ref<GameObject> target(object);
  // Owned by the object's transform, so the timer dies with the object if it goes first.
  object.transform().InvokeLater([target] {
    if (GameObject* o = target.Get()) Engine::Current().MarkForDestroy(*o);
  }, delay);
}

}  // namespace platform
