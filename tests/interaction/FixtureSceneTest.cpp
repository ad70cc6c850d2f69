/*
 * Plays a short night from its start to the win, using the Interact and Drop buttons in a
 * ready-made scene. Each step aims the player at a named object, runs a frame so the ray sees it,
 * then presses a button. The order matters, as each step starts from the hand and task count the
 * last one left.
 */
#include "tests/fixtures/InteractionFixtureScene.h"
#include "InteractionRoom.h"
#include "scenes/gameplay/PlayerRig.h"

using namespace platform;

namespace {

using FixtureSceneTest = interaction_test::InteractionTest;

// The room the interaction scenario runs in: pick the bottle up, wash it, feed the baby.
TEST_F(FixtureSceneTest, TheBottleIsWashedThenFedAndTheLevelIsWon) {
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  Scene& scene = LoadScene("InteractionFixture", fixtures::BuildInteractionFixture);
  engine->RunSeconds(3.2);
  game::PlayerController& player = *scene.Find("Player")->GetComponent<game::PlayerController>();
  game::Inventory& hand = *player.inventory;
  game::GameControll& controller = *game::GameControll::instance;
  // Aim is called directly because LookAt works on room.player, which BuildRoom fills in, and this
  // test loads its own scene instead.
  auto lookAt = [&](const char* name) {
    Aim(player, *scene.Find(name), {0, 0, -1.2f});
    engine->Frame();
  };
  auto press = [&](const char* button) {
    Input::State().PressButton(button);
    engine->Frame();
  };

  lookAt("feeder");
  EXPECT_TRUE(scene.Find("InteractButton")->activeSelf());
  EXPECT_EQ(scene.Find("barTxt")->GetComponent<Text>()->text, "Bottle");
  press("Interact");
  ASSERT_EQ(hand.CurrentItemID, scenes::items::kBottle);

  lookAt("WashingSpot");
  press("Interact");
  EXPECT_TRUE(scene.Find("Water")->activeSelf());
  // The water seen above must be off again by the end of this wait.
  engine->RunSeconds(3.1);
  EXPECT_TRUE(Logged("taskCompele0"));
  EXPECT_EQ(controller.currentTask, 1);
  EXPECT_FALSE(scene.Find("Water")->activeSelf());
  Vector3 bottle = scene.Find("feeder")->transform().position();
  EXPECT_LT(Vector3::Distance(bottle, scene.Find("WashingSpot")->transform().position()), 0.1f)
      << "the washed bottle rests on the spot";

  lookAt("feeder");
  press("Interact");
  ASSERT_EQ(hand.CurrentItemID, scenes::items::kBottle);
  press("Drop");
  EXPECT_EQ(controller.currentTask, 2) << "fed";
  engine->RunSeconds(2.1);
  EXPECT_TRUE(scene.Find("gameWinPanel")->activeSelf());
}

}  // namespace
