/*
 * Builds a settings screen in code: sound and music switches, a row of graphics quality buttons
 * and a volume slider on one panel. The toolkit objects are created first, because the buttons
 * bind their click handlers to them. Clicks and slider changes then run through those listeners,
 * with the quality picker and the slider's value display attached as components to the row and the
 * slider.
 */
#include "toolkit/ToolKitDemoScene.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "toolkit/ToolKitRig.h"
#include "toolkit/ToolKit_Quality.h"
#include "toolkit/ToolKit_Slider_Value.h"

namespace game::toolkit {

using namespace platform;

namespace {
const Color kBacking{0.08f, 0.09f, 0.12f, 0.85f};
const Color kAmber{0.96f, 0.7f, 0.32f, 1.0f};

// A switch button that toggles the stored switch and then clicks (heard only when sound is on).
Button& AddSwitch(GameObject& panel, ToolKitRig& kit, const char* name, const char* label, float y, Switch which,
                  void (ToolKit_ToolBox::*toggle)()) {
  Button& button = UI::CreateButton(panel, name, UI::kTop, {360, 72}, {0, y}, label);
  AddSwitchIcon(kit.soundManager, button, which);
  // The toggle is added ahead of the click sound, so that the sound is played under the new
  // setting.
  button.onClick.Add(Ref<ToolKit_ToolBox>(kit.toolBox), toggle);
  button.onClick.Add(Ref<ToolKit_SoundManager>(kit.soundManager), &ToolKit_SoundManager::Sound_Manager_Play_Sound, 0);
  return button;
}

// Child 0 of each button is its highlight, as the quality picker expects; the label comes after.
GameObject& AddQualityButton(GameObject& row, ToolKitRig& kit, ToolKit_Quality& picker, int level) {
  const std::string name = "Quality" + std::to_string(level);
  // Buttons are 132 wide and start 142 apart, leaving gaps of 10. With four levels the last starts
  // at 426 and ends at 558, the width of the row; another level would need a wider row.
  Image& backing = UI::CreateImage(row, name, UI::kLeft, {132, 64}, {float(level) * 142.0f, 0},
                                   Sprites::RoundedRect(name + " backing", 132, 64, 14.0f, kBacking));
  Button& button = backing.gameObject().AddComponent<Button>();
  button.targetGraphic = &backing;
  Image& highlight = UI::CreateImage(backing.gameObject(), "Highlight", UI::kCenter, {132, 64}, {},
                                     Sprites::RoundedRect(name + " highlight", 132, 64, 14.0f, kAmber, 4.0f));
  // The highlight and the label lie over the button, so they are taken out of hit testing and
  // leave the pointer to the backing image.
  highlight.raycastTarget = false;
  Text& text = UI::CreateText(backing.gameObject(), "Text", UI::kCenter, {124, 56}, {},
                              AppServices::qualityNames()[size_t(level)], 24);
  text.raycastTarget = false;
  // The level is bound to the listener here, so each button passes its own number to the shared
  // picker.
  button.onClick.Add(Ref<ToolKit_Quality>(picker), &ToolKit_Quality::ToolKit_Quality_Settings_Menu_Quality_Set_Btn,
                     level);
  button.onClick.Add(Ref<ToolKit_SoundManager>(kit.soundManager), &ToolKit_SoundManager::Sound_Manager_Play_Sound, 0);
  return backing.gameObject();
}

void AddQualityRow(GameObject& panel, ToolKitRig& kit) {
  UI::CreateText(panel, "QualityLabel", UI::kTop, {560, 40}, {0, -290}, "Graphics", 26);
  GameObject& row = UI::CreateElement(panel, "QualityRow", UI::kTop, {558, 64}, {0, -336}).gameObject();
  // The picker has to exist before the buttons, since each one binds its click to it. They are
  // added in level order, which makes a button's index in the picker's list equal to its level.
  auto& picker = row.AddComponent<ToolKit_Quality>();
  for (int level = 0; level < int(AppServices::qualityNames().size()); ++level)
    picker.toolKit_Quality_Settings_Menu_Quality.push_back(AddQualityButton(row, kit, picker, level));
}

void AddSoundSlider(GameObject& panel) {
  UI::CreateText(panel, "SoundLabel", UI::kTop, {560, 40}, {0, -420}, "Sound volume", 26);
  Slider& slider = UI::CreateSlider(panel, "SoundSlider", UI::kTop, {400, 24}, {-40, -476}, 0, 100, 100, true);
  // The text starts as "100" to match the slider's starting value, because the listener below
  // updates it only when the value changes.
  Text& value = UI::CreateText(panel, "SoundValue", UI::kTop, {80, 40}, {220, -468}, "100", 26);
  auto& display = slider.gameObject().AddComponent<ToolKit_Slider_Value>();
  display.isSound = true;
  // The display component sits on the slider's own object but still needs both references set: the
  // slider it reads and the text it writes.
  display.toolKit_Slider_Value_Slider = slider;
  display.toolKit_Slider_Value_Text = value;
  slider.onValueChanged.Add(Ref<ToolKit_Slider_Value>(display),
                            &ToolKit_Slider_Value::ToolKit_Slider_Value_Change_Value);
}
}  // namespace

// Fills the given scene with a camera, the toolkit and the settings panel. The toolkit must come
// before the switches and the quality row, which take their sound manager and toolbox from `kit`.
void BuildSettingsDemoScene(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();

  ToolKitRig kit = AddToolKit(scene);
  kit.soundManager.SoundManager_Music_AudioSource->playOnAwake = true;  // the lullaby runs, muted when off

  GameObject& canvas = UI::CreateCanvas(scene, "Canvas");
  GameObject& panel = UI::CreateImage(canvas, "Panel", UI::kCenter, {640, 560}, {},
                                      Sprites::RoundedRect("settings panel", 640, 560, 24.0f, kBacking))
                          .gameObject();
  UI::CreateText(panel, "Title", UI::kTop, {560, 60}, {0, -24}, "Settings", 40);
  AddSwitch(panel, kit, "SoundSwitch", "Sound", -104, Switch::Sound, &ToolKit_ToolBox::ToolBox_Sound_On_Off);
  // Placed 92 below the sound switch: the button height of 72 plus a gap of 20.
  AddSwitch(panel, kit, "MusicSwitch", "Music", -196, Switch::Music, &ToolKit_ToolBox::ToolBox_Music_On_Off);
  AddQualityRow(panel, kit);
  AddSoundSlider(panel);
}

}  // namespace game::toolkit
