/*
 * Turns the positions of the baby and the task's target into directions relative to the player's
 * view. Both components use Bearing: the monitor words it as a side, the arrow turns by it.
 */
#include "care/BabyMonitor.h"

#include <cmath>

#include <fmt/format.h>

#include "night/Night.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

namespace {
// Angle of the target left (-) or right (+) of where the view looks, in degrees.
float Bearing(const Transform& view, const Vector3& target) {
  Vector3 to = target - view.position();
  Vector3 forward = view.forward();
  // Taking x before z makes +z 0 degrees and +x 90; height is ignored. DeltaAngle then wraps the
  // difference, so a view at 170 and a target at -170 give 20, not -340.
  float targetYaw = std::atan2(to.x, to.z);
  float viewYaw = std::atan2(forward.x, forward.z);
  return Mathf::DeltaAngle(viewYaw * Mathf::Rad2Deg, targetYaw * Mathf::Rad2Deg);
}
}  // namespace

void BabyMonitor::Update() {
  Text* text = readout.Get();
  GameObject* b = baby.Get();
  if (!text || !view) return;
  if (!b || !b->activeInHierarchy()) {
    text->text = "Baby monitor: no signal";
    return;
  }
  float distance = Vector3::Distance(b->transform().position(), view->position());
  float bearing = Bearing(*view, b->transform().position());
  // Exactly 30 degrees already counts as a side.
  const char* side = std::abs(bearing) < 30 ? "ahead" : bearing < 0 ? "to the left" : "to the right";
  text->text = fmt::format("Baby monitor: {:.0f} m, {}", distance, side);
}

void PointTowards::LateUpdate() {
  GameObject* t = target.Get();
  // Looked up again each frame, so the arrow follows a change of task.
  if (Night* c = controller.Get())
    if (const Tasks* task = c->CurrentTask(); task && task->glow) t = task->glow.Get();
  if (!t || !view || !arrow) return;
  // The arrow's up points at the target: 0 degrees is straight ahead.
  arrow->transform().SetLocalEulerAngles({0, 0, -Bearing(*view, t->transform().position())});
}

}  // namespace game
