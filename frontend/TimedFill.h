#pragma once
// Fills a bar from empty to full over `seconds` of game time, from each showing of its object:
// the wait before a fixed-time scene change, shown as progress.
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace game {

class TimedFill : public platform::Component {
 public:
  // Scene values.
  platform::Ref<platform::Image> bar;
  float seconds = 1.0f;

  void OnEnable() override;
  void Update() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace game
