// Scripts in the window play through SDL's event queue: the walk is W and the mouse, the
// crouch is C, a tap is a click at the button's place on screen, a slider is dragged by its handle.
#include <algorithm>
#include <sstream>

#include "WindowFixture.h"
#include "app/ScriptRunner.h"
#include "app/WindowCommands.h"
#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"
#include "player/PlayerController.h"
#include "support/WalkRoom.h"

namespace window_tests {
namespace {

using namespace platform;

// Notes the keys the window's input mapping saw held.
struct KeyWitness : Component {
  bool walked = false, crouched = false;
  void Update() override {
    walked |= Input::GetKey("w");
    crouched |= Input::GetKey("c");
  }
};

TEST_F(WindowTest, AScriptWalksCrouchesAndClicksThroughTheWindowsQueue) {
  LoadScene("WalkRoom", [](Scene& s) {
    testing_support::BuildWalkRoom(s);
    s.CreateObject("Witness").AddComponent<KeyWitness>();
    GameObject& canvas = UI::CreateCanvas(s, "Canvas", 0);
    UI::CreateButton(canvas, "Ring", UI::kBottomRight, {200, 80}, {-140, 80}, "Ring").onClick.Add([] {
      Debug::Log("rang");
    });
    UI::CreateSlider(canvas, "Volume", UI::kCenter, {400, 40}, {0, 0}, 0, 1, 1);
  });
  engine->input().cursorLock = CursorLockMode::Locked;  // as during play: the mouse looks
  auto& player = *GameObject::Find("Player")->GetComponent<game::PlayerController>();
  app::RegisterWindowCommands();
  std::ostringstream out, err;
  std::string shot = OutputPath("walk-room.png");
  ASSERT_EQ(app::ScriptRunner(*engine).RunText("run 0.2\ncrouch_walk_to Crate\nlook_at Crate\nscreenshot \"" + shot + "\"\n",
                                               out, err),
            0)
      << err.str();
  Vector3 body = player.transform().position();
  EXPECT_GT(body.z, 0.3f) << "around the wall";
  EXPECT_TRUE(player.crouch);
  auto& witness = *GameObject::Find("Witness")->GetComponent<KeyWitness>();
  EXPECT_TRUE(witness.walked && witness.crouched) << "the keys went through the window";

  // A panel frees the pointer; the click lands where the button is drawn, the drag moves the handle.
  engine->input().cursorLock = CursorLockMode::None;
  CurrentLog().ClearCapture();
  ASSERT_EQ(app::ScriptRunner(*engine).RunText("run 0.1\nmark\ntap Ring\nexpect_log rang\nset_slider Volume 0.25\n", out, err),
            0)
      << err.str();
  EXPECT_NEAR(GameObject::Find("Volume")->GetComponent<Slider>()->value(), 0.25f, 0.01f);
}

// The longest run of frames the sitter spent crouched.
struct CrouchWitness : Component {
  int run = 0, longest = 0;
  void Update() override {
    auto* player = GameObject::Find("Player")->GetComponent<game::PlayerController>();
    run = player->crouch ? run + 1 : 0;
    longest = std::max(longest, run);
  }
};

// With hold-to-crouch the C key stays down through SDL's queue for the crouched walk and letting
// go stands the sitter up; with inverted look the mouse moves the other way to look at the crate.
TEST_F(WindowTest, HoldToCrouchAndInvertedLookPlayThroughTheWindowsQueue) {
  PlayerPrefs::SetInt(game::keys::kInvertLook, 1);
  PlayerPrefs::SetInt(game::keys::kCrouchHold, 1);
  LoadScene("WalkRoom", [](Scene& s) {
    testing_support::BuildWalkRoom(s);
    s.CreateObject("Witness").AddComponent<CrouchWitness>();
  });
  engine->input().cursorLock = CursorLockMode::Locked;
  auto& player = *GameObject::Find("Player")->GetComponent<game::PlayerController>();
  ASSERT_TRUE(player.invertLook && player.crouchHold) << "read from the preferences";
  app::RegisterWindowCommands();
  std::ostringstream out, err;
  ASSERT_EQ(app::ScriptRunner(*engine).RunText(
                "run 0.2\ncrouch_walk_to Crate\nrun 0.5\nwalk_to Crate within 3\nlook_at Crate\n", out, err),
            0)
      << err.str();
  EXPECT_GT(GameObject::Find("Witness")->GetComponent<CrouchWitness>()->longest, 60) << "crouched while C was held";
  EXPECT_FALSE(player.crouch) << "C let go: standing";
  EXPECT_LT(player.clampX, -5.0f) << "looking down at the crate";
}

}  // namespace
}  // namespace window_tests
