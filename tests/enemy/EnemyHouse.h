#pragma once
// The enemy's fixture house, loaded and played past the level start (the player is free), with
// helpers that put the enemy and the player where a test needs them.
#include <string>

#include "enemy/Enemy.h"
#include "tests/fixtures/EnemyFixtureScene.h"
#include "enemy/IKControl.h"
#include "gamecontrol/GameControll.h"
#include "interaction/Door.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Text.h"
#include "player/HidePlace.h"
#include "player/PlayerController.h"
#include "support/EngineFixture.h"

namespace enemy_tests {

class EnemyHouse : public testing_support::EngineTest {
 protected:
  platform::Scene* scene = nullptr;
  game::Enemy* enemy = nullptr;
  game::PlayerController* player = nullptr;
  game::GameControll* controller = nullptr;
  game::Door* door = nullptr;
  game::HidePlace* bed = nullptr;
  game::HidePlace* chest = nullptr;
  platform::Transform* post = nullptr;  // the spot the enemy is told to patrol

  void SetUp() override {
    scene = &LoadScene("EnemyFixture", fixtures::BuildEnemyFixture);
    enemy = Find("Enemy").GetComponent<game::Enemy>();
    player = Find("Player").GetComponent<game::PlayerController>();
    controller = Find("GameController").GetComponent<game::GameControll>();
    door = Find("Door").GetComponent<game::Door>();
    bed = Find("Bed").GetComponent<game::HidePlace>();
    chest = Find("Chest").GetComponent<game::HidePlace>();
    post = &scene->CreateObject("Post").transform();
    engine->RunSeconds(3.1);  // the level start frees the player
    ASSERT_FALSE(player->locked);
  }

  platform::GameObject& Find(const std::string& name) const { return *scene->Find(name); }
  platform::NavMeshAgent& Agent() const { return *enemy->agent; }
  platform::Animator& EnemyAnimator() const { return *enemy->animator; }
  platform::Transform& Camera() const { return *player->cameraTransform; }
  platform::Vector3 EnemyPosition() const { return enemy->transform().position(); }
  platform::Vector3 PlayerPosition() const { return player->transform().position(); }
  float Distance(const platform::Vector3& a, const platform::Vector3& b) const {
    return platform::Vector3::Distance(a, b);
  }

  // The enemy stands at `position` facing `yaw`: its patrol is that one spot.
  void PutEnemy(const platform::Vector3& position, float yaw) {
    post->SetPosition(position);
    enemy->wayPoints = {post, post};
    enemy->ResetSearchStates();
    enemy->transform().SetPositionAndRotation(position, platform::Quaternion::Euler(0, yaw, 0));
  }
  // A patrol from where the enemy stands to `target` (only index 1 is ever drawn).
  void PatrolTo(const platform::Vector3& target) {
    post->SetPosition(target);
    enemy->wayPoints = {Find("WayPoint0").transform(), post};
    enemy->ResetSearchStates();
  }
  // The player stands at (x, z) facing `yaw`, looking level.
  void PutPlayer(float x, float z, float yaw) {
    player->transform().SetPositionAndRotation({x, 0.91f, z}, platform::Quaternion::Euler(0, yaw, 0));
    Camera().SetLocalRotation(platform::Quaternion::identity());
  }
  // Keeps the player where it is, with `moving` as its hearing state.
  void HoldPlayer(bool moving, bool crouch = false) {
    player->lockedMovement = true;
    player->playerMoving = moving;
    player->crouch = crouch;
  }

  void Frames(int n) { engine->RunFrames(n); }
  void Run(double seconds) { engine->RunSeconds(seconds); }
  // Runs frames until `done` holds, at most `seconds`; returns whether it did.
  template <class Pred>
  bool RunUntil(Pred done, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (done()) return true;
      engine->Frame();
    }
    return done();
  }

  std::string LivesText() const {
    return Find("lifesCountScreen").transform().GetChild(0)->GetComponent<platform::Text>()->text;
  }
  bool LivesShown() const { return Find("lifesCountScreen").activeSelf(); }
};

}  // namespace enemy_tests
