/*
 * Drives animator controllers through their parameters and checks which state is current after a
 * given number of frames. TwoStates builds a looping Idle and Walk without transitions, the test
 * adds transitions, and Enemy then loads a scene whose animator runs that controller. Parameter
 * changes take effect on the next frame, so a test sets a value, runs a frame and then reads
 * State(). Clip events arrive in the receiver, which shares the enemy object.
 */
#include <functional>

#include "AnimationTestScene.h"
#include "platform/animation/Animator.h"
#include "platform/core/Scene.h"

using namespace platform;
using animation_test::EventReceiver;
using animation_test::SlideClip;
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

namespace {

class AnimatorTest : public testing_support::EngineTest {
 protected:
  Animator& Enemy(AnimatorControllerPtr controller) {
    // The counter gives each load its own scene name, since one test calls this once per case.
    LoadScene("Enemy " + std::to_string(++scenes_), [&](Scene& s) {
      GameObject& enemy = s.CreateObject("Enemy");
      receiver = &enemy.AddComponent<EventReceiver>();
      // Has to be set while the scene is being built: Awake registers whatever name it finds, and
      // a later change would leave it listening for the default.
      receiver->message = "PlayAnimationSound";
      animator = &enemy.AddComponent<Animator>();
      animator->controller = controller;
    });
    return *animator;
  }
  std::string State() { return animator->GetCurrentAnimatorStateInfo(0).name; }

  Animator* animator = nullptr;
  EventReceiver* receiver = nullptr;
  int scenes_ = 0;
};

// Idle is added first and no start state is named; the tests rely on the animator beginning there.
AnimatorControllerPtr TwoStates(const std::string& parameter, Type type, float defaultValue) {
  auto c = std::make_shared<AnimatorController>("Test");
  c->AddParameter(parameter, type, defaultValue);
  c->AddState("Idle", SlideClip("idle", 1, WrapMode::Loop));
  c->AddState("Walk", SlideClip("walk", 1, WrapMode::Loop));
  return c;
}

TEST_F(AnimatorTest, TransitionsFollowEachKindOfParameter) {
  struct Case {
    const char* what;
    Type type;
    float defaultValue;
    Mode mode;
    float threshold;
    // notYet sets a value that must leave the state alone, now sets one that must cause the
    // transition.
    std::function<void(Animator&)> notYet, now;
  };
  // The first case sets exactly the threshold, 0.1, in notYet, so Greater has to be strict.
  std::vector<Case> cases = {
      {"float greater", Type::Float, 0, Mode::Greater, 0.1f, [](Animator& a) { a.SetFloat("P", 0.1f); },
       [](Animator& a) { a.SetFloat("P", 0.5f); }},
      {"float less", Type::Float, 1, Mode::Less, 0.1f, [](Animator& a) { a.SetFloat("P", 0.2f); },
       [](Animator& a) { a.SetFloat("P", 0.0f); }},
      {"int equals", Type::Int, 0, Mode::Equals, 2, [](Animator& a) { a.SetInteger("P", 1); },
       [](Animator& a) { a.SetInteger("P", 2); }},
      {"int not equal", Type::Int, 0, Mode::NotEqual, 0, [](Animator& a) { a.SetInteger("P", 0); },
       [](Animator& a) { a.SetInteger("P", -3); }},
      {"bool true", Type::Bool, 0, Mode::True, 0, [](Animator& a) { a.SetBool("P", false); },
       [](Animator& a) { a.SetBool("P", true); }},
      {"bool false", Type::Bool, 1, Mode::False, 0, [](Animator& a) { a.SetBool("P", true); },
       [](Animator& a) { a.SetBool("P", false); }},
      {"trigger", Type::Trigger, 0, Mode::True, 0, [](Animator& a) { a.ResetTrigger("P"); },
       [](Animator& a) { a.SetTrigger("P"); }},
  };
  for (const Case& c : cases) {
    auto controller = TwoStates("P", c.type, c.defaultValue);
    controller->AddTransition("Idle", "Walk").When("P", c.mode, c.threshold);
    Animator& a = Enemy(controller);
    c.notYet(a);
    engine->RunFrames(2);
    EXPECT_EQ(State(), "Idle") << c.what;
    c.now(a);
    engine->Frame();
    EXPECT_EQ(State(), "Walk") << c.what;
  }
}

TEST_F(AnimatorTest, ATriggerIsUsedUpOnlyByTheTransitionThatTakesIt) {
  auto controller = TwoStates("Go", Type::Trigger, 0);
  controller->AddParameter("Hit", Type::Trigger);
  controller->AddState("Strike", nullptr);
  controller->AddTransition("Idle", "Walk").When("Go", Mode::True);
  // Added before Walk -> Strike, so it wins when both triggers are set while in Walk.
  controller->AddTransition("Walk", "Idle").When("Go", Mode::True);
  controller->AddTransition("Walk", "Strike").When("Hit", Mode::True);
  Animator& a = Enemy(controller);

  a.SetTrigger("Go");
  engine->Frame();
  EXPECT_EQ(State(), "Walk");
  engine->RunFrames(3);
  EXPECT_EQ(State(), "Walk") << "the trigger was used up by Idle -> Walk";

  a.SetTrigger("Hit");  // Walk -> Idle does not test it...
  a.SetTrigger("Go");
  engine->Frame();
  EXPECT_EQ(State(), "Idle");
  engine->RunFrames(3);  // ...and nothing from Idle does, so it waits
  a.SetTrigger("Go");
  // One transition is taken per frame. Go leads to Walk first, and the Hit that was left waiting
  // leads on to Strike in the following frame.
  engine->Frame();
  EXPECT_EQ(State(), "Walk");
  engine->Frame();
  EXPECT_EQ(State(), "Strike");
}

TEST_F(AnimatorTest, AnyStateHitsChooseByIdAndReturnAfterTheirExitTime) {
  auto hit = SlideClip("hit", 0.5f);
  // Both hit states share this clip, so the single 7 received later also shows that just one of
  // them played it.
  hit->AddEvent(0.25f, "PlayAnimationSound", 7);
  auto controller = TwoStates("HitPlayer", Type::Trigger, 0);
  controller->AddParameter("HitID", Type::Int);
  controller->AddParameter("Patrol", Type::Bool);
  controller->AddState("Hit0", hit);
  controller->AddState("Hit1", hit);
  controller->AddState("Look", SlideClip("look", 2));
  // Both conditions must hold: HitPlayer alone is shared with Hit1, and HitID picks between the
  // two.
  controller->AddAnyStateTransition("Hit0").When("HitPlayer", Mode::True).When("HitID", Mode::Equals, 0);
  controller->AddAnyStateTransition("Hit1").When("HitPlayer", Mode::True).When("HitID", Mode::Equals, 1);
  controller->AddAnyStateTransition("Look").When("Patrol", Mode::True);
  // Exit time is counted in clip lengths, so 1.0 means 0.5 s, or 30 frames, for this clip.
  controller->AddTransition("Hit1", "Idle").AfterExitTime(1.0f);
  controller->AddTransition("Look", "Idle").When("Patrol", Mode::False);
  Animator& a = Enemy(controller);

  a.SetInteger("HitID", 1);
  a.SetTrigger("HitPlayer");
  engine->Frame();
  EXPECT_EQ(State(), "Hit1");
  // 25 frames in all are 0.42 s: past the event at 0.25 s but short of the exit at 0.5 s. The next
  // 10 frames cross it.
  engine->RunFrames(24);
  EXPECT_EQ(State(), "Hit1");
  EXPECT_EQ(receiver->received, (std::vector<int>{7}));
  engine->RunFrames(10);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(receiver->received, (std::vector<int>{7}));

  a.SetBool("Patrol", true);
  // 0.5 s of a 2 s clip is 0.25. A state re-entered every frame would stay near 0.
  engine->RunFrames(30);
  AnimatorStateInfo look = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(look.IsName("Look"));
  EXPECT_NEAR(look.normalizedTime, 0.25f, 0.01f) << "a held bool must not restart the state every frame";
  a.SetBool("Patrol", false);
  engine->Frame();
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, UnknownParametersAreReportedOnce) {
  Animator& a = Enemy(TwoStates("Magnitude", Type::Float, 0));
  a.SetFloat("Speed", 1);
  a.SetFloat("Speed", 2);
  // A parameter of another type counts as missing, and its value stays at 0.
  a.SetInteger("Magnitude", 1);  // wrong type
  EXPECT_EQ(animation_test::CountLogged("Animator on 'Enemy' has no float parameter 'Speed'"), 1);
  EXPECT_TRUE(Logged("Animator on 'Enemy' has no int parameter 'Magnitude'"));
  EXPECT_EQ(a.GetFloat("Magnitude"), 0.0f);
}

}  // namespace
