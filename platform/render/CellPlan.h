#pragma once
// Rooms as cells and doorways as portals, for drawing only what the camera's room and its open
// doorways show. A renderer whose bounds lie wholly inside one cell is drawn only while that cell
// is seen; anything else (walls between rooms, floors poking through doorways, things outside
// every cell) is drawn whenever it is in view. One plan per scene, on any object.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct RenderCell {
  std::string name;
  Vector3 min, max;  // world box
};

struct RenderPortal {
  int a = -1, b = -1;                 // the cells it joins
  std::array<Vector3, 4> corners{};   // the doorway's rectangle, world space
  std::function<bool()> open;         // empty: always open (an opening without a door)
};

class CellPlan : public Component {
 public:
  std::vector<RenderCell> cells;
  std::vector<RenderPortal> portals;

  // The cell holding a point, or -1 outside every cell.
  int CellAt(const Vector3& point) const;
  // The cell holding the whole sphere, or -1 when it is in none or spans two.
  int CellHolding(const Vector3& centre, float radius) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
