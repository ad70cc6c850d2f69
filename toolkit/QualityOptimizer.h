#pragma once
// The start-up optimisers' one way to set the frame rate and the quality level: the screen stays
// awake, 60 frames a second, and the level follows the device's memory
// (QualitySettings::LevelForMemory). They differ only in what they do with the stored "Quality".
#include "platform/core/Component.h"

namespace game {

enum class StoredQuality {
  Ignored,   // the level is applied, nothing is stored
  Replaced,  // the level from memory is stored, over any earlier choice
  Kept,      // a stored level (the player's choice) wins; otherwise the one from memory is stored
};

// Target frame rate 60, then the level chosen as `stored` says, applied with its expensive changes.
void ApplyStartupQuality(StoredQuality stored);

// Keeps the screen awake when created, then after waitTime seconds turns vertical sync off and
// applies the level.
class QualityOptimizer : public platform::Component {
 public:
  float waitTime = 0.0f;  // scene value

  void Awake() override;

 protected:
  explicit QualityOptimizer(StoredQuality stored) : stored_(stored) {}

 private:
  platform::Routine ApplyAfterWait();

  StoredQuality stored_;
};

}  // namespace game
