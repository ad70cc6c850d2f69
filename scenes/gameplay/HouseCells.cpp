/*
 * Describes the house to the renderer as one box per room and one portal per doorway, all of them
 * leading from the hall. Each portal asks its door's leaf whether it stands open, so the shell and
 * its doors must be built before AddRenderCells runs.
 */
#include "scenes/gameplay/HouseCells.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/CellPlan.h"
#include "scenes/gameplay/HousePlan.h"

namespace scenes::house {

using namespace platform;

namespace {
// A leaf turned less than this lies in its frame: nothing shows past it.
constexpr float kShutDegrees = 0.5f;

// These values index plan.cells, so the list in AddRenderCells must keep this order.
enum CellIndex { kKitchenCell, kNurseryCell, kLivingCell, kBedroomCell, kHallCell, kClosetCell };

RenderCell CellOf(const Room& room) {
  // The half metre below and above takes in the floor and ceiling slabs, which reach from -0.1 to
  // 2.7.
  return {room.name, {room.minX, -0.5f, room.minZ}, {room.maxX, kCeiling + 0.5f, room.maxZ}};
}

// A doorway in a wall along X (at z) or along Z (at x), centred on `along`.
std::array<Vector3, 4> Doorway(bool wallAlongX, float wall, float along) {
  const float h = kDoorWidth * 0.5f;
  auto at = [&](float offset, float y) {
    return wallAlongX ? Vector3(along + offset, y, wall) : Vector3(wall, y, along + offset);
  };
  return {at(-h, 0), at(h, 0), at(h, kDoorHeight), at(-h, kDoorHeight)};
}

RenderPortal Portal(int a, int b, std::array<Vector3, 4> corners, const Shell& shell, const std::string& door) {
  RenderPortal portal{a, b, corners, {}};
  auto found = shell.doors.find(door);
  Transform* leaf = found != shell.doors.end() && found->second ? found->second->transform().Find("Leaf") : nullptr;
  if (!leaf) return portal;  // no door: an open doorway
  Ref<Transform> hinge(*leaf);
  // The angle is measured from zero local rotation, so a swing either way counts as open. The
  // hinge is captured as a Ref: should the leaf be gone, the doorway counts as open and nothing
  // behind it is wrongly hidden.
  portal.open = [hinge] { return !hinge || Quaternion::Angle(hinge->localRotation(), Quaternion::identity()) > kShutDegrees; };
  return portal;
}
}  // namespace

void AddRenderCells(Scene& scene, const Shell& shell) {
  CellPlan& plan = scene.CreateObject("RenderCells").AddComponent<CellPlan>();
  plan.cells = {CellOf(kKitchen), CellOf(kNursery), CellOf(kLiving), CellOf(kBedroom), CellOf(kHall), CellOf(kCloset)};
  plan.portals = {
      Portal(kHallCell, kKitchenCell, Doorway(true, 1, kKitchenDoorX), shell, "KitchenDoor"),
      Portal(kHallCell, kNurseryCell, Doorway(true, 1, kNurseryDoorX), shell, "NurseryDoor"),
      Portal(kHallCell, kLivingCell, Doorway(true, -1, kLivingDoorX), shell, "LivingDoor"),
      Portal(kHallCell, kBedroomCell, Doorway(true, -1, kBedroomDoorX), shell, "BedroomDoor"),
      Portal(kHallCell, kClosetCell, Doorway(false, 6, kClosetDoorZ), shell, "ClosetDoor"),
  };
}

}  // namespace scenes::house
