// Captions as a player reads them in the window: opening the kitchen door on the first night puts
// its words at the bottom of the screen in white on a dark strip, and switching captions off
// takes them away.
#include <sstream>

#include "WindowFixture.h"
#include "app/ScriptRunner.h"
#include "app/WindowCommands.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Captions.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneList.h"

namespace window_tests {
namespace {

// Pixel counts of one screen area; mid-tones such as the soft edges of letters are counted in
// `all` alone.
struct Counts {
  int bright = 0, dark = 0, all = 0;
};

// Counts the near-white and near-black pixels of `p` within `r`, which must lie inside the
// picture.
Counts CountIn(const platform::window::Picture& p, const platform::Rect& r) {
  Counts c;
  for (int y = int(r.y); y < int(r.y + r.height); ++y)
    for (int x = int(r.x); x < int(r.x + r.width); ++x) {
      // The rect counts y from the bottom and the picture stores its top row first, three bytes a
      // pixel: with a height of 720, y = 0 reads row 719.
      const uint8_t* px = &p.rgb[(size_t(p.height - 1 - y) * p.width + x) * 3];
      ++c.all;
      if (px[0] > 200 && px[1] > 200 && px[2] > 200) ++c.bright;
      if (px[0] < 40 && px[1] < 40 && px[2] < 40) ++c.dark;
    }
  return c;
}

TEST_F(WindowTest, AnOpenedDoorIsCaptionedAtTheBottomOfTheScreen) {
  engine->app().SetQualityLevel(0);
  // The script's `load Gameplay` needs the scenes registered, and its window commands have to be
  // known before it is run.
  scenes::RegisterAll(engine->scenes());
  app::RegisterWindowCommands();
  std::ostringstream out, err;
  const std::string shot = OutputPath("captions.png");
  // The raw string is closed and reopened around `shot`, so the output path ends up between the
  // quotes of the screenshot command.
  const std::string script = R"S(pref int SelectedLevel 0
pref int TotalLevelsUnlocked 0
pref int 1stTime 1
pref int TextSize 1
load Gameplay
run 3.5
walk_to KitchenDoor/Leaf/SideA
look_at KitchenDoor/Leaf/SideA
press Interact
run 0.3
expect_text Captions/CaptionLine0/CaptionText "[door creaks open]"
screenshot ")S" + shot + R"S("
)S";
  ASSERT_EQ(app::ScriptRunner(*engine).RunText(script, out, err), 0) << err.str();

  platform::GameObject* line = platform::GameObject::Find("Captions/CaptionLine0");
  ASSERT_TRUE(line);
  // Kept as a copy, so that the same area can be counted again after the line has been hidden.
  const platform::Rect strip = platform::RectTransform::Of(*line).ScreenRect();
  EXPECT_LT(strip.y, 120) << "at the bottom of the screen";
  EXPECT_NEAR(strip.center().x, 640, 2) << "centred";
  Counts on = CountIn(host->CapturePicture(), strip);
  EXPECT_GT(on.bright, 150) << "the letters";
  EXPECT_GT(on.dark, on.all / 2) << "on a dark strip";

  platform::PlayerPrefs::SetInt(platform::Captions::kPrefKey, 0);
  engine->RunFrames(2);
  Counts off = CountIn(host->CapturePicture(), strip);
  // Compared with the first count and not with zero, since the scene behind the strip may have
  // bright pixels of its own.
  EXPECT_LT(off.bright, on.bright / 4) << "switched off, the words are gone";
}

}  // namespace
}  // namespace window_tests
