/*
 * Implements the vector, quaternion and scalar operations on top of glm, mostly by guarding inputs
 * for which the plain formula would divide by zero or yield NaN. Directions go through
 * normalized(), whose zero result the rotation builders test to fall back to identity.
 * RotateTowards is built on Angle and Slerp, and the angle helpers share one convention of degrees
 * with explicit wrapping.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace platform {

Vector2 Vector2::normalized() const {
  float len = magnitude();
  return len > 1e-5f ? Vector2(*this / len) : Vector2::zero();
}

Vector3 Vector3::normalized() const {
  float len = magnitude();
  return len > 1e-5f ? Vector3(*this / len) : Vector3::zero();
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  // Doubles keep the product of two squared lengths from overflowing or vanishing as it could in
  // float.
  double lengths = std::sqrt(double(from.sqrMagnitude()) * double(to.sqrMagnitude()));
  if (lengths < 1e-15) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  double cosine = std::clamp(double(Dot(from, to)) / lengths, -1.0, 1.0);
  return float(std::acos(cosine) * 180.0 / M_PI);
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 delta = target - current;
  float distance = delta.magnitude();
  // Returning the target itself avoids overshoot and a division by zero. A negative maxDelta moves
  // away from the target.
  if (distance <= maxDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDelta;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float sqr = normal.sqrMagnitude();
  if (sqr < Mathf::Epsilon) return v;
  // Dividing by the squared length means the normal need not be unit length.
  return v - normal * (Dot(v, normal) / sqr);
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
  glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  return glm::angleAxis(glm::radians(degrees), glm::vec3(n));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  // The operand order sets the handedness: up (0,1,0) crossed with forward (0,0,1) gives right
  // (1,0,0).
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r.sqrMagnitude() == 0.0f) {
    // Forward parallel to up: pick any right axis perpendicular to forward.
    r = Vector3::Cross(std::abs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
  }
  Vector3 u = Vector3::Cross(f, r);
  glm::mat3 basis{glm::vec3(r), glm::vec3(u), glm::vec3(f)};  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(basis));
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
  return glm::dot(glm::quat(a), glm::quat(b));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is ignored.
  float dot = std::min(std::abs(Dot(a, b)), 1.0f);
  // Rotations this close count as equal.
  if (dot > 1.0f - 1e-6f) return 0.0f;
  // The dot product is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
  return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  glm::quat qb = b;
  if (Dot(a, b) < 0.0f) qb = -qb;  // shortest way
  return glm::normalize(glm::slerp(glm::quat(a), qb, t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. Slerp clamps a negative t to 0, so a
  // negative limit leaves the rotation at `from`.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
  // R = Ry * Rx * Rz: m[1][2] = -sin(x); m[0][2] = cos x sin y; m[2][2] = cos x cos y;
  // m[1][0] = cos x sin z; m[1][1] = cos x cos z (row, column).
  glm::mat3 m = glm::mat3_cast(glm::normalize(glm::quat(*this)));
  // glm indexes matrices by column first; this lets the formulas read as row, column.
  auto at = [&](int row, int col) { return m[col][row]; };
  float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    // cos x is positive here because asin stays within 90 degrees either way, so it cancels out of
    // both atan2 calls.
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: yaw and roll share one axis; keep roll at 0.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  return {Mathf::Repeat360(x * Mathf::Rad2Deg), Mathf::Repeat360(y * Mathf::Rad2Deg),
          Mathf::Repeat360(z * Mathf::Rad2Deg)};
}

namespace Mathf {
// If min exceeds max, min is returned.
float Clamp(float value, float min, float max) { return std::max(min, std::min(max, value)); }
int Clamp(int value, int min, int max) { return std::max(min, std::min(max, value)); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// From 350 to 10 the raw difference is -340, which wraps to 20. Exactly -180 becomes 180.
float DeltaAngle(float current, float target) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  return delta;
}
// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, about 0.001 at 1000. The tiny floor lets two zeros
  // pass the strict comparison, but 1e-7 still differs from 0.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}
float Repeat360(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // -0.00001 wraps to 360 in float; keep the range half-open.
  if (r >= 360.0f) r = 0.0f;
  return r;
}
}  // namespace Mathf

// The g format keeps six significant digits, so the text does not restore the exact floats.
std::string ToString(const Vector3& v) { return fmt::format("{:g} {:g} {:g}", v.x, v.y, v.z); }

}  // namespace platform
