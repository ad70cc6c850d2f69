/*
 * Builds the room from primitive parts and sets the fog and ambient light of the whole scene it
 * stands in. BuildNurseryCorner hangs floor, rug, ceiling, walls, window and picture under one
 * root, which it returns. AddMobile makes a group with no parent, tied to the room only through
 * the shared ceiling height, so moving the room leaves the mobile where it was.
 */
#include "scenes/prefabs/NurseryCorner.h"

#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/ModelParts.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/RenderSettings.h"

namespace scenes {

using namespace platform;
using namespace platform::Models::parts;

namespace {
constexpr float kBack = 2.4f, kRight = 2.4f, kHeight = 2.6f;
const Color kMoon{0.55f, 0.66f, 0.95f, 1.0f};

void AddWindow(GameObject& room, const Vector3& moonlit) {
  // In front of the wall's inner face (kBack - 0.06), so the glass never fights with it.
  GameObject& window = Models::Group(room.scene(), &room.transform(), "Window", {-0.6f, 1.45f, kBack - 0.1f});
  Material frame = Material::Solid(Palette::kSkirting, 0.2f);
  Box(window, "Glass", {0, 0, 0.03f}, {0.9f, 1.1f, 0.01f}, Material::Emissive({0.05f, 0.07f, 0.12f, 1}, kMoon, 0.35f));
  for (float x : {-0.46f, 0.0f, 0.46f}) Box(window, "Frame", {x, 0, 0}, {0.05f, 1.18f, 0.06f}, frame);
  for (float y : {-0.57f, 0.0f, 0.57f}) Box(window, "Frame", {0, y, 0}, {0.97f, 0.05f, 0.06f}, frame);
  Box(window, "Sill", {0, -0.62f, -0.06f}, {1.1f, 0.04f, 0.16f}, frame);
  // Moonlight falling in through the glass onto the floor.
  GameObject& moon = Models::Group(room.scene(), &window.transform(), "Moonlight", {0, 0.4f, -0.1f});
  // The light must already be in its place here, because the direction is taken from its world
  // position. A light at {-0.6, 1.85, 2.2} and a target of {-0.3, 0.5, 1.5} give {0.3, -1.35,
  // -0.7}.
  moon.transform().SetRotation(Quaternion::LookRotation(moonlit - moon.transform().position()));
  Light& light = moon.AddComponent<Light>();
  light.type = LightType::Spot;
  light.color = kMoon;
  light.intensity = 1.1f;
  light.range = 6.0f;
  light.spotAngle = 55.0f;
}
// A small framed picture of pale hills, right of the window.
void AddPicture(GameObject& room) {
  GameObject& frame = Models::Group(room.scene(), &room.transform(), "Picture", {0.55f, 1.6f, kBack - 0.08f});
  Box(frame, "Frame", {0, 0, 0}, {0.5f, 0.4f, 0.03f}, Material::Solid(Palette::kPaleWood, 0.2f));
  Box(frame, "Sky", {0, 0.04f, -0.02f}, {0.42f, 0.24f, 0.01f}, Material::Solid(Palette::kPastelBlue, 0.05f));
  // Hills and sky overlap between y -0.08 and -0.05; the hills are 0.002 deeper, which puts their
  // front face ahead of the sky's there.
  Box(frame, "Hills", {0, -0.1f, -0.02f}, {0.42f, 0.1f, 0.012f}, Material::Solid(Palette::kPastelMint, 0.05f));
}
}  // namespace

// The y of `over` is ignored: the group sits at ceiling height and its parts hang down at negative
// y.
GameObject& AddMobile(Scene& scene, const Vector3& over) {
  GameObject& mobile = Models::Group(scene, nullptr, "Mobile", {over.x, kHeight, over.z});
  Material string = Material::Solid(Palette::kSkirting, 0.1f);
  Rod(mobile, "Cord", {0, -0.4f, 0}, 0.006f, 0.8f, string);
  Rod(mobile, "Bar", {0, -0.8f, 0}, 0.008f, 0.5f, string, {0, 0, 90});
  const Color colours[] = {Palette::kPastelPink, Palette::kPastelCream, Palette::kPastelMint};
  for (int i = 0; i < 3; ++i) {
    // Gives x of -0.22, 0 and 0.22 with drops of 0.12, 0.17 and 0.12, so the middle toy hangs
    // lowest.
    float x = -0.22f + 0.22f * float(i), drop = 0.12f + 0.05f * float(i % 2);
    // A rod is placed by its centre, so half the drop below the bar brings its top to the bar. The
    // toy's centre then lies its radius, 0.04, below the thread's end.
    Rod(mobile, "Thread", {x, -0.8f - drop * 0.5f, 0}, 0.003f, drop, string);
    Ball(mobile, "Toy", {x, -0.84f - drop, 0}, {0.08f, 0.08f, 0.08f}, Material::Solid(colours[i], 0.3f));
  }
  return mobile;
}

GameObject& BuildNurseryCorner(Scene& scene, const Vector3& moonlit) {
  RenderSettings& look = RenderSettings::Of(scene);
  look.fogDensity = 0.16f;
  look.ambientLight = {0.045f, 0.05f, 0.075f, 1.0f};
  GameObject& room = Models::Group(scene, nullptr, "NurseryCorner");
  Box(room, "Floor", {0, -0.05f, 0}, {9, 0.1f, 9}, Material::Solid(Palette::kFloorWood, 0.25f));
  Models::Part(room, "Rug", PrimitiveType::Cylinder, {0.3f, 0.006f, 1.0f}, {1.8f, 0.005f, 1.3f},
       Material::Solid({0.36f, 0.42f, 0.52f, 1}, 0.0f));
  Box(room, "Ceiling", {0, kHeight + 0.05f, 0}, {9, 0.1f, 9}, Material::Solid(Palette::kCeiling, 0.0f));
  // The two walls meet at x = z = 2.4; the sides towards negative x and z stay open.
  Models::Wall(scene, &room.transform(), {-4.5f, 0, kBack}, {kRight, 0, kBack}, kHeight, 0.12f, Palette::kNurseryWall);
  Models::Wall(scene, &room.transform(), {kRight, 0, -4.5f}, {kRight, 0, kBack}, kHeight, 0.12f, Palette::kNurseryWall);
  AddWindow(room, moonlit);
  AddPicture(room);
  return room;
}

}  // namespace scenes
