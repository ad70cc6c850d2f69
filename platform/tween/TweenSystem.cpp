/*
 * Keeps all tweens in one vector and advances them once per unpaused frame. Starting a tween
 * stores the target's present value and returns an id; each pass then adds the frame time, writes
 * the eased value to the target and, at the end, runs the callback. A tween that ends or is killed
 * is only marked dead, and the entry is erased after the loop, so indexes hold while callbacks
 * start or kill other tweens.
 */
#include "platform/tween/TweenSystem.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
// Durations are reached by summing float frame times; this much short still counts as done.
constexpr double kEndSlack = 1e-6;
}

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}

TweenSystem& TweenSystem::Current() { return Engine::Current().System<TweenSystem>(); }

TweenSystem* TweenSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<TweenSystem>() : nullptr;
}

// The reference points into tweens_ and is good only until the next entry is added, so callers
// must fill it in at once and not keep it.
TweenSystem::Entry& TweenSystem::Add(Transform& target, Property property, float seconds) {
  // A NaN or infinite duration would never pass the end test in Step. Zero is allowed and ends the
  // tween on its first step.
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Debug::LogWarning("Tween on '" + target.name() + "': duration must be 0 or more; using 0");
    seconds = 0.0f;
  }
  Entry& entry = tweens_.emplace_back();
  entry.id = nextId_++;
  entry.target = &target;
  entry.property = property;
  entry.duration = seconds;
  // Started frames count from the next one, as a wait started in this frame does.
  entry.startFrame = engine_.time().frameCount;
  return entry;
}

// The start value is read here, not on the first step, so a change made to the same property in
// between is overwritten.
uint64_t TweenSystem::StartMove(Transform& target, Property property, const Vector3& to, float seconds) {
  Entry& entry = Add(target, property, seconds);
  entry.fromPosition = property == Property::Position ? target.position() : target.localPosition();
  entry.toPosition = to;
  return entry.id;
}

uint64_t TweenSystem::StartRotate(Transform& target, Property property, const Quaternion& to, float seconds) {
  Entry& entry = Add(target, property, seconds);
  entry.fromRotation = property == Property::Rotation ? target.rotation() : target.localRotation();
  entry.toRotation = to;
  return entry.id;
}

// An entry that is dead but not yet erased counts as gone, which is why late calls through a
// handle have no effect.
TweenSystem::Entry* TweenSystem::Live(uint64_t id) {
  for (Entry& entry : tweens_)
    if (entry.id == id) return entry.dead ? nullptr : &entry;
  return nullptr;
}

const TweenSystem::Entry* TweenSystem::Live(uint64_t id) const { return const_cast<TweenSystem*>(this)->Live(id); }

void TweenSystem::SetEase(uint64_t id, Ease ease) {
  if (Entry* entry = Live(id)) entry->ease = ease;
}

void TweenSystem::SetOnComplete(uint64_t id, std::function<void()> callback) {
  if (Entry* entry = Live(id)) entry->onComplete = std::move(callback);
}

// Only marks the entry: erasing it here would shift the others under a running pass when a
// callback does the killing.
bool TweenSystem::Kill(uint64_t id) {
  Entry* entry = Live(id);
  if (entry) entry->dead = true;
  return entry != nullptr;
}

int TweenSystem::KillAll(const Transform& target) {
  int killed = 0;
  for (Entry& entry : tweens_) {
    // Entries already dead are passed over, so the result counts just the tweens that this call
    // stopped.
    if (entry.dead || entry.target.Get() != &target) continue;
    entry.dead = true;
    ++killed;
  }
  return killed;
}

bool TweenSystem::IsActive(uint64_t id) const { return Live(id) != nullptr; }

size_t TweenSystem::activeCount() const {
  size_t count = 0;
  for (const Entry& entry : tweens_) count += entry.dead ? 0 : 1;
  return count;
}

// When done, the end value is written as it is, so rounding in Lerp or Slerp can't leave the
// target slightly off.
void TweenSystem::Apply(const Entry& e, Transform& target, float progress, bool done) {
  switch (e.property) {
    case Property::LocalPosition:
      target.SetLocalPosition(done ? e.toPosition : Vector3::Lerp(e.fromPosition, e.toPosition, progress));
      break;
    case Property::Position:
      target.SetPosition(done ? e.toPosition : Vector3::Lerp(e.fromPosition, e.toPosition, progress));
      break;
    case Property::LocalRotation:
      target.SetLocalRotation(done ? e.toRotation : Quaternion::Slerp(e.fromRotation, e.toRotation, progress));
      break;
    case Property::Rotation:
      target.SetRotation(done ? e.toRotation : Quaternion::Slerp(e.fromRotation, e.toRotation, progress));
      break;
  }
}

void TweenSystem::Step(size_t index, double dt) {
  Entry& entry = tweens_[index];
  Transform* target = entry.target.Get();
  if (!target) {
    entry.dead = true;  // died with its target: no callback
    return;
  }
  // A 1 s tween started in frame 10, before the pass, with frames of 0.25 s: frame 11 brings
  // elapsed to 0.25, where OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and frame 14 reaches 1.0 and
  // ends it.
  entry.elapsed += dt;
  bool done = entry.elapsed + kEndSlack >= entry.duration;
  // The end test comes first so that a duration of 0 never reaches the division.
  float progress = done ? 1.0f : Evaluate(entry.ease, float(entry.elapsed / entry.duration));
  Apply(entry, *target, progress, done);
  if (!done) return;
  // Marked before the callback runs, so inside it the tween is already inactive and killing it or
  // its target's tweens doesn't count it.
  entry.dead = true;
  // The callback may start tweens, which can move `entry` in memory.
  std::function<void()> callback = std::move(entry.onComplete);
  if (callback) Lifecycle::Guard(callback);
}

void TweenSystem::LateSimulation(float dt) {
  if (dt <= 0.0f) return;  // paused
  int64_t frame = engine_.time().frameCount;
  // Tweens started by callbacks during this pass wait for the next frame.
  size_t count = tweens_.size();
  // Entries run in the order they were started, so of two tweens on one property the later one's
  // value stays. The loop goes by index because callbacks may grow the vector.
  for (size_t i = 0; i < count; ++i)
    if (!tweens_[i].dead && tweens_[i].startFrame != frame) Step(i, dt);
  // Also drops entries killed since the last pass. A paused frame returns before this, so they
  // stay in the vector until time moves again.
  std::erase_if(tweens_, [](const Entry& entry) { return entry.dead; });
}

}  // namespace platform
