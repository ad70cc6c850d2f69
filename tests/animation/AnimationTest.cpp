/*
 * Plays legacy animation clips on a small scene and checks the resulting pose, events and log
 * after an exact number of frames. Rig loads the scene and leaves its objects in the fixture's
 * pointers, so a test calls it before X() or the receiver. Frames are 1/60 s, and a SlideClip
 * moves x by one metre per second, so X() reads as the clip time in seconds. Most checks therefore
 * compare x with frames / 60.
 */
#include "AnimationTestScene.h"
#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

using namespace platform;
using animation_test::CountLogged;
using animation_test::EventReceiver;
using animation_test::SlideClip;

namespace {

class AnimationTest : public testing_support::EngineTest {
 protected:
  // "Rig" with a child "Door"; its Animation holds the given clips.
  Animation& Rig(std::vector<AnimationClipPtr> clips) {
    // The builder has to run before LoadScene returns, because the pointer it fills is
    // dereferenced right after.
    LoadScene("Rig", [&](Scene& s) {
      GameObject& rig = s.CreateObject("Rig");
      door = &s.CreateObject("Door", rig);
      receiver = &rig.AddComponent<EventReceiver>();
      animation = &rig.AddComponent<Animation>();
      for (auto& clip : clips) animation->AddClip(clip);
    });
    return *animation;
  }
  // Reads the rig's own transform, which is what SlideClip animates when its path is left empty.
  float X() const { return animation->transform().localPosition().x; }

  Animation* animation = nullptr;
  EventReceiver* receiver = nullptr;
  GameObject* door = nullptr;
};

TEST_F(AnimationTest, PlayKeepsAPlayingClipGoingAndStopsTheOthers) {
  Animation& anim = Rig({SlideClip("Open", 1), SlideClip("Close", 1)});
  anim.Play("Open");
  engine->RunFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  anim.Play("Open");
  engine->Frame();
  // 30 frames plus one gives 31/60; a restart would give 1/60.
  EXPECT_NEAR(X(), 31.0f / 60, 1e-4f) << "playing it again must not restart it";

  anim.Play("Close");
  EXPECT_FALSE(anim.IsPlaying("Open"));
  EXPECT_TRUE(anim.IsPlaying("Close"));
  engine->Frame();
  EXPECT_NEAR(X(), 1.0f / 60, 1e-4f) << "a stopped clip starts from its beginning";

  anim.Stop();
  EXPECT_FALSE(anim.isPlaying());
  anim.Play("Close");
  engine->Frame();
  EXPECT_NEAR(X(), 1.0f / 60, 1e-4f);
}

TEST_F(AnimationTest, ClipLengthSpeedAndWrapModeDecideHowLongItPlays) {
  Animation& anim = Rig({SlideClip("Fade", 1), SlideClip("Walk", 1, WrapMode::Loop),
                         SlideClip("Hold", 1, WrapMode::ClampForever)});
  EXPECT_FLOAT_EQ(anim.GetClip("Fade")->length(), 1.0f);
  EXPECT_EQ(anim.GetClip("Missing"), nullptr);

  // At speed 2 each frame advances the clip by 2/60 s: frame 29 reaches 0.967 and still plays,
  // frame 30 reaches 1.0 and ends it.
  anim["Fade"].speed = 2;
  anim.Play("Fade");
  engine->RunFrames(29);
  EXPECT_TRUE(anim.IsPlaying("Fade"));
  engine->Frame();
  EXPECT_FALSE(anim.IsPlaying("Fade")) << "a 1 s clip at speed 2 ends after 0.5 s";
  EXPECT_FLOAT_EQ(X(), 1.0f) << "the end pose stays";

  anim.Play("Walk");
  // 90 frames are 1.5 s, which the loop wraps to 0.5.
  engine->RunFrames(90);
  EXPECT_TRUE(anim.IsPlaying("Walk"));
  EXPECT_NEAR(X(), 0.5f, 1e-3f);

  anim.Play("Hold");
  // Twice the clip's length has passed, yet a ClampForever clip still counts as playing and holds
  // x at 1.
  engine->RunFrames(120);
  EXPECT_TRUE(anim.IsPlaying("Hold"));
  EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(AnimationTest, GameTimeStandsStillAtTimeScaleZeroUnlessUnscaled) {
  Animation& anim = Rig({SlideClip("Pop", 1)});
  anim.Play("Pop");
  Time::SetTimeScale(0);
  engine->RunFrames(30);
  EXPECT_EQ(X(), 0.0f);
  // The 30 frames spent at time scale zero are not caught up: only the next 30 count, giving 0.5
  // and not 1.0.
  anim.unscaledTime = true;
  engine->RunFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, CurvesDriveChildPropertiesAtTheirTimes) {
  auto clip = std::make_shared<AnimationClip>("Swing");
  clip->SetCurve("Door", AnimatedProperty::LocalEulerY, AnimationCurve::Linear(0, 0, 1, 90));
  clip->SetCurve("Door", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 1, 1, 3));
  // The door is active until 0.75 s. The checks fall on either side: 30 frames are 0.5 s, 50
  // frames are 0.83 s.
  clip->SetCurve("Door", AnimatedProperty::Active, AnimationCurve::Steps({{0, 1}, {0.75f, 0}}));
  // Starts outside the curve's range of 0 to 1, so a setter that never ran would show.
  float alpha = -1;
  clip->SetCustomCurve("", [&](GameObject&, float v) { alpha = v; }, AnimationCurve::Linear(0, 1, 1, 0));
  Animation& anim = Rig({clip});
  door->transform().SetLocalEulerAngles({10, 0, 0});

  anim.Play("Swing");
  engine->RunFrames(30);
  Vector3 euler = door->transform().localEulerAngles();
  EXPECT_NEAR(euler.x, 10, 1e-3f) << "a component the clip does not animate keeps its value";
  EXPECT_NEAR(euler.y, 45, 1e-3f);
  EXPECT_NEAR(door->transform().localScale().y, 2, 1e-4f);
  EXPECT_NEAR(alpha, 0.5f, 1e-4f);
  EXPECT_TRUE(door->activeSelf());
  engine->RunFrames(20);
  EXPECT_FALSE(door->activeSelf());
}

TEST_F(AnimationTest, MissingTargetsAndClipsAreReportedOnceAndSkipped) {
  Animation& anim = Rig({SlideClip("Ghost", 1, WrapMode::Loop, "Nowhere")});
  anim.Play("Ghost");
  engine->RunFrames(5);
  EXPECT_EQ(CountLogged("clip 'Ghost' animates 'Nowhere', which 'Rig' does not have"), 1);
  EXPECT_FALSE(anim.Play("Unknown"));
  EXPECT_TRUE(Logged("Animation on 'Rig' has no clip 'Unknown' to play"));
  anim["Unknown"].speed = 2;  // logged, harmless
  EXPECT_TRUE(anim.IsPlaying("Ghost"));
}

TEST_F(AnimationTest, EventsFireOncePerPassWithTheirArgument) {
  auto once = SlideClip("Hit", 1);
  // The events sit at the start, the middle and the exact end; 70 frames run past the end at frame
  // 60, so the last one must fire too.
  for (auto [time, arg] : {std::pair{0.0f, 0}, {0.5f, 5}, {1.0f, 10}}) once->AddEvent(time, "Mark", arg);
  auto loop = SlideClip("Walk", 1, WrapMode::Loop);
  loop->AddEvent(0.0f, "Mark", 0);
  loop->AddEvent(0.5f, "Mark", 5);
  loop->AddEvent(0.25f, "Nobody");
  Animation& anim = Rig({once, loop});

  anim.Play("Hit");
  engine->RunFrames(70);
  EXPECT_EQ(receiver->received, (std::vector<int>{0, 5, 10}));

  receiver->received.clear();
  anim.Play("Walk");
  engine->RunFrames(170);  // 2.83 s: three starts and three middles
  EXPECT_EQ(receiver->received, (std::vector<int>{0, 5, 0, 5, 0, 5}));
  EXPECT_EQ(CountLogged("animation event 'Nobody' of clip 'Walk' on 'Rig' has no receiver"), 1);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipWhenShown) {
  Animation* anim = nullptr;
  LoadScene("Auto", [&](Scene& s) {
    GameObject& overlay = s.CreateObject("Overlay");
    anim = &overlay.AddComponent<Animation>();
    anim->clip = SlideClip("Fade", 1);
    overlay.SetActive(false);
  });
  EXPECT_FALSE(anim->isPlaying());
  // Showing the object starts the clip at once, with no frame in between. The clip was only
  // assigned to the field, never added, and still counts as one.
  anim->gameObject().SetActive(true);
  EXPECT_TRUE(anim->IsPlaying("Fade"));
  EXPECT_EQ(anim->GetClipCount(), 1);
}

}  // namespace
