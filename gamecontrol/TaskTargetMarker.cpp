/*
 * Keeps a breathing ring round the current task's glow object. Late in each frame it asks Target
 * for that object, projects its position through the main camera, and places and sizes the ring on
 * its canvas. The ring is hidden when the target, camera or canvas is missing.
 */
#include "gamecontrol/TaskTargetMarker.h"

#include <algorithm>
#include <cmath>

#include "gamecontrol/GameControll.h"
#include "common/PrefKeys.h"
#include "platform/core/Camera.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using namespace platform;

const GameObject* TaskTargetMarker::Target() const {
  if (PlayerPrefs::GetInt(keys::kTargetOutline, 1) == 0) return nullptr;
  const GameControll* c = controller.Get();
  const Tasks* task = c ? c->CurrentTask() : nullptr;
  const GameObject* glow = task ? task->glow.Get() : nullptr;
  return glow && glow->activeInHierarchy() ? glow : nullptr;
}

void TaskTargetMarker::LateUpdate() {
  Image* shape = ring.Get();
  if (!shape) return;
  time_ += Time::deltaTime();
  const GameObject* target = Target();
  const Camera* view = Camera::main();
  const Canvas* canvas = shape->canvas();
  Vector3 onScreen = target && view ? view->WorldToScreenPoint(target->transform().position()) : Vector3{};
  // The depth test is needed because a point behind the camera can still give x and y values that
  // look valid.
  const bool shown = target && view && canvas && onScreen.z > view->nearClipPlane;
  shape->gameObject().SetActive(shown);
  if (!shown) return;
  // Nearer targets get a larger ring; the breath is the glow's own period, a calm swell.
  const float breath = 1.0f + 0.12f * std::sin(time_ * 6.2831853f / kGlowPeriod);
  // At depth 2 the side is 260 / 2 = 130; at depth 10 it would be 26 and is raised to 56. The
  // breath multiplies after the clamp, so the ring can pass either limit by 12 percent.
  const float side = std::clamp(260.0f / std::max(onScreen.z, 0.5f), 56.0f, 200.0f) * breath;
  RectTransform& rect = shape->rectTransform();
  rect.sizeDelta = {side, side};
  // Dividing by the canvas scale turns screen pixels into canvas units: x 960 at scale 2 becomes
  // 480.
  rect.anchoredPosition = Vector2{onScreen.x, onScreen.y} / canvas->scaleFactor();
}

}  // namespace game
