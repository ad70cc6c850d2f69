// Hearing, sight, the chase after losing sight, and which destination wins a frame.
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

// Places the enemy and the player by coordinates, runs a frame or two, and reads the enemy's sight
// and chase flags, its last known point and its agent's destination. Hiding is mostly done by
// setting the player's hidePlace directly, which takes the player out of sight without moving the
// body. The later tests follow one sighting through its loss, the lostTime during which the chase
// goes on, and the point that remains afterwards.
class SensesTest : public EnemyHouse {};

TEST_F(SensesTest, FootstepsAreHeardByTheWalkingPathFromAMovingUnhiddenPlayer) {
  // The player stands behind the enemy (never in its view); hearing radius 3, halved crouching;
  // through the middle wall the way round is the doorway at z -0.7..0.7.
  struct Case {
    const char* name;
    float enemyX, playerX;
    bool moving, crouch, hidden, heard;
  } cases[] = {
      {"walking at 2.5", -4, -6.5f, true, false, false, true},
      {"crouching at 2.5", -4, -6.5f, true, true, false, false},
      {"crouching at 1", -4, -5, true, true, false, true},
      {"standing still at 1", -4, -5, false, false, false, false},
      {"hidden at 1", -4, -5, true, false, true, false},
      {"behind the middle wall at 1.6", 0.8f, -0.8f, true, false, false, false},
      {"behind the middle wall at 2.5", 1.25f, -1.25f, true, false, false, false},
  };
  // Crouching cuts the radius to 1.5, so steps at 2.5 are missed and steps at 1 are heard. Behind
  // the wall, 1.6 m in a straight line becomes at least 3.9 m by way of the doorway's edge at z
  // -0.7, which is beyond 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutEnemy({c.enemyX, 0, -2.5f}, 90);
    PutPlayer(c.playerX, -2.5f, 90);
    HoldPlayer(c.moving, c.crouch);
    // The body stays at the same distance, so hiding is the only difference from a walk that would
    // be heard.
    player->hidePlace = c.hidden ? Ref<game::HidePlace>(bed) : nullptr;
    enemy->lastSawPoint.reset();
    Frames(2);
    EXPECT_FALSE(enemy->seePlayer);
    if (c.heard) {
      // The heard point is put on the walking mesh, not at the body's height.
      EXPECT_NEAR(enemy->lastSawPoint.value_or(Vector3(99, 0, 0)).x, c.playerX, 0.05f);
      EXPECT_LT(enemy->lastSawPoint.value_or(Vector3(0, 9, 0)).y, 0.3f);
    } else {
      EXPECT_FALSE(enemy->lastSawPoint);
    }
  }
}

TEST_F(SensesTest, SightNeedsTheFieldOfViewAClearLineAndAnUnhiddenPlayer) {
  struct Case {
    const char* name;
    float enemyX, enemyZ, playerX, playerZ;
    bool hidden, seen;
  } cases[] = {
      {"in the open", -6, 0, -2, 0.5f, false, true},
      {"behind it", -6, 0, -7.5f, 0, false, false},
      {"in view but hidden", -6, 0, -2, 0.5f, true, false},
      {"in view behind the middle wall", -1, -2, 1.5f, -2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutEnemy({c.enemyX, 0, c.enemyZ}, 90);
    PutPlayer(c.playerX, c.playerZ, 0);
    HoldPlayer(false);
    // Same places as the open case, so only the hiding place can change the result.
    player->hidePlace = c.hidden ? Ref<game::HidePlace>(bed) : nullptr;
    Frames(2);
    EXPECT_EQ(enemy->seePlayer, c.seen);
    EXPECT_EQ(enemy->chasePlayer, c.seen);
    // A chase outlasts the sighting, so without this the flags of a seen case would reach the next
    // one.
    enemy->seePlayer = enemy->chasePlayer = enemy->searchPlayer = false;
  }
}

TEST_F(SensesTest, ItSeesFromItsEyesOverLowFurnitureAndFeelsAPlayerWithinReach) {
  // A sofa as high as the house's (0.85 m) between the enemy and the player's body.
  GameObject& sofa = scene->CreateObject("Sofa");
  // The centre is at half the height, so the box stands on the floor. It covers z -1 to 1, which
  // keeps it clear of the cases at z -2.5.
  sofa.transform().SetPosition({-3.5f, 0.425f, 0});
  sofa.AddComponent<BoxCollider>().size = {0.9f, 0.85f, 2.0f};
  struct Case {
    const char* name;
    float enemyX, enemyZ, enemyYaw, playerX, playerZ;
    bool seen;
  } cases[] = {
      {"standing behind the sofa", -6, 0, 90, -2.6f, 0, true},
      {"within reach behind its back", -6, -2.5f, 90, -6.6f, -2.5f, true},
      {"within reach, the middle wall between", 0.35f, -2.5f, 90, -0.35f, -2.5f, false},
      {"behind its back beyond reach", -6, -2.5f, 90, -7.2f, -2.5f, false},
  };
  // The reach cases differ in one thing at a time: 0.6 m behind its back is felt, 1.2 m is not,
  // and 0.7 m with a wall between is not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutEnemy({c.enemyX, 0, c.enemyZ}, c.enemyYaw);
    PutPlayer(c.playerX, c.playerZ, 0);
    HoldPlayer(false);
    Frames(2);
    EXPECT_EQ(enemy->seePlayer, c.seen);
    enemy->seePlayer = enemy->chasePlayer = enemy->searchPlayer = false;
    // A player this close can be caught, so the catch state, the agent and the player's lock are
    // put back for the next case.
    enemy->catchPlayerState = game::CatchState::none;
    Agent().SetEnabled(true);
    player->locked = false;
  }
}

TEST_F(SensesTest, TheLastSeenPointIsWhereItLastSawThePlayerNotWhereTheyWent) {
  PutEnemy({-6, 0, 0}, 90);
  PutPlayer(-2, 0.5f, 0);
  HoldPlayer(true);
  Frames(2);
  ASSERT_TRUE(enemy->seePlayer);
  // The new place is about 6 m from the old one, so the 0.3 m tolerance below tells clearly which
  // of them the enemy follows.
  PutPlayer(3, -3, 0);  // slipped behind the middle wall into the east room
  Frames(2);
  ASSERT_FALSE(enemy->seePlayer);
  EXPECT_LT(Distance(Agent().destination(), {-2, 0, 0.5f}), 0.3f) << "follows to where it saw them";
  // The margin of 0.2 s covers the frames around the end of lostTime; the remembered point is read
  // only after the chase has ended.
  ASSERT_TRUE(RunUntil([&] { return !enemy->chasePlayer; }, enemy->lostTime + 0.2));
  ASSERT_TRUE(enemy->lastSawPoint);
  EXPECT_LT(Distance(*enemy->lastSawPoint, {-2, 0, 0.5f}), 0.3f);
}

TEST_F(SensesTest, BothEndsOfTheFieldOfViewCount) {
  PutEnemy({-6, 0, 0}, 90);
  PutPlayer(-3, 2, 0);
  HoldPlayer(false);
  Frames(1);
  Transform& head = *enemy->head;
  // The bounds are built from the angle as measured in the scene. No frame runs after this, so
  // head and player keep it while the ranges are tried.
  float angle = Vector3::Angle(head.forward(), PlayerPosition() - head.position());
  struct Case {
    float min, max;
    bool seen;
  } cases[] = {{0, angle, true}, {angle, 90, true}, {0, std::nextafter(angle, 0.0f), false},
               {std::nextafter(angle, 90.0f), 90, false}};
  for (const Case& c : cases) {
    enemy->enemyFOV = {c.min, c.max};
    EXPECT_EQ(enemy->PlayerFOV(), c.seen) << "range " << c.min << ".." << c.max << ", angle " << angle;
  }
}

TEST_F(SensesTest, AfterLosingSightItFollowsForLostTimeAndASightingStartsThatWaitAgain) {
  PutEnemy({-6, 0, 0}, 90);
  PutPlayer(-2, 0.5f, 0);
  HoldPlayer(false);
  Frames(2);
  ASSERT_TRUE(enemy->seePlayer);
  // Hiding in place ends the sighting while the position stays the same, so the remembered x can
  // be checked against -2 at the end.
  auto lookAway = [&] { player->hidePlace = bed; };
  auto backInView = [&] { player->hidePlace = nullptr; };

  lookAway();
  Frames(2);
  EXPECT_FALSE(enemy->seePlayer);
  EXPECT_TRUE(enemy->searchPlayer);
  EXPECT_TRUE(enemy->chasePlayer) << "still following";
  // Part of the first wait runs out here, before the new sighting; if that wait survived, it would
  // end the chase too early.
  Run(1.0);
  backInView();
  Frames(2);
  ASSERT_TRUE(enemy->seePlayer);
  lookAway();
  Frames(2);
  Run(1.5);  // 2.5 s after the first loss: that wait was cancelled by the sighting
  EXPECT_TRUE(enemy->chasePlayer);
  // The second wait has run for about 1.5 s by now, so the chase has to end between roughly 1.5 s
  // and 2.1 s after the second loss.
  EXPECT_TRUE(RunUntil([&] { return !enemy->chasePlayer; }, 0.6));
  EXPECT_NEAR(enemy->lastSawPoint.value_or(Vector3(99, 0, 0)).x, -2, 0.05f) << "where the player was when the wait ended";
}

TEST_F(SensesTest, TheChaseWinsTheDestinationOverTheLastKnownPoint) {
  PutEnemy({-6, 0, 0}, 90);
  PutPlayer(-2, 0.5f, 0);
  HoldPlayer(false);
  Frames(2);
  player->hidePlace = bed;  // out of sight: the chase goes on for lostTime
  Frames(2);
  // Made while the player is out of sight, since a call during a sighting changes nothing. The
  // called point is about 3.2 m from the player's, so the destination shows which one won.
  enemy->CallEnemy({-4, 0, 3});
  Frames(2);
  ASSERT_TRUE(enemy->chasePlayer);
  EXPECT_FALSE(enemy->seePlayer);
  EXPECT_LT(Distance(Agent().destination(), {-2, 0, 0.5f}), 0.3f);
}

}  // namespace
}  // namespace enemy_tests
