#pragma once
// Timed moves and turns of a transform, run in scaled game time after Update, so they stand still
// while the game is paused. A tween ends in the frame in which its duration has passed since the
// frame that started it: the target takes the end value and the completion callback runs. A tween
// whose target is destroyed ends quietly, without its callback.
//
//   Tween::LocalMove(body, Vector3(x, body.localPosition().y, z), 1.0f);
//   Tween::LocalRotate(body, guide.eulerAngles(), 1.0f).OnComplete([this] { guide = nullptr; });
//   Tween::Rotate(body, guide.eulerAngles(), 1.0f).SetEase(Ease::Linear);
#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace platform {

class Transform;

// A handle on a tween; calls on a finished or killed tween do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}

  TweenHandle& SetEase(Ease ease);  // Ease::OutQuad unless set
  TweenHandle& OnComplete(std::function<void()> callback);
  // Stops the tween where it is, without its callback.
  void Kill();
  bool IsActive() const;
  uint64_t id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

namespace Tween {
TweenHandle LocalMove(Transform& target, const Vector3& to, float seconds);
TweenHandle Move(Transform& target, const Vector3& to, float seconds);
// Turns to the rotation of `eulerDegrees` along the shortest way (local or world).
TweenHandle LocalRotate(Transform& target, const Vector3& eulerDegrees, float seconds);
TweenHandle Rotate(Transform& target, const Vector3& eulerDegrees, float seconds);
// Kills every tween of `target`; returns how many there were.
int Kill(Transform& target);
}  // namespace Tween

}  // namespace platform
