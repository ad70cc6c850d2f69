/*
 * Moves the slider to the stored level at start, and on each change stores the value, applies the
 * sound levels and updates the label.
 */
#include "toolkit/ToolKit_Slider_Value.h"

#include "common/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "toolkit/Numbers.h"
#include "toolkit/SoundLevels.h"

namespace game {

using namespace platform;

void ToolKit_Slider_Value::Start() {
  Slider* slider = toolKit_Slider_Value_Slider.Get();
  if (!slider) {
    Debug::LogWarning("ToolKit_Slider_Value: the slider is not set on " + name());
    return;
  }
  // With neither flag set, the slider keeps its scene value.
  if (!isMusic && !isSound) return;
  float start = isSound ? PlayerPrefs::GetFloat(keys::kSound) : PlayerPrefs::GetFloat(keys::kMusic);
  slider->SetValue(start);
}

void ToolKit_Slider_Value::ToolKit_Slider_Value_Change_Value() {
  Slider* slider = toolKit_Slider_Value_Slider.Get();
  if (!slider) {
    Debug::LogWarning("ToolKit_Slider_Value: the slider is not set on " + name());
    return;
  }
  float value = slider->value();
  if (isMusic) PlayerPrefs::SetFloat(keys::kMusic, value);
  if (isSound) PlayerPrefs::SetFloat(keys::kSound, value);
  // Must follow the writes above, because the levels are applied from the stored values. The label
  // is optional.
  toolkit::ApplySoundLevels();
  if (Text* text = toolKit_Slider_Value_Text.Get()) text->text = toolkit::GeneralNumber(value);
}

}  // namespace game
