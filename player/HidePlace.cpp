/*
 * Puts the player into a hiding place and takes it out again by writing straight into the player
 * controller: its body, view limits and hidePlace reference, with Hide doing the crouching and
 * locking. That reference marks the player as hidden until ExitHidePlace clears it.
 */
#include "player/HidePlace.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

void HidePlace::Awake() {
  if (GameObject* tagged = GameObject::FindWithTag("Player")) player = tagged->GetComponent<PlayerController>();
}

void HidePlace::Interact() {
  PlayerController* p = player.Get();
  if (!p || !enterPlace) return;
  p->hidePlace = this;
  p->Hide(1);
  Transform& body = p->transform();
  body.SetPosition(enterPlace->position());
  body.SetRotation(enterPlace->localRotation());
  p->LevelView();
  float enterYaw = enterPlace->eulerAngles().y;
  // The yaw limits count from the place's own facing, not from however the player turned before.
  p->clampY = enterYaw + Mathf::DeltaAngle(enterYaw, body.eulerAngles().y);
  p->clampByY = true;
  // The range may run past 360: a facing of 350 with limits of -40 and 40 gives 310 to 390. clampY
  // is not wrapped either, so turning through north stays inside.
  p->clampYaxis = {enterYaw + clampCameraX.min, enterYaw + clampCameraX.max};
  p->clampXaxis = clampCameraY;
  if (Animation* animation = hidePlaceAnimation.Get()) animation->Play(hidePlaceHideAnimationName);
  if (hideSound) AudioSource::PlayClipAtPoint(hideSound, transform().position());
}

void HidePlace::ExitHidePlace() {
  PlayerController* p = player.Get();
  if (!p) return;
  Transform& body = p->transform();
  // Without an outPlace the player is released where it is.
  if (Transform* out = outPlace.Get()) {
    body.SetPosition(out->localPosition());
    body.SetRotation(out->localRotation());
  }
  p->clampByY = false;
  p->clampXaxis = {-90, 90};
  p->hidePlace = nullptr;
  p->Hide(0);
  p->LevelView();
  if (Animation* animation = hidePlaceAnimation.Get()) animation->Play(hidePlaceUnhideAnimationName);
  if (unhideSound) AudioSource::PlayClipAtPoint(unhideSound, transform().position());
}

}  // namespace game
