// The enemy's door ray: it opens closed doors in its way, unlocks key-locked ones first, and
// waits at a door that padlocks keep shut.
#include <cmath>

#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

class DoorCheckTest : public EnemyHouse {
 protected:
  void SetUp() override {
    EnemyHouse::SetUp();
    PutPlayer(13, 0, 0);  // the porch, out of the way
  }
  // Starts the enemy at `from` walking through the doorway to `to`.
  void WalkThrough(float fromX, float toX) {
    PutEnemy({fromX, 0, 0}, fromX < 0 ? 90.0f : -90.0f);
    PatrolTo({toX, 0, 0});
  }
  bool InfoBarSays(const std::string& text) const {
    return controller->infoBar->activeSelf() && controller->infoBarTxt->text == text;
  }
};

TEST_F(DoorCheckTest, ItOpensAClosedOrKeyLockedDoorFromTheSideItComesFrom) {
  struct Case {
    const char* name;
    bool locked;
    float fromX, toX;
    int openedState;
  } cases[] = {
      {"closed, from the west", false, -3, 3, 1},
      {"closed, from the east", false, 3, -3, 2},
      {"key-locked, from the west", true, -3, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    door->animationDoor->Stop();
    door->transform().SetLocalRotation(Quaternion::identity());
    door->state = 0;
    door->locked = c.locked;
    WalkThrough(c.fromX, c.toX);
    ASSERT_TRUE(RunUntil([&] { return door->state != 0; }, 3));
    EXPECT_EQ(door->state, c.openedState);
    EXPECT_FALSE(door->locked);
    EXPECT_GT(std::abs(EnemyPosition().x), 0.5f) << "opened before it reached the door";
    EXPECT_TRUE(RunUntil([&] { return EnemyPosition().x * c.toX > 0; }, 4)) << "went through";
  }
}

TEST_F(DoorCheckTest, APadlockedDoorStaysShutAndTheEnemyWaitsInFrontOfIt) {
  door->locksCount = 1;
  WalkThrough(-3, 3);
  Run(3);
  EXPECT_EQ(door->state, 0);
  EXPECT_TRUE(InfoBarSays("Door is Locked!!"));
  EXPECT_LT(EnemyPosition().x, -0.3f) << "did not walk through the shut door";
  EXPECT_LT(Agent().velocity().magnitude(), 0.05f);

  // Sent the other way, it turns and goes.
  enemy->CallEnemy({-6, 0, 2});
  EXPECT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::lookingAround; }, 5));
}

// Sent to a point behind a padlocked door, it waits at the door a few seconds, then gives the
// point up and patrols on this side.
TEST_F(DoorCheckTest, ATargetBehindAPadlockedDoorIsGivenUpAfterAFewSeconds) {
  door->locksCount = 1;
  PutEnemy({-3, 0, 0}, 90);
  PatrolTo({-6, 0, 2});
  enemy->CallEnemy({4, 0, 0});
  Run(2.5);
  ASSERT_TRUE(enemy->lastSawPoint) << "still heading behind the door";
  EXPECT_LT(EnemyPosition().x, -0.3f);
  EXPECT_TRUE(RunUntil([&] { return Distance(EnemyPosition(), {-6, 0, 2}) < 1.0f; }, 8)) << "patrols on this side";
  EXPECT_EQ(door->state, 0);
}

}  // namespace
}  // namespace enemy_tests
