#pragma once
// Shared pieces of the animation tests: a receiver of animation events and a linear clip.
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace animation_test {

// Records the int argument of every message named `message` that reaches its object.
struct EventReceiver : platform::Component {
  std::string message = "Mark";
  std::vector<int> received;
  void Awake() override {
    RegisterMessage(message, [this](int value) { received.push_back(value); });
  }
};

// x of the path's local position from 0 to `length` metres over `length` seconds.
inline platform::AnimationClipPtr SlideClip(const std::string& name, float length,
                                            platform::WrapMode wrap = platform::WrapMode::Once,
                                            const std::string& path = "") {
  auto clip = std::make_shared<platform::AnimationClip>(name, wrap);
  clip->SetCurve(path, platform::AnimatedProperty::LocalPositionX, platform::AnimationCurve::Linear(0, 0, length, length));
  return clip;
}

inline int CountLogged(const std::string& text) {
  int n = 0;
  for (const auto& line : platform::CurrentLog().lines()) n += line.text == text;
  return n;
}

}  // namespace animation_test
