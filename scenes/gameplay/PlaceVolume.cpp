/*
 * Builds the three objects that make up one put-down place: a trigger volume, a marker collider
 * and a lay-down pose. Entering the volume runs the TriggerEnter check for that kind of furniture,
 * and leaving it disables the marker. The pose is also written into the baby's own transform
 * field, so the baby must exist before any place is built.
 */
#include "scenes/gameplay/PlaceVolume.h"

#include "care/BabyBehaviour.h"
#include "care/BabyChairTrigger.h"
#include "care/BabyChangingTable.h"
#include "care/BabyCribTrigger.h"
#include "care/TriggerEnter.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/PropParts.h"

namespace scenes {

using namespace platform;

Place BuildPlaceVolume(Scene& scene, PlaceKind kind, game::BabyBehaviour& baby, const Vector3& centre,
                       const Vector3& markerSize, const Vector3& layAt, float yaw) {
  const char* names[] = {"Baby Chair", "Baby Cot", "Changing Table"};
  const char* objects[] = {"BabyChairPlace", "BabyCotPlace", "ChangingTablePlace"};
  // The kind indexes both name arrays, so their order must follow PlaceKind: Chair 0, Crib 1,
  // ChangingTable 2.
  int k = int(kind);

  // Where the player must stand to put the baby down: around the furniture, on "Ignore Raycast".
  GameObject& volume = parts::Spot(scene, std::string(objects[k]) + "Volume", centre, yaw);
  volume.layer = layers::kIgnoreRaycast;
  // The box is centred 1.0 above the floor point and 2.0 high, so it spans 0 to 2; sideways it
  // reaches 1.1 from the centre.
  BoxCollider& box = parts::Solid(volume, {0, 1.0f, 0}, {2.2f, 2.0f, 2.2f});
  box.isTrigger = true;
  Ref<game::BabyBehaviour> state(baby);
  switch (kind) {
    case PlaceKind::Chair: volume.AddComponent<game::BabyChairTrigger>().babybehaviour = state; break;
    case PlaceKind::Crib: volume.AddComponent<game::BabyCribTrigger>().babybehaviour = state; break;
    case PlaceKind::ChangingTable: volume.AddComponent<game::BabyChangingTable>().babybehaviour = state; break;
  }
  game::TriggerEnter& checks = volume.AddComponent<game::TriggerEnter>();
  Ref<game::TriggerEnter> c(checks);
  void (game::TriggerEnter::*check)() = kind == PlaceKind::Chair  ? &game::TriggerEnter::DropBabyOnChairCheck
                                        : kind == PlaceKind::Crib ? &game::TriggerEnter::DropBabyOnCribCheck
                                                                  : &game::TriggerEnter::DropBabyOnChangingTableCheck;
  checks.trigger.Add(c, check);

  // What the ray sees as the place while the baby is carried here.
  GameObject& marker = parts::Spot(scene, objects[k], centre, yaw);
  // Raised by half its height to stand on the floor: a 1.1 high marker is centred at 0.55.
  BoxCollider& markerBox = parts::Solid(marker, {0, markerSize.y * 0.5f, 0}, markerSize);
  markerBox.SetEnabled(false);
  parts::Interactable(marker, names[k]);
  // Walking out with the baby takes the place away: from outside, a put-down would only drop it.
  Ref<Collider> markerRef(markerBox);
  checks.triggerExit.Add([markerRef] {
    if (markerRef) markerRef->SetEnabled(false);
  });

  GameObject& lay = parts::Spot(scene, std::string(objects[k]) + "LayAt", layAt, yaw);
  // A reference, so the assignment below changes the baby itself. Building a second place of the
  // same kind would redirect the baby to the newer pose.
  Ref<Transform>& slot = kind == PlaceKind::Chair  ? baby.chairTransform
                         : kind == PlaceKind::Crib ? baby.cribTransform
                                                   : baby.ChangingTableTransform;
  slot = lay.transform();
  return {markerBox, lay.transform()};
}

}  // namespace scenes
