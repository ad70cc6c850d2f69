#pragma once
// The gameplay countdown indicator: a repeating countdown of adTime seconds whose indicator is
// shown, emptying, during the last 10 seconds of each cycle. It stands still once the level is
// complete, and once ads are removed it is hidden and stays so. It makes no ad call.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {
class Image;
}

namespace game {

class InGameAds : public platform::Component {
 public:
  // Scene values.
  float adTime = 0;  // seconds of one cycle
  platform::Ref<platform::GameObject> adTimerImage;
  platform::Ref<platform::Image> filler;  // its fill shows what is left of the last 10 s

  void Start() override;
  void Update() override;

 private:
  bool Paused() const;
  void Restart();

  bool imageon = false;
  bool FillerStarted = false;
  float fixedtime = 0;
};

}  // namespace game
