#pragma once
// The SDL sound device: its callback pulls stereo samples from the game's mixer on SDL's audio
// thread. With no device (or SDL_AUDIODRIVER=dummy) the game runs on silently.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class AudioMixer;
}

namespace platform::window {

class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // False with `error` set when no device opens; the game then stays silent.
  bool Open(std::shared_ptr<AudioMixer> mixer, std::string& error);
  void Close();
  bool isOpen() const { return device_ != 0; }
  int sampleRate() const { return sampleRate_; }

 private:
  static void Callback(void* self, uint8_t* stream, int bytes);

  std::shared_ptr<AudioMixer> mixer_;
  uint32_t device_ = 0;
  int sampleRate_ = 0;
  bool initialised_ = false;
};

}  // namespace platform::window
