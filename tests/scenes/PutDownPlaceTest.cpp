// The kitchen's high chair as the sitter meets it: walking in with the baby offers the place to
// the ray, walking out takes it away again, so a put-down from outside cannot drop the baby.
#include <cmath>

#include "care/BabyBehaviour.h"
#include "common/PrefKeys.h"
#include "gamecontrol/GameControll.h"
#include "interaction/Inventory.h"
#include "interaction/Item.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class PutDownPlaceTest : public testing_support::EngineTest {};

TEST_F(PutDownPlaceTest, WalkingOutOfAPlaceWithTheBabyTakesThePlaceAway) {
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
  engine->RunSeconds(3.5);
  game::GameControll& controller = *game::GameControll::instance;
  Collider& place = *controller.chairMesh;
  Vector3 chair = scene.Find("BabyChairPlaceVolume")->transform().position();
  // Two and a half metres out towards the middle of the kitchen, facing the chair.
  Vector3 out = Vector3(-4, 0, 3.5f) - Vector3(chair.x, 0, chair.z);
  out = out.normalized() * 2.5f;
  Transform& body = controller.player->transform();
  body.SetPositionAndRotation({chair.x + out.x, body.position().y, chair.z + out.z},
                              Quaternion::Euler(0, std::atan2(-out.x, -out.z) * 57.29578f, 0));
  GameObject& baby = *controller.baby;
  controller.inventory->AddItem(baby.GetComponent<game::Item>()->itemID, baby);
  engine->RunSeconds(0.2);
  ASSERT_FALSE(place.enabled());

  Input::State().SetAxis("Vertical", 1);
  engine->RunSeconds(1.0);
  Input::State().SetAxis("Vertical", 0);
  engine->RunSeconds(0.1);
  EXPECT_TRUE(place.enabled()) << "walked in with the baby";
  EXPECT_TRUE(controller.BabyObj->babyIsSitting);

  Input::State().SetAxis("Vertical", -1);
  engine->RunSeconds(1.5);
  Input::State().SetAxis("Vertical", 0);
  engine->RunSeconds(0.1);
  EXPECT_FALSE(controller.BabyObj->babyIsSitting) << "walked out";
  EXPECT_FALSE(place.enabled()) << "the place is gone with it";
  EXPECT_EQ(controller.inventory->CurrentItem.Get(), &baby);
}

}  // namespace
