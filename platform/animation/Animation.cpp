/*
 * Holds a list of named clip states and advances the playing ones on each Tick. Play rewinds the
 * other states and marks its own as playing; Tick then moves it along until the playback reports
 * its end. The default clip joins the list only when Play or the index operator needs it.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

AnimationState* Animation::Find(const std::string& name) const {
  for (const auto& state : states_)
    if (state->name() == name) return state.get();
  return nullptr;
}

void Animation::AddClip(AnimationClipPtr newClip, std::string name) {
  if (!newClip) {
    Debug::LogWarning("Animation on '" + gameObject().name + "': AddClip without a clip");
    return;
  }
  // The name is read here because the clip pointer is moved away on the next line.
  if (name.empty()) name = newClip->name;
  auto state = std::make_unique<AnimationState>(name, std::move(newClip));
  // Assigning in place keeps names unique and keeps references handed out by the index operator
  // valid.
  if (AnimationState* existing = Find(name)) {
    *existing = std::move(*state);
    return;
  }
  states_.push_back(std::move(state));
}

void Animation::EnsureDefaultClip() {
  if (clip && !Find(clip->name)) AddClip(clip);
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
  if (AnimationState* state = Find(name)) return state->clip();
  // The default clip may not be in the list yet, so it is checked separately.
  return clip && clip->name == name ? clip.get() : nullptr;
}

bool Animation::Play(const std::string& name) {
  EnsureDefaultClip();
  AnimationState* state = Find(name);
  if (!state) {
    Debug::LogWarning("Animation on '" + gameObject().name + "' has no clip '" + name + "' to play");
    return false;
  }
  for (const auto& other : states_)
    if (other.get() != state) {
      other->playing_ = false;
      other->playback_.Rewind();
    }
  if (!state->playing_) {
    state->playback_.Rewind();
    state->playing_ = true;
  }
  return true;
}

bool Animation::Play() {
  if (!clip) {
    Debug::LogWarning("Animation on '" + gameObject().name + "' has no default clip to play");
    return false;
  }
  return Play(clip->name);
}

void Animation::Stop() {
  for (const auto& state : states_) {
    state->playing_ = false;
    state->playback_.Rewind();
  }
}

void Animation::Stop(const std::string& name) {
  if (AnimationState* state = Find(name)) {
    state->playing_ = false;
    state->playback_.Rewind();
  }
}

bool Animation::IsPlaying(const std::string& name) const {
  AnimationState* state = Find(name);
  return state && state->playing_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

AnimationState& Animation::operator[](const std::string& name) {
  EnsureDefaultClip();
  if (AnimationState* state = Find(name)) return *state;
  Debug::LogWarning("Animation on '" + gameObject().name + "' has no clip '" + name + "'");
  // All unknown names share this one object; resetting it drops values written after an earlier
  // failed lookup.
  detached_ = AnimationState();
  return detached_;
}

void Animation::OnEnable() {
  AnimationDriver::OnEnable();
  if (playAutomatically && clip) Play(clip->name);
}

void Animation::Tick(float deltaTime) {
  // A clip added by an event during the pass starts with the next one.
  size_t count = states_.size();
  for (size_t i = 0; i < count && i < states_.size(); ++i) {
    // States are held by pointer, so this reference survives the vector growing during Advance.
    AnimationState& state = *states_[i];
    if (!state.playing_) continue;
    // Speed scales the step: 2 turns 0.02 s into 0.04 s. A negative speed counts as 0, which holds
    // the clip still instead of playing it backwards.
    if (!state.playback_.Advance(gameObject(), deltaTime * std::max(0.0f, state.speed), state.wrapMode)) {
      state.playing_ = false;
      state.playback_.Rewind();
    }
  }
}

}  // namespace platform
