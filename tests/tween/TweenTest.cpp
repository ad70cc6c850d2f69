/*
 * Checks tweens of position and rotation by stepping the engine frame by frame and reading the
 * transform and the completion callback. The engine advances 1/60 second a frame, so 30 frames are
 * half of a one-second tween. A tween started from a test body takes its first step in the next
 * frame, while one started inside Start takes its first step a frame later. The tests also cover
 * easing, time scale, killing, destroyed targets, and callbacks that start tweens or throw.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Starts a one-second move from its Start, the way game code does, and notes when it completes.
struct Mover : Component {
  // -1 marks "has not happened yet", since 0 could be a real time.
  double startedAt = -1, completedAt = -1;
  int64_t startFrame = 0, completeFrame = 0;
  int completions = 0;
  void Start() override {
    startedAt = Time::time();
    startFrame = Time::frameCount();
    // Capturing this is sound because the tween moves the transform of this component's own
    // object: if that object is destroyed, the tween is dropped and the callback does not run.
    Tween::LocalMove(transform(), Vector3(0, 0, 10), 1.0f).OnComplete([this] {
      completedAt = Time::time();
      completeFrame = Time::frameCount();
      ++completions;
    });
  }
};

class TweenTest : public testing_support::EngineTest {
 protected:
  // Each call loads a new scene in place of the last, so a reference from an earlier call must not
  // be used afterwards.
  Transform& Target(const Vector3& euler = Vector3::zero()) {
    Ref<Transform> made;
    LoadScene("Tweens", [&](Scene& s) {
      GameObject& o = s.CreateObject("target");
      o.transform().SetLocalEulerAngles(euler);
      made = &o.transform();
    });
    return *made;
  }
};

TEST_F(TweenTest, CompletesInTheFrameWhereItsDurationHasPassed) {
  Ref<Mover> mover;
  LoadScene("Tweens", [&](Scene& s) { mover = s.CreateObject("mover").AddComponent<Mover>(); });
  // The first of these frames runs Start, so the tween has had 59 steps and is just short of its
  // second; the 61st frame completes it, 60 frames after the start.
  engine->RunFrames(60);
  EXPECT_EQ(mover->completions, 0);
  EXPECT_LT(mover->transform().localPosition().z, 10.0f);
  engine->Frame();
  EXPECT_EQ(mover->completions, 1);
  EXPECT_NEAR(mover->completedAt - mover->startedAt, 1.0, 1e-5);
  EXPECT_EQ(mover->completeFrame - mover->startFrame, 60);
  EXPECT_EQ(mover->transform().localPosition(), Vector3(0, 0, 10));
  // Further frames show that completion is reported once and that the finished tween has left the
  // system.
  engine->RunFrames(10);
  EXPECT_EQ(mover->completions, 1);
  EXPECT_EQ(TweenSystem::Current().activeCount(), 0u);
}

TEST_F(TweenTest, EasingShapesTheWayOutQuadByDefault) {
  struct Case {
    std::optional<Ease> ease;
    float halfway;
  };
  // With half the time gone, the quadratic way out has covered 1 - 0.5 * 0.5 = 0.75 of the 10
  // units, and the way in 0.5 * 0.5 = 0.25. Linear and InOutQuad both pass through the middle. The
  // empty optional leaves SetEase uncalled, so that case tests the default.
  for (Case c : {Case{std::nullopt, 7.5f}, Case{Ease::Linear, 5.0f}, Case{Ease::InQuad, 2.5f}, Case{Ease::InOutQuad, 5.0f}}) {
    Transform& target = Target();
    TweenHandle tween = Tween::Move(target, Vector3(10, 0, 0), 1.0f);
    if (c.ease) tween.SetEase(*c.ease);
    engine->RunFrames(30);
    EXPECT_NEAR(target.position().x, c.halfway, 1e-3f);
  }
}

TEST_F(TweenTest, RotationsTakeTheShortestWay) {
  struct Case {
    float fromYaw, toYaw, halfwayYaw;
  };
  // From 350 to 10 the short way is 20 degrees through 0, so halfway is 0 and not 180. From 0 to
  // 270 it is 90 degrees backwards, so halfway is 315.
  for (Case c : {Case{350, 10, 0}, Case{10, 350, 0}, Case{0, 270, 315}, Case{90, 180, 135}}) {
    SCOPED_TRACE(testing::Message() << c.fromYaw << " -> " << c.toYaw);
    Transform& local = Target(Vector3(0, c.fromYaw, 0));
    Tween::LocalRotate(local, Vector3(0, c.toYaw, 0), 1.0f).SetEase(Ease::Linear);
    engine->RunFrames(30);
    // The angle between rotations is compared instead of Euler values, because one rotation can be
    // written as several Euler triples.
    EXPECT_NEAR(Quaternion::Angle(local.localRotation(), Quaternion::Euler(0, c.halfwayYaw, 0)), 0.0f, 0.1f);
    engine->RunFrames(30);
    EXPECT_NEAR(Quaternion::Angle(local.localRotation(), Quaternion::Euler(0, c.toYaw, 0)), 0.0f, 0.01f);
  }
}

TEST_F(TweenTest, WorldRotateReachesTheWorldRotationUnderATurnedParent) {
  Ref<Transform> child;
  LoadScene("Tweens", [&](Scene& s) {
    GameObject& parent = s.CreateObject("parent");
    // The child starts at world yaw 90 through its parent. Turning to world 60 passes 75 halfway
    // and ends at local 60 - 90 = -30; treating the target as local would end at world 150.
    parent.transform().SetEulerAngles(Vector3(0, 90, 0));
    child = &s.CreateObject("child", parent).transform();
  });
  Tween::Rotate(*child, Vector3(0, 60, 0), 1.0f).SetEase(Ease::Linear);
  engine->RunFrames(30);
  EXPECT_NEAR(Quaternion::Angle(child->rotation(), Quaternion::Euler(0, 75, 0)), 0.0f, 0.1f);
  engine->RunFrames(30);
  EXPECT_NEAR(Quaternion::Angle(child->rotation(), Quaternion::Euler(0, 60, 0)), 0.0f, 0.01f);
  EXPECT_NEAR(Quaternion::Angle(child->localRotation(), Quaternion::Euler(0, -30, 0)), 0.0f, 0.01f);
}

TEST_F(TweenTest, TimeScaleZeroHoldsItStill) {
  Transform& target = Target();
  int completions = 0;
  Tween::LocalMove(target, Vector3(0, 4, 0), 1.0f).OnComplete([&] { ++completions; });
  engine->RunFrames(30);
  Vector3 held = target.localPosition();
  Time::SetTimeScale(0);
  // These 300 frames add no scaled time. With 30 steps taken before the pause, 29 more make 59,
  // and the next frame is the 60th, which completes the tween.
  engine->RunFrames(300);
  EXPECT_EQ(target.localPosition(), held);
  EXPECT_EQ(completions, 0);
  Time::SetTimeScale(1);
  engine->RunFrames(29);
  EXPECT_EQ(completions, 0);
  engine->Frame();
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesWithItsTargetOrWhenKilledWithoutItsCallback) {
  Transform& target = Target();
  int completions = 0;
  Tween::LocalMove(target, Vector3(0, 4, 0), 1.0f).OnComplete([&] { ++completions; });
  TweenHandle turn = Tween::LocalRotate(target, Vector3(0, 90, 0), 1.0f).OnComplete([&] { ++completions; });
  engine->RunFrames(10);
  // The two tweens on the target end in different ways, one by Kill and the other by the
  // destruction of its object. Both callbacks share one counter, and 120 frames would be long
  // enough for either to fire.
  turn.Kill();
  EXPECT_FALSE(turn.IsActive());
  Destroy(target.gameObject());
  engine->RunFrames(120);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(TweenSystem::Current().activeCount(), 0u);
}

TEST_F(TweenTest, KillAllOfATargetLeavesOthersRunning) {
  Ref<Transform> a, b;
  LoadScene("Tweens", [&](Scene& s) {
    a = &s.CreateObject("a").transform();
    b = &s.CreateObject("b").transform();
  });
  Tween::LocalMove(*a, Vector3(1, 0, 0), 1.0f);
  Tween::LocalRotate(*a, Vector3(0, 90, 0), 2.0f);
  TweenHandle other = Tween::LocalMove(*b, Vector3(1, 0, 0), 1.0f);
  // Kill on a transform returns how many tweens it ended. No frame has run yet, so the target is
  // still at its origin.
  EXPECT_EQ(Tween::Kill(*a), 2);
  EXPECT_TRUE(other.IsActive());
  engine->RunFrames(60);
  EXPECT_EQ(a->localPosition(), Vector3::zero());
  EXPECT_EQ(b->localPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, ACallbackMayStartTheNextTween) {
  Transform& target = Target();
  int legs = 0;
  Tween::LocalMove(target, Vector3(1, 0, 0), 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    ++legs;
    Tween::LocalMove(target, Vector3(1, 1, 0), 0.5f).OnComplete([&] { ++legs; });
  });
  engine->RunFrames(30);
  EXPECT_EQ(legs, 1);
  // The next tween is added while the first one is completing. It must not advance in that same
  // frame, or y would already be above 0.
  EXPECT_EQ(target.localPosition(), Vector3(1, 0, 0));
  engine->RunFrames(30);
  EXPECT_EQ(legs, 2);
  EXPECT_EQ(target.localPosition(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, AThrowingCallbackIsLogged) {
  Transform& target = Target();
  Tween::LocalMove(target, Vector3(1, 0, 0), 0.1f).OnComplete([] { throw std::runtime_error("callback failed"); });
  // Six frames make up the 0.1 seconds. The exception must be caught inside the frame, since one
  // escaping from RunFrames would fail the test.
  engine->RunFrames(6);
  EXPECT_TRUE(Logged("callback failed"));
}

}  // namespace
