#pragma once
// A chair the player sits on: the body glides to the seat with the capsule mover off, and back
// to the standing place, where the mover comes on again. A task chair reports PlayerSitting.
#include "platform/core/GameObject.h"

namespace game {

class ChairSit : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Player;  // carries the capsule mover
  platform::Ref<platform::Transform> SitTransform, StandTransform;
  bool IsTasking = false;
  bool PlayerSITTING = false;   // gliding to the seat
  bool PlayerStanding = false;  // gliding to the standing place

  void Update() override;

  void sit();
  void Stand();
  // Shows `gg` three seconds later.
  void onObject(platform::Ref<platform::GameObject> gg);

 private:
  // Moves the player one frame towards `target`; true once it has arrived.
  bool Glide(platform::Transform& player, const platform::Transform& target);
  void SetMoverEnabled(bool enabled);
  platform::Routine xyz(platform::Ref<platform::GameObject> gg);
};

}  // namespace game
