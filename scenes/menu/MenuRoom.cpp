// The room behind the menu: the nursery corner at night, an empty chair where the doll will
// sit, a failing lamp and, hidden until the sequence needs it, a sickly green light.
#include "frontend/LampFlicker.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/NurseryCorner.h"

namespace scenes::menu {

using namespace platform;

namespace {
// Floor position of the chair, and the anchor for what surrounds it: the doll, the green light and
// the point given to BuildNurseryCorner are all placed from it, so moving it moves them together.
const Vector3 kChair{1.05f, 0, 1.15f};

// Returns the doll, not the chair, so the sequence can show the doll while the chair stays
// visible. The doll is a child of the chair: its offset is measured from the chair and it turns
// with it.
GameObject& AddDoll(Scene& scene) {
  GameObject& chair = Models::Chair(scene);
  chair.transform().SetPosition(kChair);
  chair.transform().SetEulerAngles({0, 205, 0});
  GameObject& doll = Models::Baby(scene, &chair.transform());
  doll.name = "doll";
  doll.transform().SetLocalPosition({0, 0.5f, 0.02f});
  doll.SetActive(false);
  return doll;
}

// Returns the object that becomes `blinklight`: the light child when the model has one, otherwise
// the whole lamp, so the menu gets a usable object in both cases.
GameObject& AddFailingLamp(Scene& scene) {
  GameObject& table = Models::ChangingTable(scene);
  table.transform().SetPosition({1.85f, 0, 1.95f});
  table.transform().SetEulerAngles({0, 180, 0});
  GameObject& lamp = Models::TableLamp(scene, &table.transform());
  lamp.transform().SetLocalPosition({0.22f, 0.95f, 0.05f});
  Transform* bulb = lamp.transform().Find("Light");
  if (!bulb) return lamp;  // a lamp without its light child: it stays as it is, steady
  // The flicker sits on the light's own object, so switching `blinklight` off takes both. The
  // shade is optional; without it the bulb still gets its flicker.
  GameObject& light = bulb->gameObject();
  light.name = "blinklight";
  auto& flicker = light.AddComponent<game::LampFlicker>();
  flicker.bulb = light.GetComponent<Light>();
  if (Transform* shade = lamp.transform().Find("Shade"))
    flicker.shade = shade->gameObject().GetComponent<MeshRenderer>();
  return light;
}

GameObject& AddHorrorLight(Scene& scene) {
  GameObject& object = scene.CreateObject("horrorlight");
  // Works out to (0.70, 0.25, 0.70), low down and on the camera's side of the chair.
  object.transform().SetPosition(kChair + Vector3(-0.35f, 0.25f, -0.45f));
  Light& light = object.AddComponent<Light>();
  light.color = Palette::kDanger;
  light.intensity = 1.8f;
  light.range = 3.5f;
  object.SetActive(false);
  return object;
}

// From here the chair lies about 38 degrees to the right and the camera turns only 18, which puts
// the doll some 20 degrees right of centre, clear of the menu card on the left.
void AddCamera(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>().fieldOfView = 55.0f;
  camera.transform().SetPosition({-0.9f, 1.5f, -1.3f});
  camera.transform().SetEulerAngles({14, 18, 0});
}
}  // namespace

void AddMenuRoom(MenuScene& m) {
  BuildNurseryCorner(m.scene, kChair + Vector3(0, 0.6f, 0));
  GameObject& crib = Models::Crib(m.scene);
  crib.transform().SetPosition({-0.8f, 0, 1.85f});
  AddMobile(m.scene, {-0.8f, 0, 1.85f});
  m.menu.doll = AddDoll(m.scene);
  m.menu.blinklight = AddFailingLamp(m.scene);
  m.menu.horrorlight = AddHorrorLight(m.scene);
  AddCamera(m.scene);
}

}  // namespace scenes::menu
