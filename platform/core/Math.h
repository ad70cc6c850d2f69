#pragma once
// Math types with the conventions the game assumes: Y up, Z forward, X right (left-handed),
// angles in degrees at the API, Euler angles applied Z, then X, then Y (q = qY * qX * qZ).
// glm does the arithmetic; these types add the named operations game code uses.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace platform {

struct Vector2 : glm::vec2 {
  using glm::vec2::vec2;
  Vector2() : glm::vec2(0.0f) {}
  Vector2(const glm::vec2& v) : glm::vec2(v) {}

  float magnitude() const { return glm::length(glm::vec2(*this)); }
  float sqrMagnitude() const { return glm::dot(glm::vec2(*this), glm::vec2(*this)); }
  Vector2 normalized() const;

  static Vector2 zero() { return {0.0f, 0.0f}; }
  static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a - b).magnitude(); }
};

struct Vector3 : glm::vec3 {
  using glm::vec3::vec3;
  Vector3() : glm::vec3(0.0f) {}
  Vector3(const glm::vec3& v) : glm::vec3(v) {}

  float magnitude() const { return glm::length(glm::vec3(*this)); }
  float sqrMagnitude() const { return glm::dot(glm::vec3(*this), glm::vec3(*this)); }
  // Zero for vectors too short to have a direction.
  Vector3 normalized() const;

  static Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

  static float Dot(const Vector3& a, const Vector3& b) { return glm::dot(glm::vec3(a), glm::vec3(b)); }
  static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(glm::vec3(a), glm::vec3(b)); }
  static float Distance(const Vector3& a, const Vector3& b) { return Vector3(a - b).magnitude(); }
  // Degrees; 0 when the product of the lengths is below 1e-15.
  static float Angle(const Vector3& from, const Vector3& to);
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
};

struct Quaternion : glm::quat {
  using glm::quat::quat;
  Quaternion() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f) {}
  Quaternion(const glm::quat& q) : glm::quat(q) {}

  static Quaternion identity() { return {}; }
  // Rotation by Euler angles in degrees: Z first, then X, then Y.
  static Quaternion Euler(const Vector3& degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
  // Identity for a zero forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  static float Dot(const Quaternion& a, const Quaternion& b);
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Moves `from` towards `to` by at most maxDegrees along the shortest arc, never past `to`.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Inverse(const Quaternion& q) { return glm::inverse(glm::quat(q)); }

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;

  Quaternion operator*(const Quaternion& o) const { return glm::quat(*this) * glm::quat(o); }
  Vector3 operator*(const Vector3& v) const { return glm::quat(*this) * glm::vec3(v); }
};

struct Color {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
  bool operator==(const Color&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(const Vector2& p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

namespace Mathf {
constexpr float PI = 3.14159265358979323846f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Epsilon = 1.17549435e-38f;
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Like Lerp, for angles in degrees, along the shortest way.
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);
// Euler-style angle in [0, 360).
float Repeat360(float degrees);
}  // namespace Mathf

// "x y z" for logs and snapshots.
std::string ToString(const Vector3& v);

}  // namespace platform
