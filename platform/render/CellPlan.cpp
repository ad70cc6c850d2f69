/*
 * Finds the box cell holding a point or a whole sphere by scanning the cells in order, and
 * registers the plan with the render world while enabled.
 */
#include "platform/render/CellPlan.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderWorld.h"

namespace platform {

int CellPlan::CellAt(const Vector3& p) const {
  for (size_t i = 0; i < cells.size(); ++i) {
    const RenderCell& c = cells[i];
    // Edges count as inside, so a point on a face shared by two cells goes to the one listed
    // first.
    if (p.x >= c.min.x && p.x <= c.max.x && p.y >= c.min.y && p.y <= c.max.y && p.z >= c.min.z && p.z <= c.max.z)
      return int(i);
  }
  return -1;
}

int CellPlan::CellHolding(const Vector3& centre, float radius) const {
  for (size_t i = 0; i < cells.size(); ++i) {
    const RenderCell& c = cells[i];
    if (centre.x - radius >= c.min.x && centre.x + radius <= c.max.x && centre.y - radius >= c.min.y &&
        centre.y + radius <= c.max.y && centre.z - radius >= c.min.z && centre.z + radius <= c.max.z)
      return int(i);
  }
  return -1;
}

void CellPlan::OnEnable() { RenderWorld::Of(Engine::Current()).SetCellPlan(this); }
void CellPlan::OnDisable() {
  RenderWorld& world = RenderWorld::Of(Engine::Current());
  // Another plan may have taken over since; that one must stay.
  if (world.cellPlan() == this) world.SetCellPlan(nullptr);
}

}  // namespace platform
