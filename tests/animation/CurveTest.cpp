/*
 * Evaluates float and quaternion curves at chosen times and compares the values with ones worked
 * out by hand. No engine or scene is involved; each test builds its curves and calls Evaluate
 * directly. Times before the first key and after the last are included, where a curve holds its
 * end value.
 */
#include <cmath>

#include "platform/animation/AnimationCurve.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

TEST(CurveTest, CurvesGiveTheirValuesBetweenAndBeyondTheKeys) {
  AnimationCurve linear = AnimationCurve::Linear({{0, 0}, {1, 10}, {3, 0}});
  // At t=0.2 a tenth of the way is done, and 3*0.01 - 2*0.001 = 0.028 of 100 gives 2.8.
  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 2, 100);
  // A key's value applies from its own time on, so 0.5 already gives 0.
  AnimationCurve steps = AnimationCurve::Steps({{0, 1}, {0.5f, 0}, {1, 1}});
  struct Case { const AnimationCurve* curve; float time, value; };
  for (Case c : {Case{&linear, -1, 0}, {&linear, 0.25f, 2.5f}, {&linear, 1, 10}, {&linear, 2, 5}, {&linear, 9, 0},
                 {&smooth, 1, 50}, {&smooth, 0.2f, 2.8f}, {&smooth, 1.8f, 97.2f}, {&smooth, 3, 100},
                 {&steps, 0.49f, 1}, {&steps, 0.5f, 0}, {&steps, 0.99f, 0}, {&steps, 1, 1}}) {
    EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-3f) << "t=" << c.time;
  }
  // A curve without keys gives 0.
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
}

TEST(CurveTest, SmoothCurveEasesAtTheEndsAndRisesSteadilyThroughInnerKeys) {
  // The slope is 0 at both ends and 1 at the inner key. Halfway to it that gives 0.5 - 0.125 =
  // 0.375.
  AnimationCurve curve = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 2}});
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.375f, 1e-5f);  // slow start
  EXPECT_NEAR(curve.Evaluate(1.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(1.5f), 1.625f, 1e-5f);  // slow finish
  float previous = -1.0f;
  for (int i = 0; i <= 40; ++i) {
    float v = curve.Evaluate(i * 0.05f);
    EXPECT_GE(v, previous) << "t=" << i * 0.05f;
    previous = v;
  }
}

TEST(CurveTest, QuaternionCurveTurnsTheShortWay) {
  // The keys lie 20 degrees apart across zero, so the midpoint is 0; the long way round would pass
  // through 180.
  QuaternionCurve curve({{0, Quaternion::Euler(0, 350, 0)}, {1, Quaternion::Euler(0, 10, 0)}});
  EXPECT_NEAR(Quaternion::Angle(curve.Evaluate(0.5f), Quaternion::identity()), 0.0f, 0.05f);
  EXPECT_NEAR(Quaternion::Angle(curve.Evaluate(2), Quaternion::Euler(0, 10, 0)), 0.0f, 0.05f);
}

}  // namespace
