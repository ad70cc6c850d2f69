#include "interaction/TriggerEvents.h"

#include "platform/physics/Collider.h"

namespace game {

void TriggerEvents::OnTriggerEnter(platform::Collider& other) {
  if (activated || !other.CompareTag("Player")) return;
  interactEvent.Invoke();
  activated = true;
}

void TriggerEvents::LoadState() {
  // Replays the lasting effect of a trigger that fired before the save, not the event itself.
  if (activated) OnSaveEvent.Invoke();
}

}  // namespace game
