/*
 * Checks the settings widgets one at a time: the rows of buttons, the sliders with their number
 * text, the optimiser, the score counter and the rotation. Where a widget has a stored value, the
 * test writes the preference first and loads the scene afterwards, because the value is read when
 * the scene starts. It then calls the handler directly and compares the preference, the engine's
 * state and what is shown. Some widgets look alike but store under different keys, so several
 * tests also check that the neighbour's key is left alone.
 */
#include <cmath>

#include "ToolKitTestScene.h"
#include "common/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "toolkit/Numbers.h"
#include "toolkit/ToolKit_Controls.h"
#include "toolkit/ToolKit_Optimizer.h"
#include "toolkit/ToolKit_Quality.h"
#include "toolkit/ToolKit_Quality_Setting.h"
#include "toolkit/ToolKit_Slider_Value.h"
#include "toolkit/Toolkit_Rotate.h"
#include "toolkit/Toolkit_Score.h"

using namespace platform;
using namespace game;
namespace keys = game::keys;

namespace {

class SettingsScreensTest : public toolkit_test::ToolKitTest {
 protected:
  // `count` buttons under one row object, each with its highlight as child 0.
  static std::vector<Ref<GameObject>> Row(Scene& s, int count) {
    GameObject& row = s.CreateObject("Row");
    std::vector<Ref<GameObject>> buttons;
    for (int i = 0; i < count; ++i) {
      GameObject& button = s.CreateObject("Button" + std::to_string(i), row);
      // Must be created before the label: Highlights() looks at child 0 of each button and would
      // otherwise report the label.
      s.CreateObject("Highlight", button);
      s.CreateObject("Label", button);
      buttons.push_back(button);
    }
    return buttons;
  }
  // Gives the active flag of each button's first child in row order, so a row of four with level 1
  // chosen reads {false, true, false, false}.
  static std::vector<bool> Highlights(const std::vector<Ref<GameObject>>& row) {
    std::vector<bool> shown;
    for (const auto& b : row) shown.push_back(b->transform().GetChild(0)->gameObject().activeSelf());
    return shown;
  }
  // Reads the objects themselves instead of their first child, for the picker whose list holds the
  // highlight objects directly.
  static std::vector<bool> Shown(const std::vector<Ref<GameObject>>& objects) {
    std::vector<bool> shown;
    for (const auto& o : objects) shown.push_back(o->activeSelf());
    return shown;
  }
};

TEST_F(SettingsScreensTest, QualityRowStoresAppliesAndHighlightsTheChosenLevel) {
  SetInt(keys::kQuality, 1);
  Ref<ToolKit_Quality> picker;
  LoadKit([&](Scene& s, toolkit::ToolKitRig&) {
    picker = s.CreateObject("Quality").AddComponent<ToolKit_Quality>();
    // Filled while the scene is being built, so that the row is there when the picker starts and
    // highlights the stored level.
    picker->toolKit_Quality_Settings_Menu_Quality = Row(s, 4);
  });
  const auto& row = picker->toolKit_Quality_Settings_Menu_Quality;
  EXPECT_EQ(Highlights(row), (std::vector<bool>{false, true, false, false})) << "start shows the stored level";
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);

  picker->ToolKit_Quality_Settings_Menu_Quality_Set_Btn(2);
  EXPECT_EQ(Highlights(row), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Int(keys::kQuality), 2);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(Int(keys::kDBSaveQualityLevel), 0) << "the store's quality key is another setting";

  // The row has indices 0 to 3. Index 7 matches none of them, so button 2, lit until now, goes
  // dark and no other lights up.
  picker->ToolKit_Quality_Settings_Menu_Quality_Check(7);
  EXPECT_EQ(Highlights(row), (std::vector<bool>(4, false))) << "an index outside the row highlights nothing";
}

TEST_F(SettingsScreensTest, StoreQualityPickerUsesItsOwnKey) {
  // The two keys hold different levels so that the result tells which one was read: 3 lights the
  // last button, 1 would light the second.
  SetInt(keys::kDBSaveQualityLevel, 3);
  SetInt(keys::kQuality, 1);
  Ref<ToolKit_Quality_Setting> picker;
  LoadKit([&](Scene& s, toolkit::ToolKitRig&) {
    picker = s.CreateObject("QualitySetting").AddComponent<ToolKit_Quality_Setting>();
    // The whole buttons stand in as highlights here, so choosing a level hides the other button
    // objects.
    for (const auto& button : Row(s, 4)) picker->Quality_Setting_Level_Highlight.push_back(button);
  });
  const auto& highlights = picker->Quality_Setting_Level_Highlight;
  EXPECT_EQ(Shown(highlights), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3) << "start applies the store's level";

  picker->Quality_Setting_Level(0);
  EXPECT_EQ(Shown(highlights), (std::vector<bool>{true, false, false, false}));
  // A choice has to reach three places: the preference, the store's field in memory and the
  // engine's quality level.
  EXPECT_EQ(Int(keys::kDBSaveQualityLevel), 0);
  EXPECT_EQ(db->DB_QualityLevel, 0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(Int(keys::kQuality), 1) << "\"Quality\" is untouched";
}

TEST_F(SettingsScreensTest, ControlsRowStoresTheSchemeAndChangesNothingElse) {
  SetInt(keys::kControls, 2);
  Ref<ToolKit_Controls> picker;
  LoadKit([&](Scene& s, toolkit::ToolKitRig&) {
    picker = s.CreateObject("Controls").AddComponent<ToolKit_Controls>();
    picker->ToolKit_Controls_Settings_Menu_Quality = Row(s, 3);
  });
  const auto& row = picker->ToolKit_Controls_Settings_Menu_Quality;
  EXPECT_EQ(Highlights(row), (std::vector<bool>{false, false, true}));
  // Taken after the load, so that only the button call below can make a difference.
  int quality = QualitySettings::GetQualityLevel();
  int changes = engine->app().qualityChanges();

  // The handler carries the quality row's name, but on this component it stores the control scheme
  // and leaves the quality level as it is.
  picker->ToolKit_Quality_Settings_Menu_Quality_Set_Btn(0);
  EXPECT_EQ(Highlights(row), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Int(keys::kControls), 0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), quality);
  EXPECT_EQ(engine->app().qualityChanges(), changes);
  EXPECT_FALSE(PlayerPrefs::HasKey(keys::kQuality));
}

TEST_F(SettingsScreensTest, SliderStartsFromItsKeyAndStoresAndShowsItsValue) {
  struct Case {
    const char* what;
    bool isMusic, isSound;
    float startsAt;                // stored Music 20, Sound 65
    float musicAfter, soundAfter;  // after the player moves it to 18.5
  };
  // With both flags set the sound value wins at the start, so the slider shows 65 and not 20, and
  // the move then writes 18.5 under both keys. With neither flag the slider keeps the 50 it was
  // built with and the move stores nothing, yet the text still follows.
  for (const Case& c : {Case{"music", true, false, 20, 18.5f, 65}, Case{"sound", false, true, 65, 20, 18.5f},
                        Case{"both: starts at the sound value, stores under both", true, true, 65, 18.5f, 18.5f},
                        Case{"neither", false, false, 50, 20, 65}}) {
    SCOPED_TRACE(c.what);
    // Written anew for every case, because the slider move of the case before has changed one or
    // both keys.
    PlayerPrefs::SetFloat(keys::kMusic, 20);
    PlayerPrefs::SetFloat(keys::kSound, 65);
    Ref<Slider> slider;
    Ref<Text> text;
    LoadKit(c.what, [&](Scene& s, toolkit::ToolKitRig&) {
      GameObject& canvas = UI::CreateCanvas(s, "Canvas");
      slider = UI::CreateSlider(canvas, "Slider", UI::kCenter, {300, 20}, {}, 0, 100, 50);
      text = UI::CreateText(canvas, "Value", UI::kCenter, {100, 40}, {0, 40}, "");
      auto& value = slider->gameObject().AddComponent<ToolKit_Slider_Value>();
      value.isMusic = c.isMusic;
      value.isSound = c.isSound;
      value.toolKit_Slider_Value_Slider = slider;
      value.toolKit_Slider_Value_Text = text;
      // The component learns of a move through this event; without the connection SetValue below
      // would store nothing and leave the text alone.
      slider->onValueChanged.Add(Ref<ToolKit_Slider_Value>(value),
                                 &ToolKit_Slider_Value::ToolKit_Slider_Value_Change_Value);
    });
    EXPECT_EQ(slider->value(), c.startsAt);
    // Puts both keys back after the start. If setting the start value already raised the event,
    // the case with both flags would have stored 65 as music too; now the checks see only the move
    // to 18.5.
    PlayerPrefs::SetFloat(keys::kMusic, 20);
    PlayerPrefs::SetFloat(keys::kSound, 65);
    slider->SetValue(18.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat(keys::kMusic), c.musicAfter);
    EXPECT_EQ(PlayerPrefs::GetFloat(keys::kSound), c.soundAfter);
    EXPECT_EQ(text->text, "18.5");
  }
}

TEST_F(SettingsScreensTest, GeneralNumberFormat) {
  struct Case {
    float value;
    const char* text;
  };
  // Whole numbers print without a decimal point, negative zero loses its sign, and a very large
  // value changes to exponent form.
  for (Case c : {Case{18, "18"}, Case{18.5f, "18.5"}, Case{0, "0"}, Case{-0.0f, "0"}, Case{0.1f, "0.1"},
                 Case{-3.25f, "-3.25"}, Case{100, "100"}, Case{1e20f, "1e+20"}})
    EXPECT_EQ(toolkit::GeneralNumber(c.value), c.text) << c.value;
}

TEST_F(SettingsScreensTest, OptimiserLadderBoundaries) {
  struct Case {
    int megabytes, level;
  };
  // Each limit is tried on both sides and belongs to the lower level: 1500 MB is still level 0 and
  // 1501 MB is level 1. Above 3500 MB the level stays at 3.
  for (Case c : {Case{0, 0}, Case{1500, 0}, Case{1501, 1}, Case{2500, 1}, Case{2501, 2}, Case{3500, 2}, Case{3501, 3},
                 Case{64000, 3}})
    EXPECT_EQ(QualitySettings::LevelForMemory(c.megabytes), c.level) << c.megabytes << " MB";
}

TEST_F(SettingsScreensTest, OptimiserWaitsThenStoresAndAppliesTheLevel) {
  // 1500 MB leads to level 0. Starting from level 2 makes the change visible, since a level that
  // was 0 already would prove nothing.
  engine->app().OverrideMemorySize(1500);
  engine->app().SetQualityLevel(2);
  LoadScene("Optimiser",
            [](Scene& s) { s.CreateObject("Optimizer").AddComponent<ToolKit_Optimizer>().waitTime = 1.0f; });
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep) << "set on creation";
  // The wait is 1 second: after 0.5 seconds nothing may be stored yet, and after 0.5 + 0.6 = 1.1
  // seconds the level must be there.
  engine->RunSeconds(0.5);
  EXPECT_FALSE(PlayerPrefs::HasKey(keys::kQuality)) << "still waiting";
  engine->RunSeconds(0.6);
  EXPECT_EQ(Int(keys::kQuality), 0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(QualitySettings::vSyncCount(), 0);
}

TEST_F(SettingsScreensTest, ScoreCounterHasNoLowerBoundAndTheNewestIsInstance) {
  SetInt(keys::kTotalScore, 10);
  Ref<Toolkit_Score> first, second;
  LoadScene("Score", [&](Scene& s) {
    first = s.CreateObject("First").AddComponent<Toolkit_Score>();
    // Created last, so this one ends up as Instance; a second counter replaces the first instead
    // of being removed.
    second = s.CreateObject("Second").AddComponent<Toolkit_Score>();
  });
  engine->Frame();
  EXPECT_EQ(Toolkit_Score::Instance, second);
  EXPECT_EQ(second->toolKit_Total_Score, 10);
  // 10 - 30 gives -20, which is stored as it is. Adding 25 then gives 5, so the debt counts in
  // full.
  second->Toolkit_Score_Sub_Score(30);
  EXPECT_EQ(Int(keys::kTotalScore), -20);
  EXPECT_EQ(second->toolKit_Total_Score, -20);
  EXPECT_EQ(second->currentScore, -20);
  second->Toolkit_Score_Add_Score(25);
  EXPECT_EQ(Int(keys::kTotalScore), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey(keys::kDBSetTotalScore)) << "independent of the store's score";
}

TEST_F(SettingsScreensTest, RotateTurnsAboutItsOwnAxesByFrameTime) {
  Ref<GameObject> spinner;
  LoadScene("Rotate", [&](Scene& s) {
    spinner = s.CreateObject("Spinner");
    spinner->transform().SetLocalEulerAngles({90, 0, 0});  // tipped forward: its own Y is the world's Z
    spinner->AddComponent<Toolkit_Rotate>().Y = 45;
  });
  engine->RunFrames(60);  // one second
  // A turn about the object's own Y leaves its up vector where the tipping put it, at world Z. A
  // 45 degree turn about the world's Y would bring up.z down to about 0.71.
  Vector3 up = spinner->transform().up();
  Vector3 forward = spinner->transform().forward();
  EXPECT_NEAR(up.z, 1.0f, 1e-3f) << "the turn is about the object's own axis";
  // Tipped over, forward points along the world's vertical, and a 45 degree turn gives it an x
  // part of about 0.707. The sign depends on the direction of the turn, hence abs. The tolerance
  // allows one frame more or less: 45 / 60 = 0.75 degrees changes x by about 0.009.
  EXPECT_NEAR(std::abs(forward.x), std::sqrt(0.5f), 2e-2f) << "about 45 degrees in one second";
}

}  // namespace
