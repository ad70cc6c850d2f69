#pragma once
// Plays clips from its object. A source sounds only while it is enabled and its object is shown:
// hiding or disabling it stops playback, and showing or enabling it again starts its clip from
// the beginning when playOnAwake is set (how game code starts the piano or the baby's crying).
//
//   auto& cry = baby.AddComponent<AudioSource>();
//   cry.SetClip(Sounds::Get("baby_cry"));
//   cry.loop = true;
//   cry.spatialBlend = 1.0f;                         // heard from where the baby is
//   steps.PlayOneShot(Sounds::Get("footstep_light_1"), 0.5f);
//   AudioSource::PlayClipAtPoint(Sounds::Get("door_creak"), door.position());
//
// Playback clocks run on real (unscaled) time: pausing the game does not slow its sound.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

struct MixVoice;

enum class AudioRolloffMode { Logarithmic, Linear };

// The mixer's two volume groups: the settings' music level acts on one, the effects level (and
// its off switch) on the other. Speech is an effect.
enum class AudioBus { Effects, Music };

// Where the listener is and which way it faces.
struct ListenerPose {
  Vector3 position;
  Quaternion rotation;
};

class AudioSource : public Component {
 public:
  float volume = 1.0f;        // 0..1; values outside are clamped when mixed
  float pitch = 1.0f;         // playback speed, clamped to 0.1..3
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;          // keeps playing, unheard
  float spatialBlend = 0.0f;  // 0: plain stereo; 1: placed in the world relative to the listener
  float minDistance = 1.0f;   // full loudness up to here
  float maxDistance = 500.0f;  // no further fading beyond here (silent here with Linear)
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  AudioBus bus = AudioBus::Effects;

  const ClipRef& clip() const { return clip_; }
  // A different clip stops the clip that was playing (one-shots go on); the same clip changes
  // nothing.
  void SetClip(ClipRef clip);

  // Starts the clip from the beginning, or resumes it when paused. A disabled source or a hidden
  // object cannot play (logged).
  void Play();
  // Ends the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever the source is doing, at volume × volumeScale.
  void PlayOneShot(const ClipRef& clip, float volumeScale = 1.0f);
  // The clip or a one-shot is sounding: not paused, not stopped, source enabled and shown.
  bool isPlaying() const;
  // Position in the clip in seconds (0 when stopped).
  float time() const { return float(time_); }
  void SetTime(float seconds);

  // Plays `clip` at `position` from a temporary object ("One shot audio") in the active scene,
  // fully placed in the world, which removes itself at the end of the frame in which the clip
  // ends. Returns the source, or an empty handle when there is no clip (logged).
  static Ref<AudioSource> PlayClipAtPoint(const ClipRef& clip, const Vector3& position, float volume = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    ClipRef clip;
    double time = 0.0;
    float volumeScale = 1.0f;
    uint64_t id = 0;
  };
  struct StereoGain {
    float left = 1.0f, right = 1.0f;
  };

  bool CanPlay(const char* what) const;
  void Halt();
  bool Sounding() const { return playing_ || !oneShots_.empty(); }
  float EffectivePitch() const;
  float EffectiveVolume() const;
  float Attenuation(float distance) const;
  StereoGain Placement(const ListenerPose* listener) const;
  // Called by the audio system once per frame: report the voices, then move the clocks on.
  void AppendVoices(std::vector<MixVoice>& out, const ListenerPose* listener, float busVolume) const;
  void Advance(double seconds);
  void AdvanceClip(double step);

  ClipRef clip_;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  uint64_t voiceId_ = 0;
  std::vector<OneShot> oneShots_;
  bool removeWhenDone_ = false;
};

}  // namespace platform
