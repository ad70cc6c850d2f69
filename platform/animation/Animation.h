#pragma once
// Plays named clips on its object: Play starts a clip from its beginning, or keeps it going when
// it already plays, and stops the others; a Once clip stops by itself at its end.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationDriver.h"
#include "platform/animation/AnimationState.h"

namespace platform {

class Animation : public AnimationDriver {
 public:
  // The default clip, played when the object is shown if playAutomatically is set.
  AnimationClipPtr clip;
  bool playAutomatically = true;

  // Adds (or replaces) a clip under `name`, by default the clip's own name.
  void AddClip(AnimationClipPtr clip, std::string name = "");
  // Null when there is no clip of that name.
  const AnimationClip* GetClip(const std::string& name) const;
  int GetClipCount() const { return int(states_.size()); }

  // False (with a warning) when there is no clip of that name.
  bool Play(const std::string& name);
  bool Play();
  void Stop();
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;

  // The state of a clip; an unknown name logs a warning and gives a detached state.
  AnimationState& operator[](const std::string& name);

  void OnEnable() override;
  void Tick(float deltaTime) override;

 private:
  AnimationState* Find(const std::string& name) const;
  void EnsureDefaultClip();

  std::vector<std::unique_ptr<AnimationState>> states_;
  AnimationState detached_;
};

}  // namespace platform
