#pragma once
// A general trigger volume: runs `trigger` when the player enters and `triggerExit` when the
// player leaves. Its lists usually call the checks below, which switch a put-down place on only
// while the baby is in the player's hand.
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace game {

class TriggerEnter : public platform::Component {
 public:
  platform::EventList trigger;
  platform::EventList triggerExit;

  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  // Each enables its place's collider on the controller (chairMesh, babyCotMesh,
  // changingTableMesh) exactly while the carried object is named "Baby".
  void DropBabyOnChairCheck();
  void DropBabyOnCribCheck();
  void DropBabyOnChangingTableCheck();
};

}  // namespace game
