#pragma once
// The baby's needs and where the player stands with it.
#include "platform/core/GameObject.h"

namespace game {

enum class HungerState : int32_t { isbabyFeed = 0, isbabyhungry = 1 };
enum class CleanState : int32_t { isbabypampered = 0, isbabydirty = 1 };

class BabyBehaviour : public platform::Component {
 public:
  platform::Ref<platform::GameObject> DirtyParticles;  // shown while dirty
  HungerState hunger = HungerState::isbabyhungry;
  CleanState clean = CleanState::isbabypampered;
  bool babyIsSitting = false;  // the player is in one of the three place volumes
  bool babyInChair = false, babyInCrib = false, babyInChangingTable = false;
  bool babySit = false, babySleep = false;
  platform::Ref<platform::Transform> chairTransform, cribTransform, ChangingTableTransform;
  platform::Ref<platform::GameObject> PARTICLES;  // authored, not used

  // The bottle was dropped: feeds a hungry baby, which becomes dirty a second later.
  void Feeder();
  // The nappy was dropped: changes a dirty baby.
  void Nanppy();

 private:
  void HugDia();
};

}  // namespace game
