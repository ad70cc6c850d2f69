/*
 * Builds furniture, walls and lights out of primitives. Each builder makes an empty group and
 * hangs scaled parts under it, so moving or hiding the returned object affects the whole model.
 * Part and Group do the creating; the helpers from ModelParts.h turn metres into primitive scales
 * on the way to Part. The flashlight and the lamps also carry a Light component on a child object.
 */
#include "platform/render/Models.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelParts.h"
#include "platform/render/Palette.h"

namespace platform::Models {

using namespace parts;

GameObject& Part(GameObject& parent, const std::string& name, PrimitiveType type, const Vector3& position,
                 const Vector3& scale, const Material& material, const Vector3& euler) {
  GameObject& o = parent.scene().CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  o.transform().SetLocalEulerAngles(euler);
  o.transform().SetLocalScale(scale);
  o.AddComponent<MeshRenderer>(type, material);
  return o;
}

GameObject& Group(Scene& scene, Transform* parent, const std::string& name, const Vector3& position) {
  GameObject& o = scene.CreateObject(name, parent);
  o.transform().SetLocalPosition(position);
  return o;
}

GameObject& Wall(Scene& scene, Transform* parent, const Vector3& from, const Vector3& to, float height, float thickness,
                 Color color) {
  // Height is dropped so that the wall stands upright and its length is measured on the floor
  // plan.
  Vector3 along = Vector3(to.x - from.x, 0, to.z - from.z);
  float length = along.magnitude();
  GameObject& wall = Group(scene, parent, "Wall", (from + to) * 0.5f);
  // Turns local Z across the wall. From (0, 0, 0) to (4, 0, 0) the group sits at (2, 0, 0) with Z
  // facing (0, 0, -1) and a length of 4.
  wall.transform().SetLocalRotation(Quaternion::LookRotation(Vector3::Cross(Vector3::up(), along).normalized()));
  // Local X runs along the wall, Z through it.
  Box(wall, "Surface", {0, height * 0.5f, 0}, {length, height, thickness}, Material::Solid(color, 0.05f).Textured(Surface::Wallpaper));
  Material skirting = Material::Solid(Palette::kSkirting, 0.2f);
  // The extra 0.01 is half the skirting's depth, so its back touches the wall's face: a wall 0.2
  // thick puts it between 0.10 and 0.12 from the middle.
  for (float side : {-1.0f, 1.0f})
    Box(wall, "Skirting", {0, 0.06f, side * (thickness * 0.5f + 0.01f)}, {length, 0.12f, 0.02f}, skirting);
  return wall;
}

// Low in the left hand, where the sitter holds the torch: its shadows fall as from there.
Light& Flashlight(GameObject& camera) {
  GameObject& o = Group(camera.scene(), &camera.transform(), "Flashlight", {-0.2f, -0.22f, 0.1f});
  Light& light = o.AddComponent<Light>();
  light.type = LightType::Spot;
  light.color = Palette::kFlashlight;
  light.intensity = 4.0f;
  light.range = 14.0f;
  light.spotAngle = 62.0f;
  return light;
}

GameObject& TableLamp(Scene& scene, Transform* parent) {
  GameObject& lamp = Group(scene, parent, "TableLamp");
  // The rods overlap so that no gap shows: base from 0 to 0.04, stem from 0.03 to 0.37, shade from
  // 0.35 to 0.55.
  Rod(lamp, "Base", {0, 0.02f, 0}, 0.09f, 0.04f, Material::Solid(Palette::kDarkWood));
  Rod(lamp, "Stem", {0, 0.2f, 0}, 0.015f, 0.34f, Material::Solid(Palette::kMetal, 0.5f));
  Rod(lamp, "Shade", {0, 0.45f, 0}, 0.14f, 0.2f, Material::Emissive(Palette::kLampShade, Palette::kLampLight, 1.1f));
  GameObject& light = Group(scene, &lamp.transform(), "Light", {0, 0.45f, 0});
  Light& l = light.AddComponent<Light>();
  l.intensity = 2.2f;
  l.range = 7.0f;
  return lamp;
}

GameObject& CeilingLamp(Scene& scene, Transform* parent) {
  GameObject& lamp = Group(scene, parent, "CeilingLamp");
  // The origin is the ceiling point and the lamp hangs down from it, the cord reaching -0.4,
  // inside both bulb and shade.
  Rod(lamp, "Cord", {0, -0.2f, 0}, 0.008f, 0.4f, Material::Solid(Palette::kEnemy));
  Ball(lamp, "Bulb", {0, -0.45f, 0}, {0.11f, 0.13f, 0.11f}, Material::Emissive(Palette::kLampShade, Palette::kLampLight, 2.0f));
  Rod(lamp, "Shade", {0, -0.39f, 0}, 0.18f, 0.1f, Material::Solid(Palette::kPastelCream, 0.1f));
  GameObject& light = Group(scene, &lamp.transform(), "Light", {0, -0.5f, 0});
  Light& l = light.AddComponent<Light>();
  l.intensity = 2.6f;
  l.range = 8.0f;
  return lamp;
}

GameObject& LightSwitch(Scene& scene, Transform* parent) {
  GameObject& plate = Group(scene, parent, "LightSwitch");
  Box(plate, "Plate", {0, 1.2f, -0.005f}, {0.08f, 0.12f, 0.01f}, Material::Solid(Palette::kSkirting, 0.3f));
  // Centred further out than the plate, its front at -0.019 against the plate's -0.01, so it
  // stands 9 mm proud on the local -Z side.
  Box(plate, "Rocker", {0, 1.2f, -0.013f}, {0.03f, 0.05f, 0.012f}, Material::Solid(Palette::kPastelCream, 0.3f));
  return plate;
}

GameObject& Bottle(Scene& scene, Transform* parent) {
  GameObject& bottle = Group(scene, parent, "Bottle");
  // Filled in member order, so reordering Material's fields would break it. The alpha of 0.75
  // draws the body blended after the solid parts, which lets the milk inside show through.
  Material glass{{0.9f, 0.93f, 0.97f, 0.75f}, Color::black(), 0, false, 0.6f};
  Rod(bottle, "Body", {0, 0.07f, 0}, 0.035f, 0.14f, glass);
  Rod(bottle, "Milk", {0, 0.045f, 0}, 0.031f, 0.085f, Material::Solid(Palette::kPastelCream, 0.2f));
  Rod(bottle, "Ring", {0, 0.15f, 0}, 0.037f, 0.02f, Material::Solid(Palette::kPastelBlue, 0.3f));
  Ball(bottle, "Teat", {0, 0.175f, 0}, {0.035f, 0.05f, 0.035f}, Material::Solid({0.9f, 0.75f, 0.45f, 1}, 0.3f));
  return bottle;
}

GameObject& Nappy(Scene& scene, Transform* parent) {
  GameObject& nappy = Group(scene, parent, "Nappy");
  Material cloth = Material::Solid({0.97f, 0.97f, 0.95f, 1}, 0.05f);
  Box(nappy, "Pad", {0, 0.03f, 0}, {0.22f, 0.06f, 0.16f}, cloth);
  // Sinks 1 mm into the pad, whose top is at 0.06, and rises 5 mm above it, so the two surfaces
  // don't coincide.
  Box(nappy, "Band", {0, 0.062f, 0}, {0.22f, 0.006f, 0.05f}, Material::Solid(Palette::kPastelMint));
  return nappy;
}

GameObject& Highlight(Scene& scene, Transform* parent, const Vector3& size, PrimitiveType shape) {
  GameObject& glow = Group(scene, parent, "Glow");
  // The size goes to Part as a plain scale; for a cylinder or capsule its Y is therefore half the
  // height, as in Rod.
  Part(glow, "Shell", shape, Vector3::zero(), size, Material::Glow(Palette::kGlow));
  return glow;
}

}  // namespace platform::Models
