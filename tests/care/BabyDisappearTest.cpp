// Vanish volumes that take the baby away, and the piano that ends the vanishing.
#include "care/BabyDisappear.h"
#include "CareFixture.h"

using namespace platform;
using namespace care_test;

namespace {

const Vector3 kVolume{6, 1, 6};
const Vector3 kPlaces[] = {{-4, 1, 6}, {4, 1, -6}};
const Vector3 kPiano{-6, 1, -6};

class BabyDisappearTest : public CareTest {
 protected:
  // Each call builds a new level, so a reference from an earlier call must not be used after the
  // next one.
  game::BabyDisappear& House(std::initializer_list<TaskState> kinds, int32_t startPos = 0) {
    Level(kinds, [&](Scene& s, testing_support::Gameplay& gp) {
      GameObject& volume = s.CreateObject("VanishVolume");
      volume.transform().SetPosition(kVolume);
      SphereCollider& sphere = volume.AddComponent<SphereCollider>();
      sphere.radius = 1;
      sphere.isTrigger = true;
      game::BabyDisappear& d = volume.AddComponent<game::BabyDisappear>();
      for (int i = 0; i < 2; ++i) d.BabyPos.push_back(AddMarker(s, "place" + std::to_string(i), kPlaces[i]).transform());
      d.CurrentPos = startPos;
      d.Piano = AddMarker(s, "PianoSeat", kPiano).transform();
      AudioSource& piano = s.CreateObject("Piano").AddComponent<AudioSource>();
      // The piano starts switched off, so a test can tell whether onpianoPlay turned it on.
      piano.SetEnabled(false);
      gp.controller->pianoPlay = piano;
      vanish = d;
    });
    return *vanish;
  }
  // Where the baby is once a vanish has run its 4.2 s.
  Vector3 BabyAfterVanish() {
    engine->RunSeconds(4.3);
    return g.baby->transform().position();
  }
  // Compares x and z only: they tell which place was chosen, whatever height the baby rests at.
  static float Flat(const Vector3& a, const Vector3& b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

  Ref<game::BabyDisappear> vanish;
};

TEST_F(BabyDisappearTest, WalkingInTakesTheCarriedBabyToTheNextPlaceAndTheListStartsOver) {
  // Starting at index 1 uses the last place first. The index then stands at 2, one past the end,
  // and goes back to the start only on the next vanish.
  game::BabyDisappear& d = House({TaskState::sit}, 1);
  CarryBaby();
  Teleport(kVolume);
  EXPECT_TRUE(Logged("removed"));
  EXPECT_FALSE(g.inventory->CurrentItem) << "dropped first";
  EXPECT_TRUE(g.controller->BabyDisapearingRegularly);
  EXPECT_EQ(d.CurrentPos, 2);
  EXPECT_LT(Flat(BabyAfterVanish(), kPlaces[1]), 0.05f);

  // The player has to leave the volume first, as it reacts to walking in, not to standing inside.
  Teleport(kHall);
  Teleport(kVolume);  // empty-handed this time
  // Still one line from the first visit, since there was no carried baby to remove this time.
  EXPECT_EQ(LoggedCount("removed"), 1);
  EXPECT_EQ(d.CurrentPos, 1) << "past the end the list starts again at the first place";
  EXPECT_LT(Flat(BabyAfterVanish(), kPlaces[0]), 0.05f);
}

TEST_F(BabyDisappearTest, ThePianoEndsTheVanishingOnlyWhenItIsOn) {
  for (bool vanishing : {false, true}) {
    SCOPED_TRACE(vanishing ? "vanish mode on" : "vanish mode off");
    game::BabyDisappear& d = House({TaskState::music});
    // Set after House, which has just built a new controller.
    g.controller->BabyDisapearingRegularly = vanishing;
    Vector3 babyBefore = g.baby->transform().position();
    d.onpianoPlay();
    // With the mode off the call changes nothing: the music task stays open, the piano stays
    // silent, the volume stays active and the baby is not moved.
    EXPECT_EQ(g.controller->currentTask, vanishing ? 1 : 0);
    EXPECT_EQ(g.controller->pianoPlay->enabled(), vanishing);
    EXPECT_EQ(d.gameObject().activeSelf(), !vanishing);
    EXPECT_EQ(d.GetComponent<SphereCollider>()->enabled(), !vanishing);
    EXPECT_FALSE(g.controller->BabyDisapearingRegularly);
    EXPECT_LT(Flat(BabyAfterVanish(), vanishing ? kPiano : babyBefore), 0.05f);
  }
}

}  // namespace
