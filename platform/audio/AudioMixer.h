#pragma once
// Turns the game's sounding voices into stereo samples for the sound device. After each frame
// the game thread publishes a snapshot of its voices; the device thread mixes from the latest
// snapshot and keeps its own read position per voice, so the sound runs on between snapshots
// instead of jumping to the game's clock.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// One sounding clip as the game thread sees it at the end of a frame.
struct MixVoice {
  uint64_t id = 0;              // new for every start, restart or seek
  ClipRef clip;
  double startSeconds = 0.0;    // where a device that has not heard this voice yet begins
  float pitch = 1.0f;
  float left = 1.0f, right = 1.0f;  // gains with the source's volume and placement in them
  bool loop = false;
};

class AudioMixer {
 public:
  // Game thread.
  void Publish(std::vector<MixVoice> voices, float masterVolume);
  // Any thread. Muted output is silence while playback runs on (full-screen ads).
  void SetMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

  // Device thread: fills `frames` interleaved stereo frames (left, right) at `sampleRate`.
  void Mix(float* stereoOut, int frames, int sampleRate);

  // The latest snapshot, for tests and diagnostics.
  std::vector<MixVoice> voices() const;
  float masterVolume() const;

 private:
  struct Snapshot {
    std::vector<MixVoice> voices;
    float masterVolume = 1.0f;
  };
  struct Cursor {
    double position = 0.0;  // in clip samples
    float left = 0.0f, right = 0.0f;  // gains reached at the end of the last buffer
    bool seen = false;
  };
  std::shared_ptr<const Snapshot> Latest() const;
  Cursor& CursorFor(const MixVoice& voice, float master);
  static void AddVoice(const MixVoice& voice, Cursor& cursor, float* out, int frames, int sampleRate, float master);

  mutable std::mutex snapshotMutex_;
  std::shared_ptr<const Snapshot> snapshot_;
  std::mutex mixMutex_;  // one device callback at a time
  std::unordered_map<uint64_t, Cursor> cursors_;
  std::atomic<bool> muted_{false};
};

}  // namespace platform
