#pragma once
// Mono PCM at one rate for the whole game. A clip never changes once built, so the mixer thread
// can read it while the game thread holds it too.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
using ClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  static constexpr int kSampleRate = 22050;

  // Non-finite samples become 0 and the rest are clamped to -1..1, so a bad recipe cannot
  // poison the mix.
  AudioClip(std::string name, std::vector<float> samples);
  static ClipRef Create(std::string name, std::vector<float> samples);
  static ClipRef Silent(std::string name, float seconds);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  int sampleCount() const { return int(samples_.size()); }
  int frequency() const { return kSampleRate; }
  // Seconds.
  float length() const { return float(lengthSeconds()); }
  double lengthSeconds() const { return double(samples_.size()) / kSampleRate; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace platform
