#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"

namespace platform {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), mixer_(std::make_shared<AudioMixer>()) {}

AudioSystem::~AudioSystem() {
  // A device that outlives us hears silence rather than the last frame's voices.
  mixer_->Publish({}, masterVolume_);
}

AudioSystem& AudioSystem::Current() { return Engine::Current().System<AudioSystem>(); }

void AudioSystem::SetMasterVolume(float volume) {
  if (!std::isfinite(volume)) {
    Debug::LogWarning("AudioListener: master volume must be a number; keeping " + std::to_string(masterVolume_));
    return;
  }
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
  float& level = busVolumes_[BusIndex(bus)];
  if (!std::isfinite(volume)) {
    Debug::LogWarning("AudioSystem: a bus volume must be a number; keeping " + std::to_string(level));
    return;
  }
  level = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Add(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Add(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void AudioSystem::Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

std::optional<ListenerPose> AudioSystem::Listener() const {
  // Without a listener, placed sources are heard unplaced rather than not at all.
  if (listeners_.empty()) return std::nullopt;
  const Transform& ears = listeners_.front()->transform();
  return ListenerPose{ears.position(), ears.rotation()};
}

void AudioSystem::EndFrame() {
  std::optional<ListenerPose> listener = Listener();
  const ListenerPose* pose = listener ? &*listener : nullptr;
  double seconds = engine_.time().unscaledDeltaTime;
  std::vector<MixVoice> voices;
  // Nothing below calls game code, so the list cannot change under the loop.
  for (AudioSource* source : sources_) {
    // Reported before the clocks move, so the device hears a new voice from its first sample.
    source->AppendVoices(voices, pose, busVolume(source->bus));
    source->Advance(seconds);
    if (source->removeWhenDone_ && !source->Sounding()) engine_.MarkForDestroy(source->gameObject());
  }
  mixer_->Publish(std::move(voices), masterVolume_);
}

}  // namespace platform
