#pragma once
// Shorthands for the model builders: sizes in metres instead of unit-primitive scales.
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

}  // namespace platform::Models::parts
