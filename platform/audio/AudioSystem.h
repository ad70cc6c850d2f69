#pragma once
// The audio part of the frame loop. At the end of each frame it publishes what every source is
// playing to the mixer, then moves the playback clocks on by the real frame time. Headless runs
// have no device: the clocks still run, so a clip plays for exactly its length.
//
// The window host's sound device pulls samples from the mixer on its own thread:
//   std::shared_ptr<AudioMixer> mixer = AudioSystem::Current().mixer();   // game thread, once
//   mixer->Mix(stereoOut, frames, sampleRate);                            // device callback
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EngineSystem.h"

namespace platform {

class AudioListener;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // The running engine's audio system, created on first use.
  static AudioSystem& Current();

  float masterVolume() const { return masterVolume_; }
  // Clamped to 0..1; a value that is not a number is refused (logged).
  void SetMasterVolume(float volume);
  // Each bus's level multiplies its sources' volumes, live from the next frame. Clamped to 0..1;
  // a value that is not a number is refused (logged).
  float busVolume(AudioBus bus) const { return busVolumes_[BusIndex(bus)]; }
  void SetBusVolume(AudioBus bus, float volume);
  // Silences the output while full-screen ads show; playback runs on.
  void SetMuted(bool muted) { mixer_->SetMuted(muted); }
  bool muted() const { return mixer_->muted(); }

  // Shared so the device may hold it past the engine's end.
  std::shared_ptr<AudioMixer> mixer() const { return mixer_; }
  void Mix(float* stereoOut, int frames, int sampleRate) { mixer_->Mix(stereoOut, frames, sampleRate); }

  void EndFrame() override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Add(AudioListener& listener);
  void Remove(AudioListener& listener);
  std::optional<ListenerPose> Listener() const;

  Engine& engine_;
  // Only enabled sources and listeners on shown objects are here.
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  static size_t BusIndex(AudioBus bus) { return bus == AudioBus::Music ? 1 : 0; }

  float masterVolume_ = 1.0f;
  std::array<float, 2> busVolumes_{1.0f, 1.0f};
  std::shared_ptr<AudioMixer> mixer_;
};

}  // namespace platform
