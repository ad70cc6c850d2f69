/*
 * Runs a state graph on one object. Game code sets parameters by name; Tick tests the transitions
 * against them, enters at most one new state, advances its clip and lastly turns the head toward
 * the look-at target. Parameter values and playback position belong to this object, while the
 * controller is only read. Methods that need the controller call Bind first, so they work before
 * the first Tick.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "?";
}
}  // namespace

// Compares pointers, so a swapped controller drops all values and restarts in its default state.
// Afterwards state_ >= 0 implies that bound_ is set, which Tick relies on.
void Animator::Bind() {
  if (controller == bound_) return;
  bound_ = controller;
  parameters_.clear();
  state_ = -1;
  playback_ = ClipPlayback();
  if (!bound_) return;
  for (const auto& p : bound_->parameters()) parameters_.push_back({p, p.defaultValue});
  if (bound_->defaultState() >= 0) Enter(bound_->defaultState(), 0.0f);
}

// Needs both name and type to match. warnedNames_ holds names alone, so asking for one name with
// two wrong types logs once.
Animator::Parameter* Animator::Lookup(const std::string& name, AnimatorControllerParameterType type) {
  Bind();
  for (Parameter& p : parameters_)
    if (p.definition.name == name && p.definition.type == type) return &p;
  if (std::find(warnedNames_.begin(), warnedNames_.end(), name) == warnedNames_.end()) {
    warnedNames_.push_back(name);
    Debug::LogWarning("Animator on '" + gameObject().name + "' has no " + TypeName(type) + " parameter '" + name + "'");
  }
  return nullptr;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (Parameter* p = Lookup(name, AnimatorControllerParameterType::Float)) p->value = value;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Parameter* p = Lookup(name, AnimatorControllerParameterType::Int)) p->value = float(value);
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Parameter* p = Lookup(name, AnimatorControllerParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
  if (Parameter* p = Lookup(name, AnimatorControllerParameterType::Trigger)) p->value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Parameter* p = Lookup(name, AnimatorControllerParameterType::Trigger)) p->value = 0.0f;
}
float Animator::GetFloat(const std::string& name) {
  Parameter* p = Lookup(name, AnimatorControllerParameterType::Float);
  return p ? p->value : 0.0f;
}
int Animator::GetInteger(const std::string& name) {
  Parameter* p = Lookup(name, AnimatorControllerParameterType::Int);
  return p ? int(p->value) : 0;
}
bool Animator::GetBool(const std::string& name) {
  Parameter* p = Lookup(name, AnimatorControllerParameterType::Bool);
  return p && p->value != 0.0f;
}

// Looks up by name alone. A condition on a missing parameter fails in any mode, even NotEqual or
// False.
bool Animator::Holds(const AnimatorCondition& c) {
  auto found = std::find_if(parameters_.begin(), parameters_.end(),
                            [&](const Parameter& p) { return p.definition.name == c.parameter; });
  if (found == parameters_.end()) return false;
  float v = found->value;
  // Int parameters hold whole numbers, so a threshold of 1.6 is compared as 2 and Equals can
  // match.
  float threshold = found->definition.type == AnimatorControllerParameterType::Int ? std::round(c.threshold) : c.threshold;
  switch (c.mode) {
    case AnimatorConditionMode::True: return v != 0.0f;
    case AnimatorConditionMode::False: return v == 0.0f;
    case AnimatorConditionMode::Greater: return v > threshold;
    case AnimatorConditionMode::Less: return v < threshold;
    case AnimatorConditionMode::Equals: return v == threshold;
    case AnimatorConditionMode::NotEqual: return v != threshold;
  }
  return false;
}

bool Animator::CanTake(const AnimatorTransition& t) {
  if (t.to < 0 || t.to >= int(bound_->states().size())) return false;
  if (t.from == AnimatorTransition::kAnyState) {
    // Otherwise an any-state transition whose bool stays true would restart its own target on each
    // Tick.
    if (t.to == state_ && !t.canTransitionToSelf) return false;
  } else if (t.from != state_) {
    return false;
  }
  // normalizedTime is not wrapped: exit time 1.5 on a 2 s clip passes after 3 s. A state without a
  // clip reports 1, so exit times up to 1 pass at once.
  if (t.hasExitTime && GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime) return false;
  // With no conditions this is true, so such a transition waits only for its exit time, if it has
  // one.
  return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) { return Holds(c); });
}

void Animator::TakeTransitions() {
  const AnimatorTransition* taken = nullptr;
  // Two passes put any-state transitions first; within a pass the one added earliest wins.
  for (bool anyState : {true, false}) {
    for (const AnimatorTransition& t : bound_->transitions())
      if ((t.from == AnimatorTransition::kAnyState) == anyState && CanTake(t)) {
        taken = &t;
        break;
      }
    if (taken) break;
  }
  if (!taken) return;
  // The transition uses up the triggers it tested.
  for (const AnimatorCondition& c : taken->conditions)
    for (Parameter& p : parameters_)
      if (p.definition.name == c.parameter && p.definition.type == AnimatorControllerParameterType::Trigger)
        p.value = 0.0f;
  Enter(taken->to, 0.0f);
}

void Animator::Enter(int state, float normalizedTime) {
  // Set first, since CurrentLength reads state_. Starting at 0.5 in a 2 s clip gives stateTime_ 1;
  // without a clip it is 0.
  state_ = state;
  playback_ = ClipPlayback(bound_->states()[state].clip);
  stateTime_ = std::max(0.0f, normalizedTime) * CurrentLength();
  if (stateTime_ > 0.0f) playback_.SetTime(stateTime_);
}

float Animator::CurrentLength() const {
  if (!bound_ || state_ < 0) return 0.0f;
  const AnimationClipPtr& clip = bound_->states()[state_].clip;
  return clip ? clip->length() : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) {
  Bind();
  AnimatorStateInfo info;
  if (state_ < 0) return info;
  info.name = bound_->states()[state_].name;
  info.length = CurrentLength();
  // A state without a clip counts as played through.
  info.normalizedTime = info.length > 0.0f ? stateTime_ / info.length : 1.0f;
  return info;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  Bind();
  std::optional<int> state = bound_ ? bound_->FindState(stateName) : std::nullopt;
  if (!state) {
    Debug::LogWarning("Animator on '" + gameObject().name + "' has no state '" + stateName + "'");
    return;
  }
  Enter(*state, normalizedTime);
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
  lookAt_ = {weight, bodyWeight, headWeight, eyesWeight, clampWeight};
}

void Animator::RestoreHead() {
  // The look-at turn is laid over each sampled pose, never onto the last one.
  Transform* head = headBone.Get();
  // Undone only if the head still has the rotation the look-at gave it; one set since then is
  // kept. Without this, a head the clip does not animate would turn further each frame.
  if (headTurned_ && head && head->localRotation() == headAfterLook_) head->SetLocalRotation(headBeforeLook_);
  headTurned_ = false;
}

void Animator::LookAtPass() {
  // Earlier weights do not carry over, so a component must call SetLookAtWeight in every pass to
  // keep the head turned.
  lookAt_ = {};
  // Held as Refs and checked before each call, as a callback may destroy or disable a later
  // component.
  std::vector<Ref<Component>> components;
  for (Component* c : gameObject().GetComponents<Component>()) components.emplace_back(c);
  for (const Ref<Component>& ref : components)
    if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) Lifecycle::Guard([&] { c->OnAnimatorIK(0); });
  Transform* head = headBone.Get();
  if (!head || lookAt_.weight * lookAt_.head <= 0.0f) return;
  headBeforeLook_ = head->localRotation();
  ApplyHeadLookAt(*head, lookAtPosition_, lookAt_);
  headAfterLook_ = head->localRotation();
  headTurned_ = true;
}

void Animator::Tick(float deltaTime) {
  Bind();
  RestoreHead();
  if (state_ >= 0) {
    TakeTransitions();
    const AnimatorStateDefinition& state = bound_->states()[state_];
    // 0.1 s at speed 2 and state speed 1.5 advances 0.3 s; a negative speed holds still.
    float step = deltaTime * std::max(0.0f, speed) * std::max(0.0f, state.speed);
    stateTime_ += step;
    bool loops = state.clip && state.clip->wrapMode == WrapMode::Loop;
    // A Once clip is played as ClampForever: it holds its end pose while stateTime_ grows, until a
    // transition leaves the state.
    playback_.Advance(gameObject(), step, loops ? WrapMode::Loop : WrapMode::ClampForever);
  }
  LookAtPass();
}

}  // namespace platform
