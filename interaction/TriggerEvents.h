#pragma once
// A one-shot trigger volume: its event list runs the first time the player enters; a second list
// replays its lasting effect after a saved game is loaded.
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace game {

class TriggerEvents : public platform::Component {
 public:
  platform::EventList interactEvent;
  bool activated = false;
  platform::EventList OnSaveEvent;

  void OnTriggerEnter(platform::Collider& other) override;
  void LoadState();
};

}  // namespace game
