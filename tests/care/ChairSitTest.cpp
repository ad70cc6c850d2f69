// Sitting down on a chair and standing up again.
#include "care/ChairSit.h"
#include "CareFixture.h"

using namespace platform;
using namespace care_test;

namespace {

class ChairSitTest : public CareTest {
 protected:
  // Builds a level whose one task is PlayerSitting. The stand marker sits 0.3 higher and 1.5 back
  // along z, so the default seat (2, 0.6, 2) gives (2, 0.9, 0.5). The markers face 90 and 180
  // degrees, so the body's heading tells which one was used.
  game::ChairSit& Chair(bool tasking, const Vector3& seat = {2, 0.6f, 2}) {
    Level({TaskState::PlayerSitting}, [&](Scene& s, testing_support::Gameplay& gp) {
      game::ChairSit& c = s.CreateObject("Chair").AddComponent<game::ChairSit>();
      c.Player = gp.player->gameObject();
      c.SitTransform = AddMarker(s, "Seat", seat, 90).transform();
      c.StandTransform = AddMarker(s, "StandHere", seat + Vector3(0, 0.3f, -1.5f), 180).transform();
      c.IsTasking = tasking;
      chair = c;
    });
    return *chair;
  }
  CharacterController& Mover() { return *g.player->characterController; }
  Vector3 Body() { return g.player->transform().position(); }

  // Assigned inside the Level callback and read after it; a further Chair call points it at the
  // new chair.
  Ref<game::ChairSit> chair;
};

TEST_F(ChairSitTest, ATaskChairReportsSitsTheBodyDownAndStandsItUpWithTheMoverBackOnArrival) {
  game::ChairSit& c = Chair(true);
  Vector3 seat = c.SitTransform->position();
  c.sit();
  // No frame has run since sit(), so the mover, the heading and the report must change within the
  // call itself; the position is left to the glide.
  EXPECT_FALSE(Mover().enabled());
  EXPECT_NEAR(g.player->transform().eulerAngles().y, 90.0f, 0.01f) << "turned at once";
  EXPECT_EQ(g.controller->currentTask, 1) << "PlayerSitting reported";

  engine->RunSeconds(0.5);
  EXPECT_TRUE(c.PlayerSITTING);
  EXPECT_TRUE(Logged("YUIO"));
  float halfway = Vector3::Distance(Body(), seat);
  EXPECT_GT(halfway, 0.05f);
  EXPECT_LT(halfway, 1.0f) << "eases in: most of the way after half a second";
  engine->RunSeconds(4.0);
  EXPECT_FALSE(c.PlayerSITTING);
  EXPECT_LT(Vector3::Distance(Body(), seat), 1e-5f);
  // Absent here and present after Stand(), which ties this log text to standing up.
  EXPECT_FALSE(Logged("hhhhhh"));

  c.Stand();
  EXPECT_NEAR(g.player->transform().eulerAngles().y, 180.0f, 0.01f);
  engine->RunSeconds(0.5);
  EXPECT_FALSE(Mover().enabled()) << "still gliding";
  EXPECT_TRUE(Logged("hhhhhh"));
  engine->RunSeconds(4.0);
  EXPECT_FALSE(c.PlayerStanding);
  EXPECT_TRUE(Mover().enabled());
  // The tolerance is wider than at the seat: the mover is on again, so the body need not stay
  // exactly where the glide left it.
  EXPECT_LT(Vector3::Distance(Body(), c.StandTransform->position()), 0.05f) << "and stands on the floor";
}

TEST_F(ChairSitTest, AnOrdinaryChairOnlyMovesThePlayer) {
  game::ChairSit& c = Chair(false);
  c.sit();
  engine->RunSeconds(4.0);
  // The level does have a PlayerSitting task, so an unchanged state and index show that IsTasking
  // decides whether sitting is reported.
  EXPECT_EQ(g.controller->currentState, TaskState::None);
  EXPECT_EQ(g.controller->currentTask, 0);
  EXPECT_LT(Vector3::Distance(Body(), c.SitTransform->position()), 1e-5f);
}

TEST_F(ChairSitTest, TheGlideArrives) {
  // At 1/60 s a frame the first row glides for 10 s. The second has one frame at time scale 20,
  // which counts as 20/60, about 0.33 s.
  struct Case {
    const char* what;
    Vector3 seat;
    float timeScale;
    int frames;
  } cases[] = {
      {"far from the origin, where float steps round to nothing", {60, 0.6f, 60}, 1, 600},
      {"a long frame: the factor is clamped to 1", {2, 0.6f, 2}, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::ChairSit& sitter = Chair(false, c.seat);
    sitter.sit();
    Time::SetTimeScale(c.timeScale);
    engine->RunFrames(c.frames);
    Time::SetTimeScale(1);
    EXPECT_FALSE(sitter.PlayerSITTING);
    // Compared exactly, since the glide must end on the target itself. Near 60 neighbouring floats
    // lie about 4e-6 apart, so a shrinking step can stop moving the body before it arrives.
    EXPECT_EQ(Body(), c.seat);
  }
}

}  // namespace
