// Turning the book's pages from keys, virtual buttons, swipes and tapped page buttons. The
// controls and buttons sit below the book and reach it by name.
#include "care/BookControl.h"
#include "care/PageTurn.h"
#include "platform/core/Input.h"
#include "CareFixture.h"

using namespace platform;
using namespace care_test;

namespace {

class BookControlTest : public testing_support::EngineTest {
 protected:
  // A six-leaf book opened at page 2, with its controls on a child object.
  game::BookControl& Controls(bool keys, bool swipe, bool vertical) {
    // Every call loads a new scene with a new book, so a case does not inherit the page or the
    // controls of the one before.
    Scene& s = LoadScene("Book", [&](Scene& scene) {
      book = AddBook(scene, 6);
      auto& c = scene.CreateObject("Controls", book->gameObject()).AddComponent<game::BookControl>();
      c.controlWithKeys = keys;
      c.controlWithSwipe = swipe;
      c.isVertical = vertical;
    });
    engine->Frame();  // the book starts
    // Has to follow the first frame, in which the book starts. From page 2 of six there is room to
    // turn both ways.
    book->TurnToPage(2);
    return *s.Find("Controls")->GetComponent<game::BookControl>();
  }
  // The page change that one frame with `input` gave.
  int PagesTurned(const std::function<void()>& input) {
    // Counts forward turns as positive and backward ones as negative; turns that cancel out within
    // the frame give 0.
    int before = book->page;
    input();
    engine->Frame();
    return book->page - before;
  }
  // Takes two frames: the button goes down at `from` in the first and comes up at `to` in the
  // second. Only page changes in the second frame are counted.
  int Swipe(Vector2 from, Vector2 to) {
    InputState& in = Input::State();
    in.SetPointerPosition(from);
    in.SetPointerButton(0, true);
    engine->Frame();
    return PagesTurned([&] {
      in.SetPointerPosition(to);
      in.SetPointerButton(0, false);
    });
  }

  Ref<game::Book> book;
};

TEST_F(BookControlTest, KeysTurnAVerticalBook) {
  // A vertical book turns on the up and down keys, so "a" does nothing.
  struct Case {
    const char* key;
    int turned;
  } cases[] = {{"w", 1}, {"up", 1}, {"s", -1}, {"down", -1}, {"a", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Controls(true, false, true);
    EXPECT_EQ(PagesTurned([&] { Input::State().PressKey(c.key); }), c.turned);
  }
  Controls(true, false, true);
  EXPECT_EQ(PagesTurned([] {
              Input::State().PressKey("w");
              Input::State().PressKey("down");
            }),
            0)
      << "both in one frame: forward, then back";
  // The forward and back turns above cancelled out, so the book is still at page 2 and need not be
  // rebuilt.
  EXPECT_EQ(PagesTurned([] { Input::State().PressButton("LeftPage"); }), 1) << "the pad's page buttons";
  Controls(true, false, true);
  EXPECT_EQ(PagesTurned([] {
              Input::State().PressKey("w");
              Input::State().PressButton("LeftPage");
            }),
            1)
      << "a key and the button it drives turn once";
  // The page keys the player chose instead of the defaults.
  Input::State().bindings().SetKeys("PageBack", {"j"});
  // The new binding replaces the default: "j" now turns the page and "w" no longer does. The
  // binding belongs to the input state, so it outlasts the scene loads in this loop.
  for (auto [key, turned] : {std::pair{"j", 1}, std::pair{"w", 0}}) {
    Controls(true, false, true);
    EXPECT_EQ(PagesTurned([key = key] { Input::State().PressKey(key); }), turned) << key;
  }
}

TEST_F(BookControlTest, VirtualButtonsTurnOtherBooksAndSayWhichWasPressed) {
  Controls(true, false, false);
  // The key is ignored although keys are switched on, because the book is not vertical.
  EXPECT_EQ(PagesTurned([] { Input::State().PressKey("w"); }), 0);
  EXPECT_EQ(PagesTurned([] { Input::State().PressButton("LeftPage"); }), 1);
  EXPECT_TRUE(Logged("dwdsc"));
  // Must be checked before RightPage is pressed, as that press writes this line and the log keeps
  // it.
  EXPECT_FALSE(Logged("32685"));
  EXPECT_EQ(PagesTurned([] { Input::State().PressButton("RightPage"); }), -1);
  EXPECT_TRUE(Logged("32685"));
}

TEST_F(BookControlTest, SwipesTurnAlongTheBooksAxisOnly) {
  // The slanted cases are judged by their unit direction. From (400, 100) to (460, 180) is (60,
  // 80), of length 100, so x is 0.6 and the swipe is too far off the vertical axis to count. A tap
  // has no direction at all and turns nothing.
  struct Case {
    const char* what;
    bool vertical;
    Vector2 from, to;
    int turned;
  } cases[] = {
      {"up a vertical book", true, {400, 100}, {400, 300}, 1},  // screen y grows upwards
      {"down a vertical book", true, {400, 300}, {400, 100}, -1},
      {"vertical with x at 0.6", true, {400, 100}, {460, 180}, 0},
      {"a tap", true, {400, 100}, {400, 100}, 0},
      {"left", false, {600, 200}, {300, 200}, 1},
      {"right", false, {300, 200}, {600, 200}, -1},
      {"sideways with y at 0.6", false, {300, 200}, {380, 260}, 0},
      {"up a lying book", false, {300, 100}, {300, 400}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Controls(false, true, c.vertical);
    EXPECT_EQ(Swipe(c.from, c.to), c.turned);
  }
}

TEST_F(BookControlTest, PageButtonsTurnOrJumpByTheNumberInTheirName) {
  // A direction of -1 goes forward from page 2 to 3, and 1 goes back to 1. With 0 the number after
  // the underscore is the target: "pg_05" opens page 5. If the rest of the name is not wholly a
  // number, or there is none, the page stays at 2 and a warning is logged.
  struct Case {
    const char* name;
    int direction;
    int page;
    bool warned;
  } cases[] = {
      {"Forward", -1, 3, false}, {"Back", 1, 1, false},   {"pg_05", 0, 5, false},
      {"pg_x5", 0, 2, true},     {"pg_5a", 0, 2, true},    {"pg", 0, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Controls(false, false, false);
    GameObject& cover = engine->scenes().GetActiveScene().CreateObject("Cover", book->gameObject());
    // The button is two levels below the book, so looking only at its direct parent would not find
    // it.
    GameObject& button = engine->scenes().GetActiveScene().CreateObject(c.name, cover);
    game::PageTurn& turn = button.AddComponent<game::PageTurn>();
    turn.direction = c.direction;
    // Drops what loading the scene logged, so only a warning from the press is counted.
    CurrentLog().ClearCapture();
    turn.OnMouseDown();
    EXPECT_EQ(book->page, c.page);
    bool warned = false;
    for (const LogLine& line : CurrentLog().lines()) warned |= line.level == LogLevel::Warning;
    EXPECT_EQ(warned, c.warned);
  }
}

}  // namespace
