/*
 * Builds shared room props from models and boxes. Spot and Place take world positions and turn the
 * object about its vertical axis, while collider and part positions are in the object's own space.
 * Switch chains the helpers: it places a model, makes it solid, wires its use to a LightConfig and
 * tags it for interaction.
 */
#include "scenes/gameplay/PropParts.h"

#include "care/LightConfig.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/ItemInfo.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "scenes/gameplay/Layers.h"

namespace scenes::parts {

using namespace platform;

void Interactable(GameObject& object, const std::string& name, const std::string& clue) {
  object.tag = layers::kInteractTag;
  game::ItemInfo& info = object.AddComponent<game::ItemInfo>();
  info.itemName = name;
  info.ClueTxt = clue;
}

BoxCollider& Solid(GameObject& object, const Vector3& centre, const Vector3& size) {
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.center = centre;
  box.size = size;
  return box;
}

GameObject& Spot(Scene& scene, const std::string& name, const Vector3& position, float yaw) {
  GameObject& spot = scene.CreateObject(name);
  spot.transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
  return spot;
}

GameObject& Place(GameObject& model, const std::string& name, const Vector3& position, float yaw) {
  model.name = name;
  model.transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
  return model;
}

float Table(Scene& scene, const std::string& name, const Vector3& position, const Vector3& size, float yaw) {
  GameObject& table = scene.CreateObject(name);
  table.transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
  Material wood = Material::Solid(Palette::kDarkWood, 0.2f);
  Models::Part(table, "Top", PrimitiveType::Box, {0, size.y - 0.025f, 0}, {size.x, 0.05f, size.z}, wood);
  // The four sign pairs give the corners. For a size of 1.2 x 0.75 x 0.6 the top fills heights
  // 0.70 to 0.75, and each leg is 0.70 tall, centred at 0.35, with its middle at x = ±0.55 and z =
  // ±0.25, just inside the edge.
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      Models::Part(table, "Leg", PrimitiveType::Box, {x * (size.x * 0.5f - 0.05f), (size.y - 0.05f) * 0.5f, z * (size.z * 0.5f - 0.05f)},
                   {0.05f, size.y - 0.05f, 0.05f}, wood);
  Solid(table, {0, size.y * 0.5f, 0}, size);
  return size.y;
}

void Switch(Scene& scene, const std::string& name, const Vector3& wallPoint, float yaw, GameObject& lights, bool on) {
  GameObject& plate = Models::LightSwitch(scene, nullptr);
  Place(plate, name, wallPoint, yaw);
  // The box sits 1.2 above the object's origin, so wallPoint is the floor point below the switch,
  // not the plate itself.
  Solid(plate, {0, 1.2f, -0.01f}, {0.12f, 0.16f, 0.04f});
  game::LightConfig& config = plate.AddComponent<game::LightConfig>();
  config.lights = lights;
  config.on = on ? 1 : 0;
  // Applied at once so that the lights agree with the state stored in the config before the first
  // use.
  lights.SetActive(on);
  plate.AddComponent<game::InteractCallEvent>().interactEvent.Add(Ref<game::LightConfig>(config), &game::LightConfig::OnOff);
  Interactable(plate, "Light switch");
}

}  // namespace scenes::parts
