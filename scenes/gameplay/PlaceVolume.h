#pragma once
// A put-down place for the baby: the trigger volume that tells the baby where the player stands,
// the collider the interaction ray sees as the place (enabled only while the baby is carried), and
// the transform where the baby is laid.
#include <string>

#include "platform/core/GameObject.h"

namespace platform {
class Collider;
}
namespace game {
class BabyBehaviour;
}

namespace scenes {

enum class PlaceKind { Chair, Crib, ChangingTable };

struct Place {
  platform::Ref<platform::Collider> marker;
  platform::Ref<platform::Transform> layAt;
};

// `centre` is the floor point of the furniture; `layAt` where the baby is put, as a world pose.
Place BuildPlaceVolume(platform::Scene& scene, PlaceKind kind, game::BabyBehaviour& baby, const platform::Vector3& centre,
                       const platform::Vector3& markerSize, const platform::Vector3& layAt, float yaw);

}  // namespace scenes
