#pragma once
// The age screen: a slider restored from "Age" with a label that follows it while it is dragged
// ("18", "18.5", "0"); selectAge stores the slider's value.
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class AgeSelection : public platform::Component {
 public:
  // Scene values.
  platform::Ref<platform::Text> Age;  // the label
  platform::Ref<platform::Slider> slider;

  float value = 0.0f;  // the age read at start

  void Start() override;
  void Update() override;
  // The confirm button.
  void selectAge();

 private:
  void ShowAge(float age);
};

}  // namespace game
