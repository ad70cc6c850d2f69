/*
 * Opens an SDL output device and feeds it from a shared mixer. Open starts playback only once
 * every field the callback reads is set, and Close stops the callback before letting the mixer go;
 * that order is what keeps the two threads apart without a lock.
 */
#include "platform/window/AudioDevice.h"

#include <cstring>

#include <SDL2/SDL.h>

#include "platform/audio/AudioMixer.h"

namespace platform::window {

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(std::shared_ptr<AudioMixer> mixer, std::string& error) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound: ") + SDL_GetError();
    return false;
  }
  initialised_ = true;
  mixer_ = std::move(mixer);
  SDL_AudioSpec want{}, got{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms: short enough for footsteps, long enough not to crackle
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  // Only the rate may differ from the request; SDL converts the rest, so the callback can count on
  // stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    error = std::string("no sound device: ") + SDL_GetError();
    Close();
    return false;
  }
  sampleRate_ = got.freq;
  // SDL opens devices paused, so no callback runs before sampleRate_ is stored.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  mixer_.reset();
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  initialised_ = false;
}

void AudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  // A stereo float frame is 8 bytes: 8192 bytes make 1024 frames.
  int frames = bytes / int(2 * sizeof(float));
  std::memset(stream, 0, size_t(bytes));
  if (device->mixer_) device->mixer_->Mix(out, frames, device->sampleRate_);
}

}  // namespace platform::window
