/*
 * Builds one closed 5 by 4.5 m room with a few props and a tagged camera carrying a flashlight.
 * BuildFixtureRoom sets the scene's fog, then runs three builders that share nothing but the
 * scene. The larger props stand at the scene's root in world coordinates, with smaller things
 * placed as their children.
 */
#include "platform/window/FixtureRoom.h"

#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/RenderSettings.h"

namespace platform::window {

namespace {
constexpr float kWidth = 5.0f, kDepth = 4.5f, kHeight = 2.6f;

void BuildShell(Scene& scene) {
  GameObject& room = Models::Group(scene, nullptr, "Room");
  // A part's position is its centre, so this 0.1 slab at -0.05 has its top at 0, where the walls
  // start.
  Models::Part(room, "Floor", PrimitiveType::Box, {0, -0.05f, 0}, {kWidth, 0.1f, kDepth}, Material::Solid(Palette::kFloorWood, 0.25f));
  Models::Part(room, "Ceiling", PrimitiveType::Box, {0, kHeight + 0.05f, 0}, {kWidth, 0.1f, kDepth}, Material::Solid(Palette::kCeiling, 0.0f));
  const float x = kWidth * 0.5f, z = kDepth * 0.5f;
  Models::Wall(scene, &room.transform(), {-x, 0, z}, {x, 0, z}, kHeight, 0.12f, Palette::kNurseryWall);
  Models::Wall(scene, &room.transform(), {-x, 0, -z}, {-x, 0, z}, kHeight, 0.12f, Palette::kNurseryWall);
  Models::Wall(scene, &room.transform(), {x, 0, -z}, {x, 0, z}, kHeight, 0.12f, Palette::kNurseryWall);
  Models::Wall(scene, &room.transform(), {-x, 0, -z}, {x, 0, -z}, kHeight, 0.12f, Palette::kNurseryWall);
}

void BuildFurniture(Scene& scene) {
  GameObject& chest = Models::Chest(scene);
  chest.transform().SetPosition({1.6f, 0, 1.5f});
  chest.transform().SetEulerAngles({0, 200, 0});
  // As a child of the chest, the lamp is offset in the chest's frame, already turned by 200
  // degrees, and follows it when moved.
  GameObject& lamp = Models::TableLamp(scene, &chest.transform());
  lamp.name = "Lamp";
  lamp.transform().SetLocalPosition({0.25f, 0.63f, 0});

  GameObject& crib = Models::Crib(scene);
  crib.transform().SetPosition({-1.5f, 0, 1.6f});
  GameObject& baby = Models::Baby(scene, &crib.transform());
  baby.transform().SetLocalPosition({0.15f, 0.5f, 0});
  baby.transform().SetLocalEulerAngles({0, 200, 0});

  // The group's origin is on the floor, so the 0.4 crate and its glow are both raised by 0.2 to
  // share a centre.
  GameObject& box = Models::Group(scene, nullptr, "TaskBox", {0.1f, 0, 0.9f});
  Models::Part(box, "Crate", PrimitiveType::Box, {0, 0.2f, 0}, {0.4f, 0.4f, 0.4f}, Material::Solid(Palette::kPaleWood, 0.2f));
  GameObject& glow = Models::Highlight(scene, &box.transform(), {0.62f, 0.62f, 0.62f}, PrimitiveType::Box);
  glow.transform().SetLocalPosition({0, 0.2f, 0});
}

void BuildCamera(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  // This is 0.35 in from the south wall's line at z -2.25; the furniture stands at positive z.
  camera.transform().SetPosition({0, 1.6f, -1.9f});
  camera.transform().SetEulerAngles({14, 0, 0});
  Models::Flashlight(camera);
}
}  // namespace

void BuildFixtureRoom(Scene& scene) {
  RenderSettings::Of(scene).fogDensity = 0.09f;
  BuildShell(scene);
  BuildFurniture(scene);
  BuildCamera(scene);
}

}  // namespace platform::window
