/*
 * Builds immutable clips whose samples are cleaned once, in the constructor, which both factories
 * go through.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  // Finiteness is tested first because clamp would let NaN through.
  for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

ClipRef AudioClip::Create(std::string name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

ClipRef AudioClip::Silent(std::string name, float seconds) {
  // Half a second gives 11025 samples; a negative length gives an empty clip.
  size_t count = size_t(std::max(0.0f, seconds) * kSampleRate);
  return Create(std::move(name), std::vector<float>(count, 0.0f));
}

}  // namespace platform
