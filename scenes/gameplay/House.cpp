/*
 * Builds the house's fixed geometry and hands back handles to its lights and doors. BuildShell
 * makes one root object, then lays a floor and ceiling for each room, raises the walls with gaps
 * cut out, hangs the lamps and stands a door in each gap. An opening and its door meet because
 * both are placed from the same constants of the house plan, so a door is moved by changing its
 * constant. The returned maps are keyed by name, and the render cells look doors up by those keys.
 */
#include "scenes/gameplay/House.h"

#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/RenderSettings.h"
#include "scenes/gameplay/HousePlan.h"

namespace scenes::house {

using namespace platform;

namespace {

// The centre is a world coordinate, an x for a wall along X and a z for one along Z, not a
// distance from the wall's start.
struct Opening {
  float at;     // centre along the wall
  float width;
};

void Solid(GameObject& object, const Vector3& centre, const Vector3& size) {
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.center = centre;
  box.size = size;
}

// A wall from `from` to `to` with door openings cut out, each with a lintel above it.
void WallWithOpenings(Scene& scene, Transform* parent, Vector3 from, Vector3 to, std::vector<Opening> openings,
                      Color color) {
  // Walls run along one axis: the longer extent picks it, and the other coordinate comes from
  // `from` alone, so a slanted wall would be straightened.
  bool alongX = std::abs(to.x - from.x) > std::abs(to.z - from.z);
  auto at = [&](float t) {
    return alongX ? Vector3(t, 0, from.z) : Vector3(from.x, 0, t);
  };
  float start = alongX ? std::min(from.x, to.x) : std::min(from.z, to.z);
  float end = alongX ? std::max(from.x, to.x) : std::max(from.z, to.z);
  // The cursor below moves only forward, so the gaps must come in order along the wall; out of
  // order, pieces would come out reversed and be dropped.
  std::sort(openings.begin(), openings.end(), [](const Opening& a, const Opening& b) { return a.at < b.at; });
  auto segment = [&](float a, float b, float bottom, float height) {
    // Skips empty pieces, as when a gap reaches the very end of the wall.
    if (b - a < 0.01f) return;
    GameObject& wall = Models::Wall(scene, parent, at(a), at(b), height, kWallThickness, color);
    // The ends passed in lie on the floor, so a lintel is raised to its height afterwards. The
    // collider is centred at half the height, which counts on the wall's origin being at its
    // bottom.
    wall.transform().SetPosition(wall.transform().position() + Vector3(0, bottom, 0));
    Solid(wall, {0, height * 0.5f, 0}, {b - a, height, kWallThickness});
  };
  // The kitchen and nursery wall runs from -8 to 8 with gaps of 1 at -4 and 3.5: full wall from -8
  // to -4.5, -3.5 to 3 and 4 to 8, with lintels between.
  float cursor = start;
  for (const Opening& o : openings) {
    segment(cursor, o.at - o.width * 0.5f, 0, kCeiling);
    // The lintel starts at 2.1 + 0.08 = 2.18 and is 2.6 - 2.18 = 0.42 high, so its top meets the
    // ceiling.
    segment(o.at - o.width * 0.5f, o.at + o.width * 0.5f, kDoorHeight + 0.08f, kCeiling - kDoorHeight - 0.08f);
    cursor = o.at + o.width * 0.5f;
  }
  segment(cursor, end, 0, kCeiling);
}

void FloorAndCeiling(Transform* parent, const Room& room, Color floorColor, Surface floorSurface) {
  // The slabs are 0.1 thick and shifted by half of that, which puts the floor's top at exactly y =
  // 0 and the ceiling's underside at kCeiling.
  Vector3 size(room.maxX - room.minX, 0.1f, room.maxZ - room.minZ);
  Vector3 centre = room.centre();
  GameObject& floor = Models::Part(parent->gameObject(), std::string(room.name) + "Floor", PrimitiveType::Box,
                                   centre + Vector3(0, -0.05f, 0), size, Material::Solid(floorColor, 0.1f).Textured(floorSurface));
  // A unit collider, where the walls use metres: it relies on the part being a unit box scaled to
  // `size`.
  Solid(floor, Vector3::zero(), Vector3::one());
  Models::Part(parent->gameObject(), std::string(room.name) + "Ceiling", PrimitiveType::Box,
               centre + Vector3(0, kCeiling + 0.05f, 0), size, Material::Solid(Palette::kCeiling, 0.02f).Textured(Surface::Plaster));
}

GameObject& RoomLamp(Scene& scene, Transform* parent, const Room& room, float intensity, float range) {
  GameObject& lamp = Models::CeilingLamp(scene, parent);
  lamp.name = std::string(room.name) + "Lamp";
  lamp.transform().SetPosition(room.centre() + Vector3(0, kCeiling, 0));
  Transform* lightChild = lamp.transform().Find("Light");
  // Without a "Light" child the lamp itself is returned, and switching it off then hides the whole
  // lamp.
  GameObject& light = lightChild ? lightChild->gameObject() : lamp;
  if (Light* l = light.GetComponent<Light>()) {
    l->intensity = intensity;
    l->range = range;
  }
  // Renamed only after the lookup by "Light" above, which needs the model's own name.
  light.name = std::string(room.name) + "Light";
  // The bulb goes dark with its light when the switch turns it off.
  if (Transform* bulb = lamp.transform().Find("Bulb"); bulb && &light != &lamp) bulb->SetParent(&light.transform());
  return light;
}

GameObject& DoorAt(Scene& scene, Transform* parent, const char* name, const Vector3& position, float yaw) {
  GameObject& door = Models::Door(scene, parent, kDoorWidth, kDoorHeight);
  door.name = name;
  door.transform().SetPosition(position);
  door.transform().SetEulerAngles({0, yaw, 0});
  return door;
}

}  // namespace

Shell BuildShell(Scene& scene) {
  Shell shell;
  GameObject& root = scene.CreateObject("House");
  shell.root = root;
  Transform* r = &root.transform();

  // These three arrays are matched by index, and the loop's 6 is their length: a new room needs an
  // entry in each.
  const Room rooms[] = {kKitchen, kNursery, kLiving, kBedroom, kHall, kCloset};
  const Color floors[] = {Palette::kPaleWood, Palette::kPastelCream, Palette::kFloorWood,
                          Palette::kFloorWood, Palette::kDarkWood, Palette::kDarkWood};
  // Tiles in the kitchen, a carpet in the nursery, boards elsewhere.
  const Surface floorSurfaces[] = {Surface::Tiles, Surface::Fabric, Surface::Wood,
                                   Surface::Wood,  Surface::Wood,   Surface::Wood};
  for (int i = 0; i < 6; ++i) FloorAndCeiling(r, rooms[i], floors[i], floorSurfaces[i]);

  // Outer walls.
  WallWithOpenings(scene, r, {-8, 0, 6}, {8, 0, 6}, {}, Palette::kWall);
  WallWithOpenings(scene, r, {-8, 0, -6}, {8, 0, -6}, {}, Palette::kWall);
  WallWithOpenings(scene, r, {-8, 0, -6}, {-8, 0, 6}, {}, Palette::kWall);
  WallWithOpenings(scene, r, {8, 0, -6}, {8, 0, 6}, {}, Palette::kWall);
  // The hall's walls, with the four room doors; the closet's wall with its door.
  WallWithOpenings(scene, r, {-8, 0, 1}, {8, 0, 1}, {{kKitchenDoorX, kDoorWidth}, {kNurseryDoorX, kDoorWidth}},
                   Palette::kWall);
  WallWithOpenings(scene, r, {-8, 0, -1}, {8, 0, -1}, {{kLivingDoorX, kDoorWidth}, {kBedroomDoorX, kDoorWidth}},
                   Palette::kWall);
  WallWithOpenings(scene, r, {6, 0, -1}, {6, 0, 1}, {{kClosetDoorZ, kDoorWidth}}, Palette::kWall);
  // Between the rooms on each side.
  WallWithOpenings(scene, r, {0, 0, 1}, {0, 0, 6}, {}, Palette::kNurseryWall);
  WallWithOpenings(scene, r, {0, 0, -6}, {0, 0, -1}, {}, Palette::kWall);

  shell.lights["Kitchen"] = RoomLamp(scene, r, kKitchen, 4.0f, 8.0f);
  shell.lights["Nursery"] = RoomLamp(scene, r, kNursery, 4.0f, 8.0f);
  shell.lights["LivingRoom"] = RoomLamp(scene, r, kLiving, 4.0f, 8.0f);
  shell.lights["Bedroom"] = RoomLamp(scene, r, kBedroom, 3.6f, 8.0f);
  shell.lights["Hall"] = RoomLamp(scene, r, kHall, 1.1f, 6.0f);  // the hall stays dim
  shell.lights["Closet"] = RoomLamp(scene, r, kCloset, 0.9f, 3.5f);

  shell.doors["KitchenDoor"] = DoorAt(scene, r, "KitchenDoor", {kKitchenDoorX, 0, 1}, 0);
  shell.doors["NurseryDoor"] = DoorAt(scene, r, "NurseryDoor", {kNurseryDoorX, 0, 1}, 0);
  // Every door's side A (its local -Z) faces the hall: the south doors are turned round.
  shell.doors["LivingDoor"] = DoorAt(scene, r, "LivingDoor", {kLivingDoorX, 0, -1}, 180);
  shell.doors["BedroomDoor"] = DoorAt(scene, r, "BedroomDoor", {kBedroomDoorX, 0, -1}, 180);
  // Turned by 90 degrees, its local -Z points west, to the hall's side of the wall.
  shell.doors["ClosetDoor"] = DoorAt(scene, r, "ClosetDoor", {6, 0, kClosetDoorZ}, 90);

  RenderSettings& look = RenderSettings::Of(scene);
  // Fog belongs to the whole scene, not just to the house.
  look.fogMode = FogMode::Exponential;
  look.fogDensity = 0.09f;
  return shell;
}

}  // namespace scenes::house
