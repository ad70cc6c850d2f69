// The book: leaves swinging after `page`, its sounds, the read report and the closing.
#include "platform/animation/Animation.h"
#include "CareFixture.h"

using namespace platform;
using namespace care_test;

namespace {

class BookTest : public CareTest {
 protected:
  game::Book& Reading(int leaves) {
    // A second task follows the reading, so finishing the book moves currentTask to 1 with a task
    // still open.
    Level({TaskState::bookRead, TaskState::sit}, [&](Scene& s, testing_support::Gameplay&) {
      game::Book& b = AddBook(s, leaves);
      b.BookClose.Add([this] { ++closed; });
      book = b;
    });
    return *book;
  }
  float LeafAngle(int i) { return book->pageLeaf[size_t(i)]->localEulerAngles().y; }
  Animation& Paper(int i) { return *book->pageLeaf[size_t(i)]->Find("Page")->GetComponent<Animation>(); }
  // Turns the book and returns the names of the sounds that this started, or "" for none.
  std::string Turn(int direction) {
    return SoundsStartedBy(*engine, [&] { book->TurnPage(direction); });
  }

  Ref<game::Book> book;
  int closed = 0;
};

TEST_F(BookTest, LeavesSwingOpenUpToThePageAndClosedAfterIt) {
  Level({TaskState::bookRead}, [&](Scene& s, testing_support::Gameplay&) {
    book = AddBook(s, 3);
    // Set while the scene is being built, before the book starts, so that 20 is taken as this
    // leaf's closed angle.
    book->pageLeaf[0]->SetLocalEulerAngles({0, 20, 0});  // closed at 20, open at 190
  });
  EXPECT_EQ(book->totalPages, 3);
  EXPECT_NEAR(LeafAngle(0), 20.0f, 0.01f);
  EXPECT_NEAR(LeafAngle(1), 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(Paper(0)["RL"].speed, 2.0f);
  EXPECT_FLOAT_EQ(Paper(0)["LR"].speed, 2.0f);
  EXPECT_TRUE(Paper(0).IsPlaying("LR"));

  book->TurnPage(-1);
  engine->RunFrames(30);  // half a second at 150 degrees per second
  // 20 + 0.5 s * 150 = 95. Turning back later gives 190 - 75 = 115.
  EXPECT_NEAR(LeafAngle(0), 95.0f, 0.01f);
  EXPECT_NEAR(LeafAngle(1), 0.0f, 0.01f);
  EXPECT_TRUE(Paper(0).IsPlaying("RL"));
  EXPECT_TRUE(Paper(1).IsPlaying("LR"));
  engine->RunSeconds(1.0);
  EXPECT_NEAR(LeafAngle(0), 190.0f, 0.01f) << "stops 170 degrees past its closed angle";

  book->TurnPage(1);
  engine->RunFrames(30);
  EXPECT_NEAR(LeafAngle(0), 115.0f, 0.01f);
  EXPECT_TRUE(Paper(0).IsPlaying("LR"));
}

TEST_F(BookTest, TheCoverSoundsForTheFirstAndLastLeafAndThePageSoundBetween) {
  Reading(5);
  // The steps build on each other, starting from the closed book at page -1. The sound belongs to
  // the leaf that moves: between pages -1 and 0 it is the first and between 3 and 4 the last, in
  // either direction.
  struct Step {
    int direction;
    int page;
    const char* sound;
  } steps[] = {
      {1, -1, ""},       // closed: nothing to turn back
      {-1, 0, "cover"},  {-1, 1, "page"}, {-1, 2, "page"}, {-1, 3, "page"}, {-1, 4, "cover"},
      {-1, 4, ""},       // all open
      {0, 4, ""},        {2, 4, ""},   // not a direction
      {1, 3, "cover"},   {1, 2, "page"}, {1, 1, "page"}, {1, 0, "page"}, {1, -1, "cover"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE("turn " + std::to_string(step.direction) + " to page " + std::to_string(step.page));
    EXPECT_EQ(Turn(step.direction), step.sound);
    EXPECT_EQ(book->page, step.page);
  }
  // The steps above passed from page 3 to 4 and so reported a reading. Clearing the state lets the
  // check below see whether the jump reports one too.
  g.controller->currentState = TaskState::None;
  EXPECT_EQ(SoundsStartedBy(*engine, [&] { book->TurnToPage(4); }), "page");
  EXPECT_EQ(book->page, 4);
  EXPECT_EQ(g.controller->currentState, TaskState::None) << "a jump reports nothing";
}

TEST_F(BookTest, TurningFromPageThreeToFourReadsTheBookWhichClosesTwoSecondsLater) {
  Reading(6);
  for (int i = 0; i < 4; ++i) book->TurnPage(-1);
  EXPECT_EQ(book->page, 3);
  EXPECT_EQ(g.controller->currentState, TaskState::None) << "pages -1 to 3 are silent";

  book->TurnPage(-1);
  EXPECT_EQ(g.controller->currentTask, 1);
  engine->RunSeconds(1.0);
  // Cleared so that the report from the second turn can be told from the first.
  g.controller->currentState = TaskState::None;
  book->TurnPage(-1);  // within the two seconds: reported again, and ignored
  EXPECT_EQ(g.controller->currentState, TaskState::bookRead);
  EXPECT_EQ(g.controller->currentTask, 1);

  // The clock stands at 1.95 s after the first report here and at 2.05 s after the next step,
  // either side of the two-second close. The second report came at 1.0 s, so its close falls at
  // 3.0 s and is seen at 3.05 s.
  engine->RunSeconds(0.95);
  EXPECT_EQ(closed, 0);
  engine->RunSeconds(0.1);
  EXPECT_EQ(book->page, -1);
  EXPECT_EQ(closed, 1);
  engine->RunSeconds(1.0);
  EXPECT_EQ(closed, 2) << "each qualifying turn closes the book once";
  // A full swing takes 170 / 150 = 1.13 s.
  engine->RunSeconds(1.2);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(LeafAngle(i), 0.0f, 0.01f) << "leaf " << i << " swung shut";
}

TEST_F(BookTest, ABookOfFourLeavesIsNeverRead) {
  Reading(4);
  // Four leaves end at page 3, so the last two turns do nothing and the step from 3 to 4 that
  // counts as reading never happens.
  for (int i = 0; i < 6; ++i) book->TurnPage(-1);
  EXPECT_EQ(book->page, 3);
  engine->RunSeconds(2.1);
  EXPECT_EQ(g.controller->currentState, TaskState::None);
  EXPECT_EQ(closed, 0);
}

}  // namespace
