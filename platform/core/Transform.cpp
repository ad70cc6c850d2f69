/*
 * Stores only local position, rotation and scale, and derives world values on each call by walking
 * up the parents. World setters convert into the parent's space and end in the local setters,
 * which stamp the change. SetParent relinks a transform, keeps root lists and object ownership in
 * step with the new place, and refreshes the active state last.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
// Shared by all transforms, so a later change anywhere has a higher stamp than an earlier one.
uint64_t nextStamp = 1;
}  // namespace

Transform::Transform() { stamp_ = nextStamp++; }

Transform::~Transform() {
  // Clears the back pointers so that no child is left pointing at a destroyed parent.
  for (Transform* child : children_) child->parent_ = nullptr;
  children_.clear();
  DetachFromParent();
}

void Transform::Touch() { stamp_ = nextStamp++; }

// Takes the highest stamp on the way up, so moving an ancestor shows in its descendants without
// writing to them: own 5, parent 9, grandparent 7 gives 9.
uint64_t Transform::changeStamp() const {
  uint64_t stamp = stamp_;
  for (Transform* p = parent_; p; p = p->parent_) stamp = std::max(stamp, p->stamp_);
  return stamp;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalized on every set, so rounding errors of repeated turns do not build up.
  localRotation_ = glm::normalize(glm::quat(q));
  Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Touch();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? Quaternion(parent_->rotation() * localRotation_) : localRotation_;
}

// Multiplies the scales per axis and ignores rotations between the levels. Under a parent scaled
// (2, 1, 1), an unscaled child turned 90 degrees about z still reports (2, 1, 1).
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3(parent_->lossyScale() * glm::vec3(localScale_)) : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

// A turn multiplied on the right acts about the object's own axes, one on the left about the
// world's.
void Transform::Rotate(const Vector3& degrees, Space space) {
  Quaternion turn = Quaternion::Euler(degrees);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

// A Self delta is rotated but not scaled: (0, 0, 1) moves one world unit whatever the object's
// scale.
void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 direction = target - position();
  // A target closer than a millionth of a unit gives no usable direction, so the rotation stays.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 local = rotation() * Vector3(lossyScale() * glm::vec3(p));
  return position() + local;
}

// Undoes TransformPoint in reverse order. With position x = 1, scale 2 and no rotation, 3 maps to
// 7 there, and 7 back to (7 - 1) / 2 = 3 here. An axis with almost no scale is divided by 1, which
// keeps the result finite.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 local = Quaternion::Inverse(rotation()) * Vector3(p - position());
  Vector3 scale = lossyScale();
  auto safe = [](float v) { return std::abs(v) < 1e-12f ? 1.0f : v; };
  return {local.x / safe(scale.x), local.y / safe(scale.y), local.z / safe(scale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

// Multiplies whole matrices, so it keeps the shear that lossyScale cannot express.
glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), glm::vec3(localPosition_)) * glm::mat4_cast(glm::quat(localRotation_)) *
                    glm::scale(glm::mat4(1.0f), glm::vec3(localScale_));
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>& siblings = parent_ ? parent_->children_ : gameObject().scene().roots();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : int(it - siblings.begin());
}

// Each part matches the first direct child of that name, without trying later ones if the rest of
// the path fails there. A trailing slash asks for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->gameObject().name == part) {
        next = child;
        break;
      }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

// Also true for the transform itself, which is how SetParent refuses to make an object its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// Leaves the transform in neither a parent's list nor the root list; SetParent has to add it to
// one of them afterwards.
void Transform::DetachFromParent() {
  if (parent_) {
    EraseLastOf(parent_->children_, this);
    parent_ = nullptr;
  } else {
    gameObject().scene_->RemoveRoot(*this);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // Read before detaching, while the old parent chain still defines them.
  Vector3 worldPosition = position();
  Quaternion worldRotation = rotation();
  Vector3 worldScale = lossyScale();

  DetachFromParent();
  GameObject& self = gameObject();
  Scene& newScene = parent ? parent->gameObject().scene() : self.scene();
  if (&newScene != &self.scene()) MoveTreeToScene(self, self.scene(), newScene);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(this);
  else
    newScene.AddRoot(*this);

  // Needs the new parent_ in place, since the world setters convert through it. A world scale of 2
  // under a parent scale of 4 becomes a local 0.5.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    auto safe = [](float v) { return std::abs(v) < 1e-12f ? 1.0f : v; };
    SetLocalScale({worldScale.x / safe(parentScale.x), worldScale.y / safe(parentScale.y), worldScale.z / safe(parentScale.z)});
  }
  // Needed even if no local value was set: the new ancestors may carry older stamps.
  Touch();
  Lifecycle::RefreshActive(self);
}

void Transform::MoveTreeToScene(GameObject& object, Scene& from, Scene& to) {
  // Release finds the object by its index in the old scene, which Adopt then overwrites.
  to.Adopt(from.Release(object));
  for (Transform* child : object.transform().children()) MoveTreeToScene(child->gameObject(), from, to);
}

}  // namespace platform
