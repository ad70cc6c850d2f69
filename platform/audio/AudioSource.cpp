/*
 * Keeps one source's playback state: a main clip with its clock, and a list of one-shots that each
 * carry their own. Play, Pause, SetTime and the like only change this state. Once per frame the
 * audio system reads it through AppendVoices and then moves it on with Advance. A start or a seek
 * takes a new voice id, which makes the device begin again from the reported time.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
// Frame times are sums of floats; a clip whose length the frames reach within this counts as ended.
constexpr double kEndSlack = 1e-6;

// Shared by all sources, so no two voices have the same id; the first is 1, leaving 0 for a source
// that has not started.
uint64_t NextVoiceId() {
  static uint64_t next = 0;
  return ++next;
}

bool Ended(double time, const ClipRef& clip) { return !clip || time + kEndSlack >= clip->lengthSeconds(); }
}  // namespace

void AudioSource::OnEnable() {
  AudioSystem::Current().Add(*this);
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
  Halt();
  // FindSystem rather than Current(), which would create an audio system just to leave it.
  if (auto* system = Engine::Current().FindSystem<AudioSystem>()) system->Remove(*this);
}

void AudioSource::SetClip(ClipRef clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  playing_ = false;
  time_ = 0.0;
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("AudioSource on '" + name() + "': cannot " + what + " while disabled or hidden");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  if (paused_) {
    paused_ = false;
    // Keeps the voice id. If only one-shots were paused, playing_ is false and the clip starts
    // from the beginning below.
    if (playing_) return;  // resumed where it was paused
  }
  if (!clip_) return;
  playing_ = true;
  time_ = 0.0;
  voiceId_ = NextVoiceId();
}

void AudioSource::Halt() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
  oneShots_.clear();
}

void AudioSource::Stop() { Halt(); }

void AudioSource::Pause() {
  // Ignored while nothing sounds; a leftover pause would hold back the next one-shot.
  if (Sounding()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
  if (!clip) {
    Debug::LogWarning("AudioSource on '" + name() + "': PlayOneShot without a clip");
    return;
  }
  if (!CanPlay("play a one-shot")) return;
  oneShots_.push_back({clip, 0.0, volumeScale, NextVoiceId()});
}

bool AudioSource::isPlaying() const { return Sounding() && !paused_ && isActiveAndEnabled(); }

void AudioSource::SetTime(float seconds) {
  // Clamping would let NaN through, so it is refused here.
  if (!clip_ || !std::isfinite(seconds)) return;
  time_ = std::clamp(double(seconds), 0.0, clip_->lengthSeconds());
  // The device starts over from the new position.
  voiceId_ = NextVoiceId();
}

float AudioSource::EffectivePitch() const { return std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 3.0f) : 1.0f; }

float AudioSource::EffectiveVolume() const { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }

// With minDistance 1, a distance of 4 gives 0.25 in Logarithmic mode; Linear with maxDistance 5
// gives 0.5 at distance 3. The floor on `nearest` keeps the division away from zero.
float AudioSource::Attenuation(float distance) const {
  float nearest = std::max(minDistance, 1e-3f);
  float farthest = std::max(maxDistance, nearest);
  float d = std::clamp(distance, nearest, farthest);
  if (rolloffMode == AudioRolloffMode::Logarithmic) return nearest / d;
  return farthest > nearest ? 1.0f - (d - nearest) / (farthest - nearest) : 1.0f;
}

AudioSource::StereoGain AudioSource::Placement(const ListenerPose* listener) const {
  float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.0f, 1.0f) : 0.0f;
  if (blend <= 0.0f || !listener) return {};
  Vector3 offset = Quaternion::Inverse(listener->rotation) * Vector3(transform().position() - listener->position);
  float distance = offset.magnitude();
  // On top of the listener there is no direction, so the sound stays centred.
  float pan = distance > 1e-4f ? std::clamp(offset.x / distance, -1.0f, 1.0f) : 0.0f;
  // Equal power, scaled so a sound straight ahead is at full level in both ears.
  float angle = (pan + 1.0f) * Mathf::PI * 0.25f;
  // The cap means panning only lowers the far ear: pan 0.5 gives about 0.54 left and 1 right.
  float left = std::min(1.0f, std::sqrt(2.0f) * std::cos(angle));
  float right = std::min(1.0f, std::sqrt(2.0f) * std::sin(angle));
  float gain = Mathf::Lerp(1.0f, Attenuation(distance), blend);
  return {gain * Mathf::Lerp(1.0f, left, blend), gain * Mathf::Lerp(1.0f, right, blend)};
}

void AudioSource::AppendVoices(std::vector<MixVoice>& out, const ListenerPose* listener, float busVolume) const {
  if (paused_ || !Sounding()) return;
  StereoGain placed = Placement(listener);
  // A muted source still reports its voices at zero gain.
  float level = mute ? 0.0f : EffectiveVolume() * busVolume;
  float pitchNow = EffectivePitch();
  if (playing_)
    out.push_back({voiceId_, clip_, time_, pitchNow, placed.left * level, placed.right * level, loop});
  for (const OneShot& shot : oneShots_) {
    float scale = level * std::max(0.0f, shot.volumeScale);
    out.push_back({shot.id, shot.clip, shot.time, pitchNow, placed.left * scale, placed.right * scale, false});
  }
}

void AudioSource::Advance(double seconds) {
  if (paused_) return;
  // Clocks count clip time: 0.02 s at pitch 1.5 moves them 0.03 s.
  double step = seconds * EffectivePitch();
  if (playing_) AdvanceClip(step);
  for (OneShot& shot : oneShots_) shot.time += step;
  std::erase_if(oneShots_, [](const OneShot& shot) { return Ended(shot.time, shot.clip); });
}

// Needs a clip: playing_ is only set once clip_ is known to be there, and SetClip clears it.
void AudioSource::AdvanceClip(double step) {
  time_ += step;
  if (!Ended(time_, clip_)) return;
  double length = clip_->lengthSeconds();
  if (!loop || length <= 0.0) {
    playing_ = false;
    time_ = 0.0;
    return;
  }
  // Keeps the overshoot: a 2 s loop reaching 2.04 goes on at 0.04.
  time_ = std::fmod(time_, length);
  // A time just short of the end counts as ended but survives fmod, so it is wrapped by hand.
  if (Ended(time_, clip_)) time_ = 0.0;
}

Ref<AudioSource> AudioSource::PlayClipAtPoint(const ClipRef& clip, const Vector3& position, float volume) {
  if (!clip) {
    Debug::LogWarning("PlayClipAtPoint without a clip");
    return {};
  }
  GameObject& object = Scenes::Active().CreateObject("One shot audio");
  object.transform().SetPosition(position);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip_ = clip;
  source.volume = volume;
  source.spatialBlend = 1.0f;
  // EndFrame removes the object once Sounding() is false, so a paused clip keeps it alive.
  source.removeWhenDone_ = true;
  source.Play();
  return source;
}

}  // namespace platform
