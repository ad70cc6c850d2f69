// Settings: sound and music switches, the volume, music and effect sliders on the left; the
// graphics quality, the movement controls, look sensitivity, vertical look and crouch on the
// right; back, remove-ads and apply along the bottom.
#include <string>

#include "common/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/LookSensitivity.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/prefabs/Look.h"
#include "toolkit/StoredChoice.h"
#include "toolkit/ToolKit_Controls.h"
#include "toolkit/ToolKit_Quality.h"
#include "toolkit/ToolKit_Slider_Value.h"

namespace scenes::menu {

using namespace platform;
using game::MainMenu;
using game::ToolKit_Main_Menu;
using game::ToolKit_SoundManager;
using game::ToolKit_ToolBox;
using Events = game::ToolKit_Firebase_Events::Events;

namespace {
// Column centres and width, measured from the middle of the card. The columns span -470 to -30 and
// 30 to 470, so there are 60 units between them and 50 to each edge of the 1040-wide card.
constexpr float kLeft = -250, kRight = 250, kColumn = 440;

Text& Label(GameObject& card, const std::string& name, const std::string& text, float x, float y) {
  Text& label = UI::CreateText(card, name, UI::kTop, {kColumn, 36}, {x, y}, text, 24);
  label.alignment = TextAnchor::MiddleLeft;
  label.color = look::kMuted;
  label.raycastTarget = false;
  return label;
}

// The slider is 80 units narrower than the column and shifted left by 40, so its left edge lines
// up with the label and the space on the right is free for a value. Note the parameter order:
// `max` comes before `min`.
Slider& LabelledSlider(GameObject& card, const std::string& name, const std::string& text, float x, float y,
                       float max, float min = 0) {
  Label(card, name + "Label", text, x, y);
  return look::PanelSlider(card, name, UI::kTop, {kColumn - 80, 24}, {x - 40, y - 42}, min, max, max, max > 1);
}

// Switching the music off stops the lullaby and on starts it again: the menu's volume slider
// keeps the music audible whatever the switch says, so muting by volume is not enough here.
void MusicFollowsSwitch(Button& button, ToolKit_SoundManager& sound) {
  // The handler outlives this builder, so it holds a Ref and looks the manager and the stored
  // settings up at each press. If either is gone it does nothing.
  Ref<ToolKit_SoundManager> manager(sound);
  button.onClick.Add([manager] {
    ToolKit_SoundManager* s = manager.Get();
    game::ToolKit_DB* db = ToolKit_ToolBox::CurrentDB();
    if (!s || !db) return;
    // The flag is read after the switch has changed it: true means the music was just turned on,
    // so it is started; false means it was just turned off.
    if (db->DB_Music_On_Off) s->Sound_Manager_Play_Music();
    else if (AudioSource* music = s->SoundManager_Music_AudioSource.Get()) music->Stop();
  });
}

void AddSwitches(MenuScene& m, GameObject& card) {
  Ref<ToolKit_ToolBox> box(m.kit.toolBox);
  Button& sound = look::Secondary(card, "SoundSwitch", UI::kTop, {kColumn, 64}, {kLeft, -92}, "Sound effects");
  game::toolkit::AddSwitchIcon(m.kit.soundManager, sound, game::toolkit::Switch::Sound);
  sound.onClick.Add(box, &ToolKit_ToolBox::ToolBox_Sound_On_Off);
  look::Clicks(sound);
  Button& music = look::Secondary(card, "MusicSwitch", UI::kTop, {kColumn, 64}, {kLeft, -166}, "Music");
  game::toolkit::AddSwitchIcon(m.kit.soundManager, music, game::toolkit::Switch::Music);
  // The toggle has to be registered before MusicFollowsSwitch, which reads the stored flag. The
  // other way round it would see the old value and stop the music when it is switched on.
  music.onClick.Add(box, &ToolKit_ToolBox::ToolBox_Music_On_Off);
  MusicFollowsSwitch(music, m.kit.soundManager);
  look::Clicks(music);
}

// A music or effects slider with its stored value beside it. A first run starts them full.
void AddLevelSlider(GameObject& card, const std::string& name, const std::string& text, float y, bool isMusic) {
  const char* key = isMusic ? game::keys::kMusic : game::keys::kSound;
  // Checks for the key, not for a value, so a player who set the level to 0 keeps it. The default
  // is stored before the display component is added.
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, 100);
  Slider& slider = LabelledSlider(card, name, text, kLeft, y, 100);
  // The text starts 157 units right of the column's centre, 17 past the slider's end at 140.
  Text& value = UI::CreateText(card, name + "Value", UI::kTop, {70, 36}, {kLeft + 192, y - 36}, "100", 24);
  value.alignment = TextAnchor::MiddleRight;
  auto& display = slider.gameObject().AddComponent<game::ToolKit_Slider_Value>();
  // Exactly one of the two flags is set, which tells the shared component which level it handles.
  display.isMusic = isMusic;
  display.isSound = !isMusic;
  display.toolKit_Slider_Value_Slider = slider;
  display.toolKit_Slider_Value_Text = value;
  slider.onValueChanged.Add(Ref<game::ToolKit_Slider_Value>(display),
                            &game::ToolKit_Slider_Value::ToolKit_Slider_Value_Change_Value);
}

// The sliders work in two ways. Volume (0 to 1) and sensitivity are handed to the menu, while the
// two levels (0 to 100) report each change to their own ToolKit_Slider_Value.
void AddSliders(MenuScene& m, GameObject& card) {
  m.menu.volumeSlider = LabelledSlider(card, "VolumeSlider", "Volume", kLeft, -240, 1);
  AddLevelSlider(card, "MusicSlider", "Music level", -314, true);
  AddLevelSlider(card, "SoundSlider", "Effects level", -388, false);
  m.menu.sensitivitySlider = LabelledSlider(card, "SensitivitySlider", "Look sensitivity", kRight, -314,
                                            game::kMaxLookSensitivity, game::kMinLookSensitivity);
}

// One row of buttons for either picker class. Both must offer the same set method, but their
// button lists have different names, so the list is passed as a pointer to member.
template <class Picker>
void AddPickerRow(MenuScene& m, GameObject& card, const std::string& prefix, const std::vector<std::string>& names,
                  float y, std::vector<Ref<GameObject>> Picker::*buttons) {
  // Shares the column out after taking 8 units per gap: two names give (440 - 8) / 2 = 216 each,
  // placed at 0 and 224, so the second ends exactly at 440.
  const float width = (kColumn - 8.0f * float(names.size() - 1)) / float(names.size());
  GameObject& row = UI::CreateElement(card, prefix + "Row", UI::kTop, {kColumn, 60}, {kRight, y}).gameObject();
  auto& picker = row.AddComponent<Picker>();
  for (int i = 0; i < int(names.size()); ++i) {
    Button& button = look::Choice(row, prefix + std::to_string(i), UI::kLeft, {width, 60},
                                  {float(i) * (width + 8.0f), 0}, names[size_t(i)]);
    if (Text* label = button.GetComponentInChildren<Text>(true)) label->fontSize = 21;
    // The button passes the same index it gets in the picker's list, so the list must be filled in
    // the order of the names.
    button.onClick.Add(Ref<Picker>(picker), &Picker::ToolKit_Quality_Settings_Menu_Quality_Set_Btn, i);
    look::Clicks(button);
    (picker.*buttons).push_back(button.gameObject());
  }
}

// The quality row takes its names from AppServices, so its button count and widths follow that
// list; the movement row has a fixed pair.
void AddPickers(MenuScene& m, GameObject& card) {
  Label(card, "QualityLabel", "Graphics", kRight, -92);
  AddPickerRow(m, card, "Quality", AppServices::qualityNames(), -130,
               &game::ToolKit_Quality::toolKit_Quality_Settings_Menu_Quality);
  Label(card, "ControlsLabel", "Movement", kRight, -210);
  AddPickerRow(m, card, "Controls", {"Fixed stick", "Floating stick"}, -248,
               &game::ToolKit_Controls::ToolKit_Controls_Settings_Menu_Quality);
}

// A label and a pair of choices on one line, storing the chosen index under `key`.
void AddStoredChoice(GameObject& card, const std::string& prefix, const std::string& text, const char* key,
                     const std::vector<std::string>& names, float y) {
  // `absentValue` is left at 0, so until the player chooses, the first name applies: Normal and
  // Toggle.
  AddChoiceRow(card, {prefix, text, key, names}, {kRight, y}, kColumn, 190);
}

void AddControlChoices(GameObject& card) {
  AddStoredChoice(card, "InvertLook", "Vertical look", game::keys::kInvertLook, {"Normal", "Inverted"}, -396);
  AddStoredChoice(card, "CrouchMode", "Crouch", game::keys::kCrouchHold, {"Toggle", "Hold"}, -448);
}

// "Controls", left of the title, opens the key bindings in place of the settings.
void AddControlsButton(MenuScene& m, GameObject& card, GameObject& settings) {
  Button& open = look::Secondary(card, "ControlsButton", UI::kTopLeft, {200, 56}, {50, -20}, "Controls");
  look::Clicks(open);
  // AddControlsScreen builds the bindings screen on the spot and is given the settings screen, so
  // that its back button can return here.
  look::Switches(open, AddControlsScreen(m, settings), settings);
}

// Back ends 252 from the card's left edge and Apply starts at 748. The middle of that gap is 500,
// while the card's middle is 520, hence the offset of -20 below. Resizing either button shifts it.
void AddActions(MenuScene& m, GameObject& card) {
  // Centred in the gap between Back and Apply.
  Button& removeAds = look::Secondary(card, "SettingsRemoveAdsButton", UI::kBottom, {300, look::kButtonHeight},
                                      {-20, 28}, "Remove ads");
  removeAds.onClick.Add(m.menuRef(), &MainMenu::RemoveAdsBtn);
  m.menu.RemoveAds2 = removeAds.gameObject();
  Button& back = look::Secondary(card, "SettingsBackButton", UI::kBottomLeft, {220, look::kButtonHeight}, {32, 28},
                                 "Back");
  look::Clicks(back);
  // Back only leaves the screen. Of the buttons here, Apply alone calls MainMenu::Configure.
  back.onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Settings_Back_Btn);
  back.gameObject().AddComponent<CancelButton>();
  Button& apply = look::Primary(card, "ApplyButton", UI::kBottomRight, {260, look::kButtonHeight}, {-32, 28},
                                "Apply");
  // Configure is registered before the step that closes the screen, so the settings are taken
  // while it is still open.
  apply.onClick.Add(m.menuRef(), &MainMenu::Configure);
  apply.onClick.Add(m.menuRef(), &MainMenu::PlayBtnClicksound);
  apply.onClick.Add(m.navRef(), &ToolKit_Main_Menu::ToolKit_Main_Menu_Settings_Back_Btn);
}
}  // namespace

// Registers the hidden screen with the navigator, then fills one card. The helpers use fixed
// positions, so their order does not affect the layout, but a new row must be checked against its
// neighbours by hand. The controls and accessibility screens are built from here too, each with
// the button that opens it.
void AddSettingsScreen(MenuScene& m) {
  GameObject& screen = look::Backdrop(m.canvas, "SettingsPanel", false, 0.55f);
  m.nav.toolKit_Main_Menu_Settings_Menu_Screen = screen;
  look::ScreenEvent(screen, Events::SettingScreen);
  GameObject& card = look::Panel(screen, "SettingsCard", UI::kCenter, {1040, 610}, {0, -40}, true);
  look::Title(card, "SettingsTitle", "Settings", 24);
  AddSwitches(m, card);
  AddSliders(m, card);
  AddPickers(m, card);
  AddControlChoices(card);
  AddControlsButton(m, card, screen);
  AddActions(m, card);
  // Right of the title, across from Controls.
  AddAccessibilityScreen(m, look::Secondary(card, "AccessibilityButton", UI::kTopRight, {200, 56}, {-50, -20},
                                            "Accessibility"));
}

}  // namespace scenes::menu
