#pragma once
// Which rooms the camera sees: the one it stands in, and through each open doorway in view the
// room beyond, the view narrowed to that doorway's rectangle on screen at every step.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Math.h"

namespace platform {
class CellPlan;
}

namespace platform::window {

struct CellView {
  bool everything = true;  // no plan, or the eye outside every cell
  std::vector<char> seen;  // per cell
  // A cell of -1 (in no cell, or spanning two) is always seen.
  bool Sees(int cell) const { return everything || cell < 0 || seen[size_t(cell)]; }
};

CellView SeenCells(const CellPlan* plan, const Vector3& eye, const glm::mat4& viewProjection);

}  // namespace platform::window
