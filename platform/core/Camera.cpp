/*
 * Tracks the enabled cameras and converts between screen pixels, world points and render matrices.
 * OnEnable and OnDisable keep the shared list that main() searches. Both point conversions use the
 * same half-angle tangent and aspect ratio as projectionMatrix, so a change to one must reach the
 * others or picking drifts from the picture.
 */
#include "platform/core/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
// Cameras shown now, in the order they were shown; asked for every frame by the renderer.
std::vector<Camera*>& liveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { liveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(liveCameras(), this); }

Camera* Camera::main() {
  for (Camera* c : liveCameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::aspect() const {
  int h = Screen::height();
  return h > 0 ? float(Screen::width()) / float(h) : 16.0f / 9.0f;
}

// At 1280x720 and 60 degrees, the point (1280, 360) gives ndc (1, 0) and a local direction of
// about (1.03, 0, 1) before normalizing.
Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
  float w = float(Screen::width()), h = float(Screen::height());
  float ndcX = w > 0 ? 2.0f * screenPoint.x / w - 1.0f : 0.0f;
  float ndcY = h > 0 ? 2.0f * screenPoint.y / h - 1.0f : 0.0f;
  float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  Vector3 local(ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f);
  Vector3 direction = (transform().rotation() * local).normalized();
  return {transform().position() + direction * nearClipPlane, direction};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
  Vector3 local = Quaternion::Inverse(transform().rotation()) * Vector3(worldPoint - transform().position());
  float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  // Avoids dividing by zero for a point level with the camera. Behind it, the negative z mirrors x
  // and y, so check the returned depth before using them.
  float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
  float ndcX = local.x / (z * tanHalf * aspect());
  float ndcY = local.y / (z * tanHalf);
  return {(ndcX + 1.0f) * 0.5f * float(Screen::width()), (ndcY + 1.0f) * 0.5f * float(Screen::height()), local.z};
}

glm::mat4 Camera::viewMatrix() const {
  // Our cameras look along +Z; OpenGL's look along -Z.
  glm::mat4 world = glm::translate(glm::mat4(1.0f), glm::vec3(transform().position())) *
                    glm::mat4_cast(glm::quat(transform().rotation()));
  // The flip follows the inverse: a point 5 units ahead has z = 5 in camera space and ends at -5.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

}  // namespace platform
