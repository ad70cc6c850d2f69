#pragma once
// An authored state graph: parameters with defaults, states that each play a clip, and
// transitions taken when all their conditions hold (and, with an exit time, once the state has
// played that far). "Any state" transitions are checked first, from whatever state is current.
//
//   auto enemy = std::make_shared<AnimatorController>("Enemy");
//   enemy->AddParameter("Magnitude", AnimatorControllerParameterType::Float);
//   enemy->AddParameter("HitPlayer", AnimatorControllerParameterType::Trigger);
//   enemy->AddState("Idle", idleClip);  // the first state is the default
//   enemy->AddState("Walk", walkClip);
//   enemy->AddTransition("Idle", "Walk").When("Magnitude", AnimatorConditionMode::Greater, 0.1f);
//   enemy->AddAnyStateTransition("Hit").When("HitPlayer", AnimatorConditionMode::True);
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultValue = 0.0f;  // read as an int or a bool (non-zero) by those types
};

// True: a bool is true or a trigger is set. False: a bool is false. The others compare a float
// or an int parameter with the threshold.
enum class AnimatorConditionMode { True, False, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::True;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  static constexpr int kInvalid = -2;  // named a state that does not exist; never taken

  int from = kInvalid;
  int to = kInvalid;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the source state
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0.0f);
  AnimatorTransition& AfterExitTime(float normalizedTime);
};

struct AnimatorStateDefinition {
  std::string name;
  AnimationClipPtr clip;  // may be null: the state only waits
  float speed = 1.0f;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string controllerName = "") : name(std::move(controllerName)) {}
  std::string name;

  void AddParameter(std::string parameterName, AnimatorControllerParameterType type, float defaultValue = 0.0f);
  // Returns the state's index; the first state added is the default one.
  int AddState(std::string stateName, AnimationClipPtr clip, float speed = 1.0f);
  void SetDefaultState(const std::string& stateName);
  // Unknown state names are logged; the transition is kept but never taken.
  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
  AnimatorTransition& AddAnyStateTransition(const std::string& to);

  std::optional<int> FindState(const std::string& stateName) const;
  const AnimatorControllerParameter* FindParameter(const std::string& parameterName) const;
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorStateDefinition>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }

 private:
  std::optional<int> StateOrLog(const std::string& stateName) const;

  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorStateDefinition> states_;
  std::deque<AnimatorTransition> transitions_;  // references stay valid as more are added
  int defaultState_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace platform
