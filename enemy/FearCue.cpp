/*
 * Measures the listed enemies every frame, then drives the vignette, heartbeat, music and captions
 * from that one result, so Measure has to run first. Closeness follows the nearest active enemy,
 * while an enabled enemy that chases raises the chase flag at whatever distance. With no sitter or
 * no positive range, the cues fall silent.
 */
#include "enemy/FearCue.h"

#include <algorithm>

#include "enemy/Enemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Captions.h"
#include "platform/ui/Image.h"

namespace game {

using namespace platform;

void FearCue::Update() {
  Measure();
  ShowCloseness();
  FadeChaseMusic();
  Caption();
}

void FearCue::Measure() {
  closeness_ = 0;
  chased_ = false;
  nearestWalks_ = false;
  Transform* s = sitter.Get();
  if (!s || range <= 0) return;
  for (const Ref<Enemy>& ref : enemies) {
    Enemy* e = ref.Get();
    if (!e || !e->gameObject().activeInHierarchy()) continue;
    float distance = Vector3::Distance(e->transform().position(), s->position());
    // With range 9, an enemy 4.5 m away gives 1 - 4.5 / 9 = 0.5, and from 9 m on the clamp holds
    // it at 0.
    float closeness = std::clamp(1.0f - distance / range, 0.0f, 1.0f);
    if (closeness > closeness_) {
      // Taken together with the closeness, so the footsteps caption speaks of the nearest enemy
      // and not of another one walking farther off.
      closeness_ = closeness;
      const NavMeshAgent* agent = e->agent.Get();
      nearestWalks_ = agent && agent->enabled() && agent->velocity().magnitude() > 0.3f;
    }
    chased_ = chased_ || (e->enabled() && e->State() == EnemyState::chase);
  }
}

void FearCue::ShowCloseness() {
  if (Image* v = vignette.Get()) v->color.a = vignetteAlpha * closeness_;
  AudioSource* beat = heartbeat.Get();
  if (!beat) return;
  beat->volume = closeness_;
  beat->pitch = 1.0f + 0.5f * closeness_;  // faster as it nears
  if (closeness_ > 0 && !beat->isPlaying()) beat->Play();
  if (closeness_ <= 0 && beat->isPlaying()) beat->Stop();
}

void FearCue::FadeChaseMusic() {
  AudioSource* music = chaseMusic.Get();
  if (!music) return;
  // A fade time of 0 or less gives a full step, switching the music within one frame.
  float step = musicFade > 0 ? Time::deltaTime() / musicFade : 1.0f;
  music->volume = std::clamp(music->volume + (chased_ ? step : -step), 0.0f, 1.0f);
  if (music->volume > 0 && !music->isPlaying()) music->Play();
  if (music->volume <= 0 && music->isPlaying()) music->Stop();
}

void FearCue::Caption() const {
  if (closeness_ >= captionCloseness && nearestWalks_) Captions::Show("[footsteps close]");
  if (chased_) Captions::Show("[chase music]");
}

}  // namespace game
