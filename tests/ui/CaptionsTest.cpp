// Captions: what is shown, for how long, where it stands, how big, and when nothing is shown.
#include <cmath>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "platform/core/Camera.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Captions.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSize.h"
#include "platform/ui/UIFactory.h"

namespace ui_test {
namespace {

using platform::Captions;
using platform::GameObject;
using Lines = std::vector<std::string>;

// Gives each test a canvas with the captions element on it and a camera tagged MainCamera that no
// test moves. Shown() reads the lines the captions hold and RowWords() reads what the scene draws,
// so a test can catch one drifting from the other.
class CaptionsTest : public UITest {
 protected:
  void SetUp() override {
    LoadScene("Captions", [](platform::Scene& scene) {
      GameObject& canvas = platform::UI::CreateCanvas(scene, "Canvas");
      Captions::AddTo(canvas);
      GameObject& eye = scene.CreateObject("Eye");
      eye.tag = "MainCamera";
      eye.AddComponent<platform::Camera>();
    });
  }
  static Lines Shown() { return Captions::instance()->lines(); }
  // The words drawn on row `row`, counted from the bottom; empty when the row is hidden.
  static std::string RowWords(int row) {
    // Rows are found by name, CaptionLine0 being the lowest. A missing row and an inactive one
    // both read as "".
    GameObject* line = GameObject::Find("Captions/CaptionLine" + std::to_string(row));
    if (!line || !line->activeInHierarchy()) return "";
    return line->GetComponentInChildren<platform::Text>()->text;
  }
};

TEST_F(CaptionsTest, LinesStackNewestLowestAndPassAfterTheirSeconds) {
  Captions::Show("[door shuts]");
  // The clock below runs roughly so: "[door shuts]" at 0 s, the next two at 1 s, the fourth at 2
  // s.
  engine->RunSeconds(1);
  Captions::Show("[baby crying]");
  Captions::Show("[floorboard creaks]");
  engine->Frame();
  EXPECT_EQ(Shown(), (Lines{"[door shuts]", "[baby crying]", "[floorboard creaks]"}));
  EXPECT_EQ(RowWords(0), "[floorboard creaks]");
  EXPECT_EQ(RowWords(2), "[door shuts]");
  auto row = [](int i) -> platform::RectTransform& { return platform::RectTransform::Of(*GameObject::Find("Captions/CaptionLine" + std::to_string(i))); };
  EXPECT_LT(row(0).ScreenRect().y, row(1).ScreenRect().y) << "newest lowest";

  // A fourth, a second later, pushes the oldest out; the two before it pass 4 s after they came.
  engine->RunSeconds(1);
  // At 2 s "[door shuts]" is only 2 s old, so its going here is due to the limit of three lines
  // and not to its age.
  Captions::Show("[door creaks open]");
  engine->Frame();
  EXPECT_EQ(Shown(), (Lines{"[baby crying]", "[floorboard creaks]", "[door creaks open]"}));
  // This brings the clock to about 5.05 s, just past the end (1 + 4 s) of the two middle lines,
  // while the fourth lasts until 6 s. One more second ends that one too.
  engine->RunSeconds(3.05);
  EXPECT_EQ(Shown(), (Lines{"[door creaks open]"}));
  engine->RunSeconds(1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(RowWords(0), "") << "no empty backing is left on screen";
}

TEST_F(CaptionsTest, ASoundHeardAgainRenewsItsLineInPlace) {
  Captions::Show("[baby crying]");
  Captions::Show("[door shuts]");
  engine->RunSeconds(3);
  // At 3 s the first line has 1 s left; showing it again moves its end from 4 s to 7 s. The check
  // at 4.5 s falls after "[door shuts]" has ended at 4 s.
  Captions::Show("[baby crying]");
  engine->RunSeconds(1.5);
  EXPECT_EQ(Shown(), (Lines{"[baby crying]"})) << "the renewed line outlives the one shown after it";
}

TEST_F(CaptionsTest, NothingIsShownWhenThePlayerTurnedThemOffOrTheSoundIsOutOfEarshot) {
  // The two distances lie one unit on either side of the limit, measured straight ahead of the
  // unmoved camera.
  Captions::ShowFrom("[door shuts]", {0, 0, Captions::kEarshot + 1});
  EXPECT_TRUE(Shown().empty()) << "a door across the house";
  Captions::ShowFrom("[door shuts]", {0, 0, Captions::kEarshot - 1});
  EXPECT_EQ(Shown(), (Lines{"[door shuts]"}));

  // Lines already up are cleared by the next frame, hence the Frame() call. Show() itself needs
  // none: it reads the preference when called, so both results further down are checked at once.
  platform::PlayerPrefs::SetInt(Captions::kPrefKey, 0);
  engine->Frame();
  EXPECT_TRUE(Shown().empty()) << "switching them off clears what is up";
  Captions::Show("[floorboard creaks]");
  EXPECT_TRUE(Shown().empty());
  platform::PlayerPrefs::SetInt(Captions::kPrefKey, 1);
  Captions::Show("[floorboard creaks]");
  EXPECT_EQ(Shown(), (Lines{"[floorboard creaks]"}));
}

TEST_F(CaptionsTest, TheStoredTextSizeSizesTheLinesAndAStrayValueReadsAsTheNearestSize) {
  struct Case {
    int stored;
    int fontSize;
  };
  // Taking the base from the element keeps the expected sizes right if its default changes. A base
  // of 30, for example, would give 30, 39 and 48; stored 7 counts as 2 and stored -3 as 0.
  const int base = Captions::instance()->baseFontSize;
  for (Case c : {Case{0, base}, Case{1, int(std::lround(base * 1.3))}, Case{2, int(std::lround(base * 1.6))},
                 Case{7, int(std::lround(base * 1.6))}, Case{-3, base}}) {
    platform::PlayerPrefs::SetInt(platform::TextSize::kPrefKey, c.stored);
    // The same words each time renew the one line, so row 0 is the row to measure in each case.
    Captions::Show("[door shuts]");
    engine->Frame();
    platform::Text* text = GameObject::Find("Captions/CaptionLine0")->GetComponentInChildren<platform::Text>();
    EXPECT_EQ(text->fontSize, c.fontSize) << "stored " << c.stored;
    EXPECT_GE(platform::RectTransform::Of(*GameObject::Find("Captions/CaptionLine0")).sizeDelta.y, c.fontSize)
        << "the backing grows with the words";
  }
}

TEST_F(CaptionsTest, WithoutACaptionsElementAShowIsIgnored) {
  // Loading another scene replaces the one from SetUp, and instance() must then be null and not
  // point at the element that went with it.
  LoadScene("Bare", [](platform::Scene&) {});
  EXPECT_EQ(Captions::instance(), nullptr);
  Captions::Show("[door shuts]");  // nothing to show it on, and no crash
}

}  // namespace
}  // namespace ui_test
