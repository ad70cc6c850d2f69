#pragma once
// The playing state of one clip of an Animation: its time and speed, e.g.
//   animation["RL"].speed = 2;
#include <string>

#include "platform/animation/ClipPlayback.h"

namespace platform {

class AnimationState {
 public:
  AnimationState() = default;
  AnimationState(std::string name, AnimationClipPtr clip)
      : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(clip), playback_(std::move(clip)) {}

  // Playback rate; 2 plays twice as fast. Below 0 counts as 0 (the clip holds still).
  float speed = 1.0f;
  WrapMode wrapMode = WrapMode::Once;

  const std::string& name() const { return name_; }
  const AnimationClip* clip() const { return clip_.get(); }
  bool isPlaying() const { return playing_; }
  float time() const { return playback_.time(); }
  void SetTime(float seconds) { playback_.SetTime(seconds); }
  float length() const { return clip_ ? clip_->length() : 0.0f; }
  float normalizedTime() const { return length() > 0.0f ? time() / length() : 0.0f; }

 private:
  friend class Animation;
  std::string name_;
  AnimationClipPtr clip_;
  ClipPlayback playback_;
  bool playing_ = false;
};

}  // namespace platform
