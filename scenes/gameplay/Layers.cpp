#include "scenes/gameplay/Layers.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace scenes::layers {

void NameLayers() {
  using platform::LayerMask;
  LayerMask::SetLayerName(kPlayer, "Player");
  LayerMask::SetLayerName(kHeldItem, "HeldItem");
  LayerMask::SetLayerName(kDoors, "Doors");
  LayerMask::SetLayerName(kEnemy, "Enemy");
  // What the player carries never bumps into the player.
  platform::Physics::IgnoreLayerCollision(kPlayer, kHeldItem);
}

}  // namespace scenes::layers
