#pragma once
// A perspective camera looking along its object's forward (+Z). The enabled camera tagged
// "MainCamera" is the main camera; screen points are pixels from the bottom-left corner.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.05f;
  float farClipPlane = 200.0f;
  int depth = 0;              // higher draws later (on top)
  unsigned cullingMask = ~0u;  // layers it sees
  Color backgroundColor{0.02f, 0.025f, 0.04f, 1.0f};

  // The first enabled camera, shown in the loaded scenes, whose object is tagged "MainCamera".
  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

  float aspect() const;
  Ray ScreenPointToRay(const Vector3& screenPoint) const;
  // x, y in pixels; z = distance in front of the camera (negative behind it).
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
  // For renderers: OpenGL-style view and projection (right-handed clip space).
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
};

}  // namespace platform
