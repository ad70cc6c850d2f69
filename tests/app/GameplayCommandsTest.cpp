/*
 * Runs automation scripts against a built gameplay scene and checks their exit codes and error
 * text. The fixture adds a wall, a crate, a bare spot and a door, then lets 3.2 seconds pass
 * before any script starts. Each script gets a fresh runner on the same engine, so what one script
 * moves stays moved for the next one in that test. The codes seen are 0 when all expectations
 * hold, 1 when one fails and 2 when a line is malformed.
 */
#include <sstream>

#include "app/ScriptRunner.h"
#include "common/PrefKeys.h"
#include "interaction/Door.h"
#include "platform/core/Prefs.h"
#include "platform/physics/Physics.h"
#include "support/GameplayFixture.h"

using namespace platform;

namespace {

class GameplayCommandsTest : public testing_support::GameplayTest {
 protected:
  void SetUp() override {
    PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    BuildGameplay([](Scene& s, testing_support::Gameplay& g) {
      g.controller->Levelmanger.levelData.resize(1);
      GameObject& wall = s.CreateObject("Wall");
      // The wall's near face is at x 3.5 - 0.1 = 3.4 and the crate spans 2.8 to 3.2, which leaves
      // a gap of only 0.2 behind the crate. The 3.4 checked in the place test comes from here, so
      // move both together.
      wall.AddComponent<BoxCollider>().size = Vector3(0.2f, 3, 6);
      wall.transform().SetPosition({3.5f, 1.5f, 0});
      GameObject& crate = s.CreateObject("Crate");
      crate.AddComponent<BoxCollider>().size = Vector3(0.4f, 0.4f, 0.4f);
      crate.transform().SetPosition({3.0f, 0.8f, 0});
      s.CreateObject("Spot").transform().SetPosition({-5, 1, 5});
      GameObject& door = s.CreateObject("KitchenDoor");
      // The Door sits on a child, so a script that names KitchenDoor reaches it only if the field
      // lookup goes down the hierarchy.
      s.CreateObject("Leaf", door).AddComponent<game::Door>().locksCount = 2;
    });
    engine->RunSeconds(3.2);
  }
  // The streams are not emptied between scripts. Tests that search err for a part of it can live
  // with that; one that looks at its beginning has to clear it first.
  int Run(const std::string& script) {
    return app::ScriptRunner(*engine).RunText(script, out, err);
  }
  std::ostringstream out, err;
};

TEST_F(GameplayCommandsTest, PlacePutsThePlayerWithinReachLookingAtTheObject) {
  ASSERT_EQ(Run("place Crate\nexpect_near Player Crate 2\n"), 0) << err.str();
  auto& player = *engine->scenes().GetActiveScene().Find("Player")->GetComponent<game::PlayerController>();
  RaycastHit hit;
  Transform& eye = *player.cameraTransform;
  // The ray takes the first collider along the view, so it proves both that the crate is within
  // 2.5 and that nothing stands in between.
  ASSERT_TRUE(Physics::Raycast(eye.position(), eye.forward(), hit, 2.5f));
  EXPECT_EQ(hit.gameObject->name, "Crate");
  EXPECT_LT(player.transform().position().x, 3.4f) << "on the open side, not inside the wall";
  // The body has settled on the floor before the view was aimed: a second later it still points
  // at the crate's centre.
  engine->RunSeconds(1);
  Vector3 toCrate = Vector3(3.0f, 0.8f, 0) - eye.position();
  EXPECT_LT(Vector3::Angle(eye.forward(), toCrate), 0.3f);
}

TEST_F(GameplayCommandsTest, TeleportAndNearness) {
  EXPECT_EQ(Run("teleport Spot\nexpect_near Player Spot 0.01\n"), 0) << err.str();
  // The player is still at Spot, (-5, 1, 5), about 9.4 from the crate at (3, 0.8, 0). The same
  // distance therefore fails the near check and passes the far check below.
  EXPECT_EQ(Run("expect_near Player Crate 1\n"), 1);
  EXPECT_NE(err.str().find("expected \"Player\" within 1 of \"Crate\" got"), std::string::npos) << err.str();
  EXPECT_EQ(Run("expect_far Player Crate 1\n"), 0) << err.str();
  EXPECT_EQ(Run("expect_far Player Spot 1\n"), 1);
  EXPECT_NE(err.str().find("expected \"Player\" at least 1 of \"Spot\" got 0 apart"), std::string::npos) << err.str();
}

TEST_F(GameplayCommandsTest, RotationIsComparedAsARotationInWorldDegrees) {
  GameObject& crate = *GameObject::Find("Crate");
  GameObject& lid = engine->scenes().GetActiveScene().CreateObject("Lid", crate);
  crate.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  lid.transform().SetLocalRotation(Quaternion::Euler(30, 0, 0));
  // Half turns about both x and z add up to a half turn about y, so (180, -90, 180) is -90 + 180 =
  // 90 about y. Comparing angle by angle would reject it. The lid's own 30 about x combines with
  // the crate's 90 about y.
  EXPECT_EQ(Run("expect_rotation Crate 0 90 0 0.5\n"
                "expect_rotation Crate 180 -90 180 0.5\n"  // the same rotation in other angles
                "expect_rotation Lid 30 90 0 0.5\n"),       // the parent's turn counts
            0)
      << err.str();
  EXPECT_EQ(Run("expect_rotation Crate 0 80 0 5\n"), 1);
  EXPECT_NE(err.str().find("expected \"Crate\" at (0, 80, 0) within 5 degrees got (0.0, 90.0, 0.0), 10.0 degrees off"),
            std::string::npos)
      << err.str();
}

TEST_F(GameplayCommandsTest, FieldsReadTheGameStateByTheirNames) {
  auto& controller = *GameObject::Find("GameController")->GetComponent<game::GameControll>();
  controller.lifeCount = 2;
  controller.currentState = game::TaskState::feed;
  // Values are compared in their script spelling: the enum by its name feed, the door's state as a
  // number, an empty hand as none and a bool as false.
  ASSERT_EQ(Run("expect_field GameController GameControll.lifeCount 2\n"
                "expect_field GameController GameControll.currentState feed\n"
                "expect_field KitchenDoor Door.locksCount 2\n"  // a child's component
                "expect_field KitchenDoor Door.state 0\n"
                "expect_field Player Inventory.CurrentItem none\n"
                "expect_field Player PlayerController.crouch false\n"),
            0)
      << err.str();
  EXPECT_EQ(Run("expect_field GameController GameControll.lifeCount 3\n"), 1);
  EXPECT_NE(err.str().find("line 1: expected \"GameController\" GameControll.lifeCount = 3 got 2"), std::string::npos)
      << err.str();
  struct Case {
    const char* script;
    const char* error;
  } malformed[] = {
      {"expect_field Player Inventory.weight 1\n", "line 1: malformed: no field \"Inventory.weight\" to check; known: "},
      {"expect_field Crate Door.state 0\n", "line 1: malformed: \"Crate\" has no Door"},
  };
  for (const Case& c : malformed) {
    SCOPED_TRACE(c.script);
    // Without this the text of the failed expectation above would still stand in front, and the
    // check for the beginning would miss.
    err.str("");
    EXPECT_EQ(Run(c.script), 2);
    // Searching backwards from position 0 can match only at the very start. The list of fields
    // after "known: " is left open, so adding a field does not break this.
    EXPECT_EQ(err.str().rfind(c.error, 0), 0u) << err.str();
  }
}

}  // namespace
