#pragma once
// Position, rotation and scale of an object relative to its parent.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Scene;

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  // Turns by Euler angles about the local axes (Space::Self) or the world axes.
  void Rotate(const Vector3& degrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void Translate(const Vector3& delta, Space space = Space::Self);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  Transform* parent() const { return parent_; }
  Transform& root();
  // Keeps the world pose by default, as a scene editor does when an object is re-parented.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // A direct child by name, or a path "A/B/C" below this transform.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform& other) const;

  // Grows whenever this transform or an ancestor changes, so physics can tell when an object
  // was moved directly (a teleport).
  uint64_t changeStamp() const;

 private:
  friend class GameObject;
  friend class Scene;
  void Touch();
  void DetachFromParent();
  static void MoveTreeToScene(GameObject& object, Scene& from, Scene& to);

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t stamp_ = 0;
};

// Removes the last occurrence of `item` from a list of roots or children. Objects mostly leave
// in the reverse order they came (a tree is freed children first, a scene last root first), so
// the search from the back ends at once and nothing behind the item moves.
template <class T>
void EraseLastOf(std::vector<T*>& list, const T* item) {
  for (size_t i = list.size(); i-- > 0;)
    if (list[i] == item) {
      list.erase(list.begin() + std::ptrdiff_t(i));
      return;
    }
}

}  // namespace platform

#include "platform/core/GameObject.h"
