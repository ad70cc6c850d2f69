/*
 * Builds the state graph that animators run. Names are turned into state indices when a transition
 * is added, so its states must be added first. States are only ever appended, which keeps those
 * indices valid. Bad names are logged, not thrown, and still yield a transition, so chained calls
 * work on it.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/core/Log.h"

namespace platform {

// Conditions add up, and all of them must hold. Returning the transition lets calls be chained.
AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorConditionMode mode, float threshold) {
  conditions.push_back({std::move(parameter), mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorControllerParameterType type,
                                      float defaultValue) {
  // The first definition stays, with its type and default, because parameters are found by name.
  if (FindParameter(parameterName)) {
    Debug::LogWarning("animator controller '" + name + "' already has a parameter '" + parameterName + "'");
    return;
  }
  parameters_.push_back({std::move(parameterName), type, defaultValue});
}

int AnimatorController::AddState(std::string stateName, AnimationClipPtr clip, float speed) {
  states_.push_back({std::move(stateName), std::move(clip), speed});
  // Only the first state finds defaultState_ below 0, so later ones don't change the default.
  if (defaultState_ < 0) defaultState_ = 0;
  return int(states_.size()) - 1;
}

void AnimatorController::SetDefaultState(const std::string& stateName) {
  int index = StateOrLog(stateName);
  if (index >= 0) defaultState_ = index;
}

// Names are not checked for duplicates in AddState; the first match wins, so a later state of the
// same name can't be reached by name.
int AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == stateName) return int(i);
  return -1;
}

int AnimatorController::StateOrLog(const std::string& stateName) const {
  int index = FindState(stateName);
  if (index < 0) Debug::LogError("animator controller '" + name + "' has no state '" + stateName + "'");
  return index;
}

// The pointer goes into a vector and may go stale at the next AddParameter.
const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  for (const auto& p : parameters_)
    if (p.name == parameterName) return &p;
  return nullptr;
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
  AnimatorTransition t;
  // Both names are looked up before either is tested, so two wrong names log two errors.
  int a = StateOrLog(from), b = StateOrLog(to);
  if (a >= 0 && b >= 0) {
    t.from = a;
    t.to = b;
  }
  // The place in the list is also the priority: among transitions of the same kind, earlier ones
  // are tried first.
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
  AnimatorTransition t;
  int b = StateOrLog(to);
  // kAnyState is set only for a known target; otherwise from and to both stay kInvalid.
  if (b >= 0) {
    t.from = AnimatorTransition::kAnyState;
    t.to = b;
  }
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

}  // namespace platform
