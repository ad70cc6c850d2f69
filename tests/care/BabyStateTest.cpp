// Feeding and changing the baby.
#include "CareFixture.h"

using namespace platform;
using namespace care_test;

namespace {

class BabyStateTest : public CareTest {
 protected:
  testing_support::Gameplay Nursery(std::initializer_list<TaskState> kinds) {
    return Level(kinds, [this](Scene& s, testing_support::Gameplay& gp) {
      // The particles are a named panel, so Shown can look up whether they are active.
      gp.babyState->DirtyParticles = Panel(s, "DirtyParticles");
    });
  }
};

TEST_F(BabyStateTest, FeedingAFedBabyChangesNothingAndNeverDirtiesIt) {
  Nursery({TaskState::feed});
  g.babyState->hunger = game::HungerState::isbabyFeed;
  g.babyState->Feeder();
  EXPECT_TRUE(Logged("hitted"));
  EXPECT_EQ(g.controller->currentState, TaskState::None);
  EXPECT_EQ(g.controller->currentTask, 0);
  // Runs past the one-second delay after which a real feeding would dirty the baby.
  engine->RunSeconds(1.5);
  EXPECT_EQ(g.babyState->clean, game::CleanState::isbabypampered);
  EXPECT_FALSE(Shown("DirtyParticles"));
}

TEST_F(BabyStateTest, FeedingDirtiesTheBabyASecondLaterAndOnlyThenTheNappyChangesIt) {
  Nursery({TaskState::feed, TaskState::clean});
  g.babyState->Feeder();
  EXPECT_EQ(g.babyState->hunger, game::HungerState::isbabyFeed);
  EXPECT_EQ(g.controller->currentTask, 1);

  // The steps of 0.9 s and 0.15 s fall on either side of the one-second mark, at 0.9 and 1.05.
  engine->RunSeconds(0.9);
  g.babyState->Nanppy();  // too early: the baby is still clean
  EXPECT_EQ(g.controller->currentTask, 1);
  // Feeder and Nanppy each log this line, even when the call has no effect, so the early nappy
  // counts as the second.
  EXPECT_EQ(LoggedCount("hitted"), 2);
  EXPECT_FALSE(Shown("DirtyParticles"));

  engine->RunSeconds(0.15);
  EXPECT_EQ(g.babyState->clean, game::CleanState::isbabydirty);
  EXPECT_TRUE(Shown("DirtyParticles"));
  g.babyState->Nanppy();
  EXPECT_EQ(g.babyState->clean, game::CleanState::isbabypampered);
  EXPECT_EQ(g.controller->currentTask, 2);
  EXPECT_FALSE(Shown("DirtyParticles"));

  g.babyState->Feeder();  // never hungry again, so never dirty again
  engine->RunSeconds(1.5);
  EXPECT_EQ(g.babyState->clean, game::CleanState::isbabypampered);
}

TEST_F(BabyStateTest, TheBabyGetsDirtyEvenWhenAVanishHidesItWithinThatSecond) {
  Nursery({TaskState::feed, TaskState::clean});
  g.babyState->Feeder();
  engine->RunSeconds(0.5);
  g.baby->SetActive(false);
  // The baby is hidden at 0.5 s and the check comes at 1.1 s, so the delay runs out while the baby
  // is inactive. A delay that stopped with the baby's object would never finish.
  engine->RunSeconds(0.6);
  EXPECT_EQ(g.babyState->clean, game::CleanState::isbabydirty) << "else the nappy task could never be done";
  g.baby->SetActive(true);
  g.babyState->Nanppy();
  EXPECT_EQ(g.controller->currentTask, 2);
}

}  // namespace
