#pragma once
// Shorthands for the model builders: sizes in metres instead of unit-primitive scales.
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Models.h"

namespace platform::Models::parts {

inline GameObject& Box(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& size,
                       const Material& m, const Vector3& euler = Vector3::zero()) {
  return Part(parent, name, PrimitiveType::Box, centre, size, m, euler);
}
inline GameObject& Ball(GameObject& parent, const std::string& name, const Vector3& centre, const Vector3& diameters,
                        const Material& m, const Vector3& euler = Vector3::zero()) {
  return Part(parent, name, PrimitiveType::Sphere, centre, diameters, m, euler);
}
// Upright by default; `euler` turns it (90 about Z lies it along X, 90 about X along Z).
inline GameObject& Rod(GameObject& parent, const std::string& name, const Vector3& centre, float radius, float length,
                       const Material& m, const Vector3& euler = Vector3::zero()) {
  return Part(parent, name, PrimitiveType::Cylinder, centre, {radius * 2, length * 0.5f, radius * 2}, m, euler);
}
inline GameObject& Pill(GameObject& parent, const std::string& name, const Vector3& centre, float radius, float length,
                        const Material& m, const Vector3& euler = Vector3::zero()) {
  return Part(parent, name, PrimitiveType::Capsule, centre, {radius * 2, length * 0.5f, radius * 2}, m, euler);
}

// A square bar of `thickness` from `from` to `to` (parent space): legs that meet what they hold.
inline GameObject& Strut(GameObject& parent, const std::string& name, const Vector3& from, const Vector3& to,
                         float thickness, const Material& m) {
  Vector3 along = to - from;
  float length = along.magnitude();
  GameObject& bar = Box(parent, name, (from + to) * 0.5f, {thickness, thickness, length}, m);
  Vector3 up = std::abs(along.y) > 0.99f * length ? Vector3::forward() : Vector3::up();
  bar.transform().SetLocalRotation(Quaternion::LookRotation(along, up));
  return bar;
}

}  // namespace platform::Models::parts
