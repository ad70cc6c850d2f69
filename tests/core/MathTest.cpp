/*
 * Checks the vector, quaternion and angle helpers against values that can be worked out by hand.
 * Rotations are compared by their angles or by where they send a direction, not by their
 * components, since a quaternion and its negative describe the same rotation. Results that go
 * through trigonometry get a small tolerance, while cutoffs and clamps must give their value
 * exactly.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

using namespace platform;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(MathTest, EulerAnglesReadBackInTheirRange) {
  struct Case {
    // Angles read back from 0 up to 360, so -10 becomes 350 and 370 becomes 10. Pitch stays below
    // 90 here, as beyond it the same rotation reads back as a different triple.
    Vector3 in, out;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},       {{30, 45, 60}, {30, 45, 60}},     {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},   {{10, 370, 5}, {10, 10, 5}},      {{80, 200, 300}, {80, 200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.in));
    ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out);
  }
}

TEST(MathTest, EulerAppliesZThenXThenY) {
  // Yaw 90 turns forward to the right; pitch 90 (positive X) looks down.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  // Z then X then Y: roll about forward does not move forward; yaw last turns the pitched view.
  ExpectNear(Quaternion::Euler(45, 90, 30) * Vector3::forward(),
             Quaternion::Euler(0, 90, 0) * (Quaternion::Euler(45, 0, 0) * (Quaternion::Euler(0, 0, 30) * Vector3::forward())));
}

TEST(MathTest, LookRotationPointsForwardAndKeepsUp) {
  // The input has length 1.41, so this also shows that the direction need not be normalized first.
  Quaternion q = Quaternion::LookRotation({1, 0, 1});
  ExpectNear(q * Vector3::forward(), Vector3(1, 0, 1).normalized());
  ExpectNear(q * Vector3::up(), Vector3::up());
  EXPECT_NEAR(q.eulerAngles().y, 45.0f, 1e-3f);
  // A zero vector gives no direction to look in; the result is no rotation at all.
  ExpectNear(Quaternion::LookRotation(Vector3::zero()).eulerAngles(), Vector3::zero());
}

TEST(MathTest, AnglesAndRotateTowards) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 100, 0)), 90.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.00001f, 0)), 0.0f)
      << "rotations with |dot| > 0.999999 count as equal";
  Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30);
  EXPECT_NEAR(step.eulerAngles().y, 30.0f, 1e-3f);
  // The target is 20 degrees away and the step allows 30, so the turn ends at 20.
  Quaternion done = Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 20, 0), 30);
  EXPECT_NEAR(done.eulerAngles().y, 20.0f, 1e-3f) << "never past the target";
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), {0, 0, 1}), 0.0f);
  // The vectors are perpendicular, but 1e-8 times 1e-8 is 1e-16, under the limit, so the angle is
  // given as 0.
  EXPECT_EQ(Vector3::Angle({1e-8f, 0, 0}, {0, 1e-8f, 0}), 0.0f) << "lengths' product below 1e-15";
}

TEST(MathTest, ClampAndRepeat) {
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  // Adding 360 to so small a negative number rounds to 360 itself, as floats there lie about 3e-5
  // apart. The result must wrap to 0, because 360 is outside the range.
  EXPECT_EQ(Mathf::Repeat360(-0.0000001f), 0.0f);
  // The short way from 350 to 10 crosses zero: 10 - 350 = -340, and adding 360 gives 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
}

}  // namespace
