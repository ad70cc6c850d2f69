// The closet behind the dial holds the small key of the padlocks and the sheet music; the hall
// has a creaking board and the baby's rocker of the third night.
#include "care/CaptionWhileHeard.h"
#include "care/CryUntilSeated.h"
#include "interaction/Item.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "save/ObjectSaveID.h"
#include "scenes/gameplay/SaveIds.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

namespace scenes {

using namespace platform;

namespace {

// Builds an item whose origin is its underside, so `at` is the point it rests on. saveId must be
// unique in the scene: two objects sharing one would both be restored from the first saved element
// with that id.
GameObject& SmallItem(Scene& scene, const std::string& name, const std::string& label, int id, int saveId,
                      const Vector3& at, const Vector3& size, Color color) {
  GameObject& item = parts::Spot(scene, name, at);
  Models::Part(item, "Body", PrimitiveType::Box, {0, size.y * 0.5f, 0}, size, Material::Solid(color, 0.4f));
  // The solid is 0.01 larger than the body on each side, so it reaches 0.01 below the origin. The
  // small key, 0.02 high, gets a solid from -0.01 to 0.03, which is why callers place items 0.01
  // above the shelf.
  parts::Solid(item, {0, size.y * 0.5f, 0}, size + Vector3(0.02f, 0.02f, 0.02f));
  item.AddComponent<Rigidbody>().mass = 0.2f;
  item.AddComponent<NavMeshIgnore>();
  game::Item& component = item.AddComponent<game::Item>();
  component.itemID = id;
  component.itemName = label;
  component.pickupSound = Sounds::Get("pickup");
  parts::Interactable(item, label);
  game::ObjectSaveID& saveID = item.AddComponent<game::ObjectSaveID>();
  saveID.objectID = saveId;
  // Items are among the types a save may lack: a restore takes a missing one as used up and
  // removes it.
  saveID.objectType = game::ObjectType::item;
  return item;
}

}  // namespace

void BuildClosetAndHall(Scene& scene, PlayerRig&, Props& props) {
  float shelf = parts::Table(scene, "ClosetShelf", {7.55f, 0, 0}, {0.6f, 0.95f, 1.5f});
  SmallItem(scene, "SmallKey", "Small key", items::kPadlockKey, save_ids::kSmallKey, {7.5f, shelf + 0.01f, -0.4f}, {0.12f, 0.02f, 0.04f},
            {0.75f, 0.75f, 0.8f, 1});
  GameObject& sheet = SmallItem(scene, "MusicSheet", "Music sheet", items::kMusicSheet, save_ids::kMusicSheet,
                                {7.5f, shelf + 0.01f, 0.3f}, {0.22f, 0.01f, 0.3f}, Palette::kPastelCream);
  props.targets["MusicSheet"] = sheet.transform();

  // The third night the baby starts on the rocker in the kitchen corner, crying.
  GameObject& rocker = parts::Spot(scene, "level3BabyTransform", {-7.3f, 0.45f, 1.7f}, 45);
  AudioSource& crying = rocker.AddComponent<AudioSource>();
  crying.SetClip(Sounds::Get("baby_cry"));
  crying.loop = true;
  crying.spatialBlend = 1;
  crying.minDistance = 1.5f;
  // Starts disabled, so building the scene does not by itself set off the crying on other nights.
  crying.SetEnabled(false);
  crying.gameObject().AddComponent<game::CaptionWhileHeard>().source = crying;
  rocker.AddComponent<game::CryUntilSeated>();
  props.level3BabyPlace = rocker.transform();
  // Stands under the baby's spot with the same x, z and 45 degree turn; its height of 0.42 stays
  // just below the spot's 0.45, so move or resize the two together.
  parts::Table(scene, "Rocker", {-7.3f, 0, 1.7f}, {0.5f, 0.42f, 0.5f}, 45);

  // The baby's place is raised 0.4 above the floor, while the waypoints lie on it at height 0.
  props.babyPlaces["Hall"] = parts::Spot(scene, "BabyPlaceHall", {-6.5f, 0.4f, 0}).transform();
  props.waypoints.push_back(parts::Spot(scene, "WaypointHallWest", {-6.5f, 0, 0}).transform());
  props.waypoints.push_back(parts::Spot(scene, "WaypointHallEast", {4.5f, 0, 0}).transform());
}

}  // namespace scenes
