#pragma once
// Runs an AnimatorController on its object: parameters set by game code pick the state through
// the transitions, the state's clip is sampled (with its events), and then the look-at pass
// calls OnAnimatorIK(0) on the object's components. Look-at weights and the target set there
// turn `headBone` toward the target after sampling, so renderers only draw transforms.
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimationDriver.h"
#include "platform/animation/ClipPlayback.h"
#include "platform/animation/HeadLookAt.h"
#include "platform/core/Object.h"

namespace platform {

class Transform;

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // 1 = one full play of the clip; grows past 1
  float length = 0.0f;          // seconds
  bool IsName(const std::string& stateName) const { return name == stateName; }
};

class Animator : public AnimationDriver {
 public:
  AnimatorControllerPtr controller;
  float speed = 1.0f;
  // Turned by the look-at pass; its forward is +Z.
  Ref<Transform> headBone;

  // Unknown names or a parameter of another type log a warning (once per name) and do nothing.
  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name);
  int GetInteger(const std::string& name);
  bool GetBool(const std::string& name);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
  // Jumps to a state (from its start, or at a normalized time).
  void Play(const std::string& stateName, float normalizedTime = 0.0f);

  // Look-at, for OnAnimatorIK: both are reset before each pass.
  void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                       float clampWeight = 0.5f);
  void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
  const LookAtWeights& lookAtWeights() const { return lookAt_; }
  Vector3 lookAtPosition() const { return lookAtPosition_; }

  void Tick(float deltaTime) override;

 private:
  struct Parameter {
    AnimatorControllerParameter definition;
    float value = 0.0f;  // ints and bools are kept as floats
  };
  void Bind();
  Parameter* Lookup(const std::string& name, AnimatorControllerParameterType type);
  bool Holds(const AnimatorCondition& condition);
  bool CanTake(const AnimatorTransition& t);
  void TakeTransitions();
  void Enter(int state, float normalizedTime);
  float CurrentLength() const;
  void RestoreHead();
  void LookAtPass();

  AnimatorControllerPtr bound_;  // the controller the parameters and state came from
  std::vector<Parameter> parameters_;
  std::vector<std::string> warnedNames_;
  int state_ = -1;
  float stateTime_ = 0.0f;  // seconds in the state, not wrapped
  ClipPlayback playback_;
  LookAtWeights lookAt_;
  Vector3 lookAtPosition_;
  Quaternion headBeforeLook_, headAfterLook_;
  bool headTurned_ = false;
};

}  // namespace platform
