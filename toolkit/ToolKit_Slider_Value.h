#pragma once
// A music or sound volume slider whose value is stored ("Music", "Sound"), shown as text and
// applied to the mixer's music or effects bus as it moves.
//
//   slider.onValueChanged.Add(Ref<ToolKit_Slider_Value>(value),
//                             &ToolKit_Slider_Value::ToolKit_Slider_Value_Change_Value);
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class ToolKit_Slider_Value : public platform::Component {
 public:
  bool isMusic = false;
  bool isSound = false;
  platform::Ref<platform::Slider> toolKit_Slider_Value_Slider;
  platform::Ref<platform::Text> toolKit_Slider_Value_Text;

  void Start() override;

  void ToolKit_Slider_Value_Change_Value();
};

}  // namespace game

// With both flags set the slider starts at the stored "Sound" and stores its value under both
// keys. The start value is read from the store before the slider is moved, so a change handler
// bound to the slider cannot overwrite "Sound" with the music value on the way.
