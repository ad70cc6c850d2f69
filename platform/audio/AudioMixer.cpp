/*
 * Mixes the latest published voices into stereo output, resampling each clip from a read position
 * of its own. snapshotMutex_ is held just long enough to swap or copy a pointer, while mixMutex_
 * guards the cursors for a whole mix. Cursors are keyed by voice id: a new id starts at its
 * startSeconds, and an id that leaves the snapshot loses its cursor.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AudioMixer::Publish(std::vector<MixVoice> voices, float masterVolume) {
  // Built before locking, and declared before the lock so that the old snapshot it receives is let
  // go after the mutex is unlocked.
  auto next = std::make_shared<const Snapshot>(Snapshot{std::move(voices), masterVolume});
  std::lock_guard lock(snapshotMutex_);
  snapshot_.swap(next);
  // The old snapshot is released here, outside the device thread where possible.
}

std::shared_ptr<const AudioMixer::Snapshot> AudioMixer::Latest() const {
  std::lock_guard lock(snapshotMutex_);
  return snapshot_;
}

std::vector<MixVoice> AudioMixer::voices() const {
  auto snapshot = Latest();
  return snapshot ? snapshot->voices : std::vector<MixVoice>{};
}

float AudioMixer::masterVolume() const {
  auto snapshot = Latest();
  return snapshot ? snapshot->masterVolume : 1.0f;
}

AudioMixer::Cursor& AudioMixer::CursorFor(const MixVoice& voice, float master) {
  auto [it, added] = cursors_.try_emplace(voice.id);
  Cursor& cursor = it->second;
  if (added) {
    // A new voice starts at its published gains; later changes are ramped.
    cursor.position = voice.startSeconds * AudioClip::kSampleRate;
    cursor.left = voice.left * master;
    cursor.right = voice.right * master;
  }
  cursor.seen = true;
  return cursor;
}

void AudioMixer::AddVoice(const MixVoice& voice, Cursor& cursor, float* out, int frames, int sampleRate, float master) {
  const std::vector<float>& s = voice.clip->samples();
  const size_t n = s.size();
  const float left0 = cursor.left, right0 = cursor.right;
  const float left1 = voice.left * master, right1 = voice.right * master;
  cursor.left = left1;
  cursor.right = right1;
  if (n == 0) return;
  // Clip samples per output frame: 22050 / 44100 at pitch 1 is 0.5, so every second frame falls
  // between two samples.
  const double step = double(AudioClip::kSampleRate) / sampleRate * voice.pitch;
  double pos = cursor.position;
  for (int i = 0; i < frames; ++i) {
    if (pos >= double(n)) {
      // The position stays past the end, so later buffers add nothing for this voice.
      if (!voice.loop) break;
      pos = std::fmod(pos, double(n));
    }
    size_t i0 = size_t(pos);
    // The last sample blends into the first when looping, which smooths the seam, and into itself
    // otherwise, which avoids reading past the end.
    size_t i1 = i0 + 1 < n ? i0 + 1 : (voice.loop ? 0 : i0);
    float frac = float(pos - double(i0));
    float value = s[i0] + (s[i1] - s[i0]) * frac;
    // Gains move across the buffer, so volume and pan changes do not click.
    float t = float(i + 1) / float(frames);
    out[2 * i] += value * (left0 + (left1 - left0) * t);
    out[2 * i + 1] += value * (right0 + (right1 - right0) * t);
    pos += step;
  }
  cursor.position = pos;
}

void AudioMixer::Mix(float* stereoOut, int frames, int sampleRate) {
  if (!stereoOut || frames <= 0) return;
  // Cleared before the other checks, so the device gets silence when there is nothing to mix.
  std::fill(stereoOut, stereoOut + 2 * size_t(frames), 0.0f);
  auto snapshot = Latest();
  if (!snapshot || sampleRate <= 0) return;
  std::lock_guard lock(mixMutex_);
  for (auto& [id, cursor] : cursors_) cursor.seen = false;
  float master = snapshot->masterVolume;
  for (const MixVoice& voice : snapshot->voices) {
    if (!voice.clip) continue;
    AddVoice(voice, CursorFor(voice, master), stereoOut, frames, sampleRate, master);
  }
  std::erase_if(cursors_, [](const auto& entry) { return !entry.second.seen; });
  // Muting comes after the voices are mixed, so their cursors have moved on and sound returns at
  // the right place.
  if (muted_) {
    std::fill(stereoOut, stereoOut + 2 * size_t(frames), 0.0f);
    return;
  }
  // Voices are summed without a limit: 0.8 and 0.7 make 1.5, which is cut to 1.
  for (int i = 0; i < 2 * frames; ++i) stereoOut[i] = std::clamp(stereoOut[i], -1.0f, 1.0f);
}

}  // namespace platform
