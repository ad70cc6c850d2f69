// Noises: heard by the walking path from the enemy, scaled by loudness; a heard noise turns it
// and sends it to look; a dropped thing is heard where it lands.
#include "enemy/LandingNoise.h"
#include "enemy/Noise.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/enemy/EnemyHouse.h"

using namespace platform;

namespace enemy_tests {
namespace {

class NoiseTest : public EnemyHouse {
 protected:
  void SetUp() override {
    EnemyHouse::SetUp();
    PutPlayer(13, 0, 0);  // the porch: only the noise steers the enemy
  }
};

TEST_F(NoiseTest, ANoiseIsHeardWhenTheWalkToItIsWithinTheRadiusTimesItsLoudness) {
  // Hearing radius 3. The middle wall stands at x = 0; its doorway spans z -0.7..0.7.
  struct Case {
    const char* name;
    Vector3 enemyAt, noiseAt;
    float loudness;
    bool asleep, heard;
  } cases[] = {
      {"footsteps in the open at 2.5", {-4, 0, -2.5f}, {-6.5f, 0, -2.5f}, 1, false, true},
      {"footsteps behind the wall at 2.5", {1.25f, 0, -2.5f}, {-1.25f, 0, -2.5f}, 1, false, false},
      {"a drop behind the wall at 2.5: the way round is 5.2", {1.25f, 0, -2.5f}, {-1.25f, 0, -2.5f}, 2.5f, false, true},
      {"crouching steps in the open at 2.5", {-4, 0, -2.5f}, {-6.5f, 0, -2.5f}, 0.5f, false, false},
      {"a loud noise while it sleeps", {-4, 0, -2.5f}, {-5, 0, -2.5f}, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutEnemy(c.enemyAt, 0);
    enemy->lastSawPoint.reset();
    enemy->SetEnabled(!c.asleep);
    Frames(1);
    game::EmitNoise({c.noiseAt, c.loudness, game::NoiseCause::other, "a test"});
    ASSERT_EQ(bool(enemy->lastSawPoint), c.heard);
    if (c.heard) {
      EXPECT_LT(Distance(*enemy->lastSawPoint, c.noiseAt), 0.1f);
    }
    enemy->SetEnabled(true);
  }
}

TEST_F(NoiseTest, AHeardNoiseTurnsItAndItGoesToLookThere) {
  PutEnemy({-6, 0, -2.5f}, 0);  // facing north, the noise to its west-south
  Frames(1);
  Vector3 noise(-7.5f, 0, -3.2f);
  game::EmitNoise({noise, 1, game::NoiseCause::other, "a test"});
  ASSERT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::lookingAround; }, 2));
  Run(0.5);
  Vector3 toNoise = noise - EnemyPosition();
  EXPECT_LT(Vector3::Angle(enemy->transform().forward(), {toNoise.x, 0, toNoise.z}), 5.0f) << "it faces the noise";
}

TEST_F(NoiseTest, ADroppedThingBringsItToWhereItLandsAndTheCatchSaysSo) {
  PutEnemy({-6, 0, -2.5f}, 180);  // facing the south wall, away from where the thing falls
  GameObject& bottle = scene->CreateObject("Bottle");
  bottle.transform().SetPosition({-4, 1.4f, 2});
  bottle.AddComponent<BoxCollider>().size = {0.1f, 0.25f, 0.1f};
  bottle.AddComponent<Rigidbody>().mass = 0.3f;
  bottle.AddComponent<game::LandingNoise>().what = "the bottle drop";
  enemy->closeDistance = 3;  // 7.5 for a drop: the fall at 5.2 is heard
  ASSERT_TRUE(RunUntil([&] { return bool(enemy->lastSawPoint); }, 1.5)) << "heard it land";
  EXPECT_LT(Distance(*enemy->lastSawPoint, {-4, 0, 2}), 0.5f);
  ASSERT_TRUE(RunUntil([&] { return enemy->searchState == game::SearchState::lookingAround; }, 5));
  EXPECT_LT(Distance(EnemyPosition(), {-4, 0, 2}), 2.1f);

  // The sitter, standing where it looks, is seen and caught: the line names the noise.
  Vector3 at = EnemyPosition() + enemy->transform().forward() * 1.0f;
  PutPlayer(at.x, at.z, 0);
  HoldPlayer(false);
  ASSERT_TRUE(RunUntil([&] { return enemy->catchPlayerState != game::CatchState::none; }, 1));
  EXPECT_EQ(enemy->CatchLine(), "It heard the bottle drop");
}

}  // namespace
}  // namespace enemy_tests
