#include "platform/window/CellVisibility.h"

#include <algorithm>

#include "platform/render/CellPlan.h"

namespace platform::window {

namespace {
// Deep enough for a room seen through the hall from another room, and a bound against loops.
constexpr int kMaxDepth = 4;

struct ScreenRect {
  glm::vec2 min{-1, -1}, max{1, 1};
  bool empty() const { return min.x >= max.x || min.y >= max.y; }
  ScreenRect Clip(const ScreenRect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
};

// The doorway's rectangle on screen; empty when it is wholly behind the eye. A doorway the eye
// stands in, or that crosses the eye's plane, covers the whole screen.
ScreenRect PortalOnScreen(const RenderPortal& portal, const glm::mat4& viewProjection) {
  ScreenRect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  int behind = 0;
  for (const Vector3& c : portal.corners) {
    glm::vec4 clip = viewProjection * glm::vec4(c.x, c.y, c.z, 1);
    if (clip.w <= 0.01f) {
      ++behind;
      continue;
    }
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    rect.min = glm::min(rect.min, ndc);
    rect.max = glm::max(rect.max, ndc);
  }
  if (behind == 4) return {{1, 1}, {-1, -1}};
  if (behind > 0) return {};
  return rect;
}

void Visit(const CellPlan& plan, int cell, const ScreenRect& through, int depth, const glm::mat4& viewProjection,
           CellView& view) {
  view.seen[size_t(cell)] = 1;
  if (depth >= kMaxDepth) return;
  for (const RenderPortal& portal : plan.portals) {
    if (portal.a != cell && portal.b != cell) continue;
    int next = portal.a == cell ? portal.b : portal.a;
    if (next < 0 || next >= int(plan.cells.size())) continue;
    if (portal.open && !portal.open()) continue;
    ScreenRect narrowed = PortalOnScreen(portal, viewProjection).Clip(through);
    if (!narrowed.empty()) Visit(plan, next, narrowed, depth + 1, viewProjection, view);
  }
}
}  // namespace

CellView SeenCells(const CellPlan* plan, const Vector3& eye, const glm::mat4& viewProjection) {
  CellView view;
  if (!plan) return view;
  int start = plan->CellAt(eye);
  if (start < 0) return view;
  view.everything = false;
  view.seen.assign(plan->cells.size(), 0);
  Visit(*plan, start, ScreenRect{}, 0, viewProjection, view);
  return view;
}

}  // namespace platform::window
