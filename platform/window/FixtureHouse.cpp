/*
 * Builds a house of three by two rooms on a 5 by 4.5 m grid, then a camera that turns on the spot
 * in the first room. BuildFixtureHouse calls Room once per cell; Room raises the shell and lamp,
 * then hands its transform to a furnishing function that works in coordinates local to that room.
 * The furnishing functions use Place to put models under the room or under another model, so
 * children move with their parent.
 */
#include "platform/window/FixtureHouse.h"

#include <functional>

#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"

namespace platform::window {

namespace {
constexpr float kRoomWidth = 5.0f, kRoomDepth = 4.5f, kHeight = 2.6f, kDoor = 1.0f;
constexpr int kColumns = 3, kRows = 2;

// Turns its object about the vertical axis.
class SlowTurn : public Component {
 public:
  float degreesPerSecond = 12.0f;
  // World space keeps the axis upright although the camera is pitched. At 12 degrees a second a
  // full turn takes 30 seconds, whatever the frame rate.
  void Update() override { transform().Rotate({0, degreesPerSecond * Time::deltaTime(), 0}, Space::World); }
};

// A wall along X or Z from `a` to `b` with a doorway in the middle when `door` is set.
void WallWithDoor(Scene& scene, Transform* parent, Vector3 a, Vector3 b, bool door, Color color) {
  if (!door) {
    Models::Wall(scene, parent, a, b, kHeight, 0.12f, color);
    return;
  }
  // A 4.5 m wall keeps 1.75 m on each side of the 1 m gap. The wall must be longer than kDoor, or
  // the two pieces would run backwards.
  Vector3 mid = (a + b) * 0.5f, dir = Vector3(b - a).normalized();
  Models::Wall(scene, parent, a, mid - dir * (kDoor * 0.5f), kHeight, 0.12f, color);
  Models::Wall(scene, parent, mid + dir * (kDoor * 0.5f), b, kHeight, 0.12f, color);
  GameObject& lintel = Models::Group(scene, parent, "Lintel", mid);
  // dir.x tells an X wall from a Z wall, so slanted walls do not fit here. The lintel fills 2.1 to
  // 2.6 m: 0.5 high, centred at 2.35.
  Vector3 size = std::abs(dir.x) > 0.5f ? Vector3(kDoor, kHeight - 2.1f, 0.12f) : Vector3(0.12f, kHeight - 2.1f, kDoor);
  Models::Part(lintel, "Surface", PrimitiveType::Box, {0, 2.1f + (kHeight - 2.1f) * 0.5f, 0}, size, Material::Solid(color, 0.05f));
}

void Room(Scene& scene, int column, int row, const std::function<void(Transform&)>& furnish) {
  // The origin is the middle of the room's floor: column 2, row 1 is centred at (10, 0, 4.5) and
  // named Room5.
  Vector3 centre(float(column) * kRoomWidth, 0, float(row) * kRoomDepth);
  GameObject& room = Models::Group(scene, nullptr, "Room" + std::to_string(row * kColumns + column), centre);
  Transform* t = &room.transform();
  Color wall = row == 0 && column == 0 ? Palette::kNurseryWall : Palette::kWall;
  // Both slabs are 0.1 thick and shifted by half that, so the floor's top lies at 0 and the
  // ceiling's underside at kHeight.
  Models::Part(room, "Floor", PrimitiveType::Box, {0, -0.05f, 0}, {kRoomWidth, 0.1f, kRoomDepth}, Material::Solid(Palette::kFloorWood, 0.25f));
  Models::Part(room, "Ceiling", PrimitiveType::Box, {0, kHeight + 0.05f, 0}, {kRoomWidth, 0.1f, kRoomDepth}, Material::Solid(Palette::kCeiling, 0));
  const float x = kRoomWidth * 0.5f, z = kRoomDepth * 0.5f;
  // Each room owns its west and south walls; the outer east and north walls close the house.
  WallWithDoor(scene, t, {-x, 0, -z}, {-x, 0, z}, column > 0, wall);
  WallWithDoor(scene, t, {-x, 0, -z}, {x, 0, -z}, row > 0, wall);
  if (column == kColumns - 1) WallWithDoor(scene, t, {x, 0, -z}, {x, 0, z}, false, wall);
  if (row == kRows - 1) WallWithDoor(scene, t, {-x, 0, z}, {x, 0, z}, false, wall);
  GameObject& lamp = Models::CeilingLamp(scene, t);
  lamp.transform().SetLocalPosition({0, kHeight, 0});
  furnish(*t);
}

// Build is a callable taking the scene and a parent; a lambda adapts one that needs more, such as
// Book with its 8. Position and yaw are relative to the parent.
template <class Build>
GameObject& Place(Scene& scene, Transform& room, Build build, Vector3 at, float yaw = 0) {
  GameObject& o = build(scene, &room);
  o.transform().SetLocalPosition(at);
  o.transform().SetLocalEulerAngles({0, yaw, 0});
  return o;
}

void Nursery(Scene& scene, Transform& room) {
  GameObject& crib = Place(scene, room, Models::Crib, {-1.4f, 0, 1.5f});
  GameObject& baby = Place(scene, crib.transform(), Models::Baby, {0.2f, 0.5f, 0}, 180);
  ParticleSystem::MakeFlies(scene.CreateObject("Flies", baby).AddComponent<ParticleSystem>());
  GameObject& glow = Models::Highlight(scene, &baby.transform(), {0.6f, 0.75f, 0.6f});
  glow.transform().SetLocalPosition({0, 0.3f, 0});
  Place(scene, room, Models::ChangingTable, {1.6f, 0, 1.7f}, 180);
  Place(scene, room, Models::BabyChair, {1.5f, 0, -0.8f}, -90);
  GameObject& nappy = Place(scene, room, Models::Nappy, {1.6f, 1.0f, 1.7f});
  nappy.name = "Nappy";
}

void Bedroom(Scene& scene, Transform& room) {
  Place(scene, room, Models::Bed, {0.8f, 0, 0.9f}, 180);
  GameObject& chest = Place(scene, room, Models::Chest, {-1.5f, 0, 1.6f}, 180);
  // The result of Find is used unchecked, so the chest model must keep a part named Lid.
  chest.transform().Find("Lid")->SetLocalEulerAngles({-50, 0, 0});
  // The lamp hangs on the chest and not on the lid, so the lid's angle leaves it in place. The
  // chest's half turn puts local x 0.3 at -1.8 in the room.
  Place(scene, chest.transform(), Models::TableLamp, {0.3f, 0.63f, 0});
}

void LivingRoom(Scene& scene, Transform& room) {
  Place(scene, room, Models::Piano, {0, 0, 1.9f}, 180);
  Place(scene, room, Models::Chair, {-1.2f, 0, 0.4f}, 150);
  GameObject& book = Place(scene, room, [](Scene& s, Transform* p) -> GameObject& { return Models::Book(s, p, 8); },
                           {1.3f, 0.5f, 0.2f}, 200);
  book.transform().Find("Leaf0")->SetLocalEulerAngles({0, 150, 0});
  Place(scene, room, Models::Chair, {1.3f, 0, 0.2f}, 200);
}

void Bathroom(Scene& scene, Transform& room) {
  GameObject& basin = Place(scene, room, Models::Basin, {0, 0, 1.95f}, 180);
  ParticleSystem::MakeRunningWater(scene.CreateObject("Water", basin.transform().Find("Spout")).AddComponent<ParticleSystem>());
  Place(scene, room, Models::Bottle, {0.25f, 0.84f, 1.9f});
}

void Hall(Scene& scene, Transform& room) {
  Place(scene, room, Models::Enemy, {0.5f, 0, 0.8f}, 200);
  // The wall line is at x -2.5 and the wall 0.12 thick, so the switch sits about 0.01 in front of
  // its face, clear of the doorway at z -0.5 to 0.5.
  Place(scene, room, Models::LightSwitch, {-2.43f, 0, -1.2f}, -90);
}

void Kitchen(Scene& scene, Transform& room) {
  GameObject& table = Models::Group(scene, &room, "Table", {0, 0, 0.5f});
  Models::Part(table, "Top", PrimitiveType::Box, {0, 0.76f, 0}, {1.4f, 0.05f, 0.8f}, Material::Solid(Palette::kPaleWood, 0.2f));
  for (float x : {-0.62f, 0.62f})
    for (float z : {-0.32f, 0.32f}) Models::Part(table, "Leg", PrimitiveType::Box, {x, 0.37f, z}, {0.06f, 0.74f, 0.06f}, Material::Solid(Palette::kPaleWood, 0.2f));
  // The table spans z 0.1 to 0.9 in the room, so both rows of chairs stand 0.25 beyond its edges,
  // the second turned to face the first.
  for (float x : {-0.4f, 0.4f}) {
    Place(scene, room, Models::Chair, {x, 0, -0.15f});
    Place(scene, room, Models::Chair, {x, 0, 1.15f}, 180);
  }
  GameObject& door = Place(scene, room, [](Scene& s, Transform* p) -> GameObject& { return Models::Door(s, p); },
                           {-2.5f, 0, 0}, 90);
  door.transform().Find("Leaf")->SetLocalEulerAngles({0, -70, 0});
}
}  // namespace

void BuildFixtureHouse(Scene& scene) {
  Room(scene, 0, 0, [&](Transform& t) { Nursery(scene, t); });
  Room(scene, 1, 0, [&](Transform& t) { Bedroom(scene, t); });
  Room(scene, 2, 0, [&](Transform& t) { Kitchen(scene, t); });
  Room(scene, 0, 1, [&](Transform& t) { LivingRoom(scene, t); });
  Room(scene, 1, 1, [&](Transform& t) { Bathroom(scene, t); });
  Room(scene, 2, 1, [&](Transform& t) { Hall(scene, t); });

  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  // Eye height inside Room0, whose centre is the world origin.
  camera.transform().SetPosition({0.3f, 1.6f, -1.4f});
  camera.transform().SetEulerAngles({8, 25, 0});
  camera.AddComponent<SlowTurn>();
  Models::Flashlight(camera);
}

}  // namespace platform::window
