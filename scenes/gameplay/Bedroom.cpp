// The bedroom, behind the padlocked door: the bed and the chest to hide in.
#include "platform/core/Scene.h"
#include "scenes/gameplay/HidingPlaces.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

namespace scenes {

using namespace platform;

void BuildBedroom(Scene& scene, PlayerRig&, Props& props) {
  HidingBed(scene, props, {5.9f, 0, -4.4f}, 90);
  HidingChest(scene, props, "Chest", "Chest", {1.6f, 0, -5.35f}, 0);
  parts::Table(scene, "BedsideTable", {7.4f, 0, -2.7f}, {0.45f, 0.55f, 0.45f});
  props.babyPlaces["Bedroom"] = parts::Spot(scene, "BabyPlaceBedroom", {4.0f, 0.4f, -2.3f}).transform();
  props.waypoints.push_back(parts::Spot(scene, "WaypointBedroom", {3.6f, 0, -3.5f}).transform());
}

}  // namespace scenes
