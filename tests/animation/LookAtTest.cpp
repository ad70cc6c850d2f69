/*
 * Checks how far an animator turns a head bone toward a look-at target. LookControl supplies the
 * weights and the target during the IK pass, so the tests change its fields, run frames and then
 * measure the head's angle. SetUp links the animator, the head and the control before the first
 * frame.
 */
#include "AnimationTestScene.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

// Sets the look-at from the IK pass, like the enemy's head control.
struct LookControl : Component {
  Animator* animator = nullptr;
  bool active = true;
  float weight = 1, clamp = 0;
  Vector3 target;
  std::vector<int> layers;
  void OnAnimatorIK(int layer) override {
    layers.push_back(layer);
    // Returns after recording the layer, so an inactive control still gets the pass but sets no
    // weights.
    if (!active) return;
    animator->SetLookAtWeight(weight, 1, 1, 1, clamp);
    animator->SetLookAtPosition(target);
  }
};

class LookAtTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("Look", [&](Scene& s) {
      GameObject& enemy = s.CreateObject("Enemy");
      head = &s.CreateObject("Head", enemy).transform();
      // The targets share this height of 1.6, which keeps the turn purely horizontal.
      head->SetLocalPosition({0, 1.6f, 0});
      auto controller = std::make_shared<AnimatorController>("Enemy");
      // A state without a clip is enough for the IK pass to run.
      controller->AddState("Idle", nullptr);
      Animator& animator = enemy.AddComponent<Animator>();
      animator.controller = controller;
      animator.headBone = head;
      control = &enemy.AddComponent<LookControl>();
      control->animator = &animator;
    });
  }
  // The angle has no sign, so it does not tell left from right.
  float YawOfHead() const { return Vector3::Angle(Vector3::forward(), head->forward()); }

  Transform* head = nullptr;
  LookControl* control = nullptr;
};

TEST_F(LookAtTest, WeightsSetInTheIKPassTurnTheHeadTowardTheTarget) {
  struct Case { float weight, clamp; Vector3 target; float yaw; };
  // The target at x=10 is 90 degrees to the side, and half weight gives 45. The one at z=-10 is
  // straight behind: clamp 1 stops the turn at 90, clamp 0 allows all 180.
  for (Case c : {Case{1, 0, {10, 1.6f, 0}, 90}, {0.5f, 0, {10, 1.6f, 0}, 45}, {0, 0, {10, 1.6f, 0}, 0},
                 {1, 1, {0, 1.6f, -10}, 90}, {1, 0, {0, 1.6f, -10}, 180}}) {
    control->weight = c.weight;
    control->clamp = c.clamp;
    control->target = c.target;
    engine->RunFrames(3);  // the turn is laid over each sampled pose, never added up
    EXPECT_NEAR(YawOfHead(), c.yaw, 0.1f) << "weight " << c.weight << " clamp " << c.clamp;
  }
  EXPECT_EQ(control->layers.front(), 0);

  control->active = false;
  engine->Frame();
  EXPECT_NEAR(YawOfHead(), 0, 0.1f) << "without weights the head keeps its own pose";
  // The last case set weight 1, so reading 0 shows that weights do not carry over from one frame
  // to the next.
  EXPECT_EQ(control->animator->lookAtWeights().weight, 0.0f);
}

}  // namespace
