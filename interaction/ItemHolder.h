#pragma once
// A spot where the player puts the carried item: a washing spot where water runs over the bottle
// before the wash is reported, or the stand for the music sheet.
#include <cstdint>

#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace game {

class Inventory;

class ItemHolder : public platform::Component {
 public:
  platform::Ref<Inventory> inventory;
  int32_t needItem = 0;
  bool removeAfterPut = false;  // the item is used up here
  bool IsPut = false;
  bool PlaceforWashing = false;
  platform::Ref<platform::GameObject> WaterParticles;
  bool placeforMenuscript = false;  // the music-sheet stand
  platform::Ref<platform::Transform> rot;  // optional: where the player is guided after the stand
  platform::EventList Music;

  // Places the held item on the spot being looked at, then washes or plays the music.
  void UnlockEvent();
  // Bound in scenes: puts something here without the ray's item check.
  void puttingSomething();
  // Water over the item for 3 s, then the wash is reported.
  void Washing();

 private:
  void PlaceHeldItem(Inventory& hand);
  platform::Transform& SpotInView();
  platform::Routine WashFor3Seconds();
};

}  // namespace game
