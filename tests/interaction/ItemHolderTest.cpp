/*
 * Covers the spots where a held item is put: washing, the music stand, and the choice between two
 * holders. The usual path is to build the room, make the holder, hold the item whose id it needs,
 * look at the spot and press, so that the ray triggers it. Other cases call `puttingSomething`
 * directly to reach it with empty hands or with a different holder in view.
 */
#include "interaction/ItemHolder.h"
#include "InteractionRoom.h"

using namespace platform;
using game::TaskState;

namespace {

class ItemHolderTest : public interaction_test::InteractionTest {
 protected:
  // Copies `room.inventory`, so BuildRoom must have run. The name also becomes the label, and the
  // fallback log line repeats it.
  game::ItemHolder& Holder(const std::string& name, Vector3 at, int32_t needItem) {
    GameObject& spot = Interactable(name, name, at);
    game::ItemHolder& holder = spot.AddComponent<game::ItemHolder>();
    holder.inventory = room.inventory;
    holder.needItem = needItem;
    return holder;
  }
  game::ItemHolder& WashingSpot(Vector3 at = {0, 1.6f, 3}) {
    game::ItemHolder& holder = Holder("Sink", at, 1);
    holder.PlaceforWashing = true;
    // The panel starts hidden, so seeing it later means the wash has begun.
    holder.WaterParticles = Panel(ActiveScene(), "Water");
    return holder;
  }
};

TEST_F(ItemHolderTest, WashingShowsTheWaterForExactlyThreeSecondsBeforeTheWashIsReported) {
  BuildRoom({TaskState::wash, TaskState::feed});
  game::ItemHolder& sink = WashingSpot();
  Holding("Bottle", 1);
  LookAt(sink.gameObject());
  PressInteract();
  EXPECT_TRUE(Shown("Water"));
  // The two runs bracket the three seconds: the water still shows at about 2.95 and is gone by
  // about 3.05, plus the single frame run by the press.
  engine->RunSeconds(2.95);
  EXPECT_TRUE(Shown("Water"));
  EXPECT_EQ(room.controller->currentTask, 0);
  EXPECT_FALSE(Logged("taskCompele0"));
  engine->RunSeconds(0.1);
  EXPECT_FALSE(Shown("Water"));
  EXPECT_EQ(room.controller->currentTask, 1);
  EXPECT_TRUE(Logged("taskCompele0"));
}

TEST_F(ItemHolderTest, WithNothingLeftToPlaceTheSpotStillWashesOrPlaysTheMusic) {
  BuildRoom({TaskState::wash});
  // A scene call with empty hands.
  game::ItemHolder& sink = WashingSpot();
  sink.puttingSomething();
  EXPECT_TRUE(sink.IsPut);
  EXPECT_TRUE(Shown("Water"));
  engine->RunSeconds(3.05);
  // The room has one task, so 1 means that the wash moved past the last.
  EXPECT_EQ(room.controller->currentTask, 1) << "the wash is reported";

  // The music sheet is used up by the ray before the stand's event.
  game::ItemHolder& stand = Holder("Music script holder", {-3, 1.6f, 3}, 8);
  stand.placeforMenuscript = true;
  stand.removeAfterPut = true;
  int played = 0;
  stand.Music.Add([&] { ++played; });
  GameObject& guide = ActiveScene().CreateObject("StandGuide");
  guide.transform().SetPosition({-5, 0, 1});
  guide.transform().SetEulerAngles({0, 270, 0});
  stand.rot = guide.transform();
  Ref<GameObject> sheet = Holding("Sheet", 8).gameObject();
  LookAt(stand.gameObject());
  // Read after LookAt, which moves the player in x and z only. The guide is at height 0, so this
  // shows that the turn keeps the player's own height.
  float height = room.player->transform().position().y;
  PressInteract();
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(stand.IsPut);
  engine->RunSeconds(1.05);
  EXPECT_FALSE(sheet);
  Vector3 body = room.player->transform().position();
  EXPECT_NEAR(body.x, -5.0f, 0.01f);
  EXPECT_NEAR(body.z, 1.0f, 0.01f);
  EXPECT_NEAR(body.y, height, 0.05f);
  EXPECT_NEAR(room.player->transform().eulerAngles().y, 270.0f, 0.1f);
}

TEST_F(ItemHolderTest, TheItemGoesOnTheHolderInViewOrOnThisOneWhenNoneIs) {
  BuildRoom({TaskState::feed});
  game::ItemHolder& called = Holder("Called", {-3, 1.6f, 3}, 1);
  // Both holders need item 1 and stand six units apart, so only the view can decide between them.
  game::ItemHolder& seen = Holder("Seen", {3, 1.6f, 3}, 1);
  game::Item& cup = Holding("Cup", 1);
  LookAt(seen.gameObject());
  called.puttingSomething();
  EXPECT_LT(Vector3::Distance(cup.transform().position(), seen.transform().position()), 1e-4f);

  // Takes the same cup back through its existing record; Holding would create a second one.
  room.inventory->AddItem(1, cup.gameObject());
  // LookAway also runs a frame, which the ray needs to lose sight of the holder before the call.
  LookAway();
  called.puttingSomething();
  EXPECT_LT(Vector3::Distance(cup.transform().position(), called.transform().position()), 1e-4f);
  EXPECT_TRUE(Logged("no item holder in view; the item is put on Called"));
}

}  // namespace
