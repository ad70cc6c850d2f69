/*
 * Builds the state graph by name and stores it by index. States must be added before the
 * transitions or the default that name them, since names are resolved at the call. The methods
 * that add transitions return the stored entry, so When and AfterExitTime can be chained onto it.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/core/Log.h"

namespace platform {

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
  // The first definition wins; a repeated name keeps its earlier type and default.
  if (FindParameter(parameterName)) {
    Debug::LogWarning("animator controller '" + name + "' already has a parameter '" + parameterName + "'");
    return;
  }
  parameters_.push_back({std::move(parameterName), type, defaultValue});
}

int AnimatorController::AddState(std::string stateName, AnimationClipPtr clip, float speed) {
  states_.push_back({std::move(stateName), std::move(clip), speed});
  // Only the first state sets it; later ones leave the default, chosen or not, alone.
  if (defaultState_ < 0) defaultState_ = 0;
  return int(states_.size()) - 1;
}

void AnimatorController::SetDefaultState(const std::string& stateName) {
  if (std::optional<int> index = StateOrLog(stateName)) defaultState_ = *index;
}

// With duplicate names the lowest index is returned.
std::optional<int> AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == stateName) return int(i);
  return std::nullopt;
}

std::optional<int> AnimatorController::StateOrLog(const std::string& stateName) const {
  std::optional<int> index = FindState(stateName);
  if (!index) Debug::LogError("animator controller '" + name + "' has no state '" + stateName + "'");
  return index;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  for (const auto& p : parameters_)
    if (p.name == parameterName) return &p;
  return nullptr;
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
  AnimatorTransition t;
  std::optional<int> a = StateOrLog(from), b = StateOrLog(to);
  // Both names must resolve, otherwise from and to stay kInvalid (-2), which Animator::CanTake
  // refuses. The entry is stored all the same, so that the caller's chained calls have a target.
  if (a && b) {
    t.from = *a;
    t.to = *b;
  }
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
  AnimatorTransition t;
  if (std::optional<int> b = StateOrLog(to)) {
    t.from = AnimatorTransition::kAnyState;
    t.to = *b;
  }
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

}  // namespace platform
