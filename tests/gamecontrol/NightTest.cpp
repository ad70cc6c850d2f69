// The subsystems find the running night through Night::Current(): the gameplay scene's controller
// while it lives, and nothing once it is gone, so no subsystem acts on a destroyed controller.
#include "night/Night.h"
#include "support/GameplayFixture.h"

using namespace platform;

namespace {

class NightTest : public testing_support::GameplayTest {};

TEST_F(NightTest, TheRunningNightIsTheScenesControllerUntilItIsDestroyed) {
  auto g = BuildGameplay();
  ASSERT_EQ(game::Night::Current(), g.controller.Get());
  Destroy(g.controller->gameObject());
  engine->Frame();
  EXPECT_EQ(game::Night::Current(), nullptr);
}

// What the subsystems ask of the night lands on the controller's own objects: each put-down place
// is its collider, the carried item is the inventory's, and dropping it empties the hand.
TEST_F(NightTest, PlacesAndHandsAreTheControllersOwn) {
  auto g = BuildGameplay([](Scene& s, testing_support::Gameplay& gp) {
    for (auto [place, name] : {std::pair{&game::GameControll::chairMesh, "chair"},
                               {&game::GameControll::babyCotMesh, "cot"},
                               {&game::GameControll::changingTableMesh, "table"}})
      (*gp.controller).*place = s.CreateObject(name).AddComponent<BoxCollider>();
  });
  game::Night& night = *game::Night::Current();
  EXPECT_EQ(night.PutDownCollider(game::PutDownPlace::Chair), g.controller->chairMesh.Get());
  EXPECT_EQ(night.PutDownCollider(game::PutDownPlace::Cot), g.controller->babyCotMesh.Get());
  EXPECT_EQ(night.PutDownCollider(game::PutDownPlace::ChangingTable), g.controller->changingTableMesh.Get());

  EXPECT_EQ(g.player->inventory, g.inventory) << "the hands fill in the player's inventory";
  g.inventory->database->Items.push_back({"Baby", 1, {}, 0});
  g.inventory->AddItem(1, *g.baby);
  EXPECT_EQ(night.Carried(), g.baby.Get());
  EXPECT_TRUE(night.DropCarried());
  EXPECT_EQ(night.Carried(), nullptr);
}

}  // namespace
