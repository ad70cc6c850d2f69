/*
 * Checks which interface element receives a press and what follows until the release. Elements
 * made by the fixture append "name.event" to one shared list, so a test can compare the order of
 * events across elements, and each recorder also keeps the event data it received. Press, MoveTo,
 * Release and Tap drive the pointer. The pressed element keeps receiving drag and up wherever the
 * pointer goes, but a click also needs the release to land on it. Buttons and queued taps go
 * through the same routing.
 */
#include "UITestScene.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

using namespace platform;
using ui_test::EventRecorder;

namespace {

class PointerRoutingTest : public ui_test::UITest {
 protected:
  // An image of 200 x 200 around `centre` that records its events.
  EventRecorder& Element(GameObject& parent, const std::string& name, Vector2 centre) {
    // A bottom-left element is placed by its lower-left corner, so half the size of 200 is taken
    // off the centre.
    Image& image = UI::CreateImage(parent, name, UI::kBottomLeft, {200, 200}, centre - Vector2(100, 100), nullptr);
    auto& recorder = image.gameObject().AddComponent<EventRecorder>();
    // The list belongs to the fixture and outlives the scene, so tests that load several scenes
    // must clear it between them.
    recorder.log = &events;
    return recorder;
  }
};

TEST_F(PointerRoutingTest, PressGoesToTheTopmostRaycastTarget) {
  struct Case {
    const char* what;
    bool overIsTarget, overActive, underOnHigherCanvas;
    std::string expected;
  };
  // Under covers 200 to 400 and Over 250 to 450 on both axes, so the tap at (330, 330) lies in
  // both and the case's flags alone decide the winner.
  for (const Case& c : {Case{"later sibling draws on top", true, true, false, "Over.down"},
                        Case{"a graphic that is no raycast target lets presses through", false, true, false, "Under.down"},
                        Case{"hidden objects are not hit", true, false, false, "Under.down"},
                        Case{"a higher sort order wins over hierarchy order", true, true, true, "Under.down"}}) {
    events.clear();
    LoadScene(c.what, [&](Scene& s) {
      GameObject& high = UI::CreateCanvas(s, "High", 10);
      GameObject& low = UI::CreateCanvas(s, "Low", 0);
      Element(c.underOnHigherCanvas ? high : low, "Under", {300, 300});
      EventRecorder& over = Element(low, "Over", {350, 350});
      over.GetComponent<Image>()->raycastTarget = c.overIsTarget;
      over.gameObject().SetActive(c.overActive);
    });
    Tap({330, 330});
    ASSERT_FALSE(events.empty()) << c.what;
    // A tap also sends up and click, so the first entry is what tells who took the press.
    EXPECT_EQ(events.front(), c.expected) << c.what;
  }
}

TEST_F(PointerRoutingTest, HandlersAreFoundOnAncestorsOfTheHitGraphic) {
  LoadScene("Nested", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    EventRecorder& panel = Element(canvas, "Panel", {300, 300});
    // The icon sits on the panel's centre and is hit first, but it has no recorder; the events
    // climb to the panel, the nearest ancestor that handles them.
    UI::CreateImage(panel.gameObject(), "Icon", UI::kCenter, {50, 50}, {}, nullptr);
  });
  Tap({300, 300});
  EXPECT_EQ(events, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));
}

TEST_F(PointerRoutingTest, DragAndUpFollowThePressedElementAndClickNeedsTheSameElement) {
  EventRecorder *a = nullptr, *b = nullptr;
  LoadScene("Drag", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    a = &Element(canvas, "A", {200, 200});
    b = &Element(canvas, "B", {600, 200});
  });
  Press({200, 200});
  MoveTo({210, 205});
  // A spans x from 100 to 300 and B from 500 to 700. B gets nothing, since the press belongs to A,
  // and A gets no click, since the release is not over it.
  MoveTo({600, 200});  // over B now
  Release({600, 200});
  EXPECT_EQ(events, (std::vector<std::string>{"A.down", "A.drag", "A.drag", "A.up"}));
  // Index 2 follows the down and the first drag. Its delta is measured from the previous position,
  // (600 - 210, 200 - 205), and not from the press.
  const PointerEventData& secondDrag = a->received[2];
  EXPECT_EQ(secondDrag.position, Vector2(600, 200));
  EXPECT_EQ(secondDrag.delta, Vector2(390, -5));
  EXPECT_EQ(secondDrag.pressPosition, Vector2(200, 200));
  EXPECT_EQ(secondDrag.pressEventCamera, nullptr);

  events.clear();
  Press({200, 200});
  MoveTo({600, 200});
  // Leaving the element during the press does not cancel the click; the place of the release
  // counts.
  MoveTo({220, 190});  // back over A
  Release({220, 190});
  EXPECT_EQ(events, (std::vector<std::string>{"A.down", "A.drag", "A.drag", "A.up", "A.click"}));
  EXPECT_TRUE(b->received.empty());
}

TEST_F(PointerRoutingTest, HoldingStillSendsNoDrag) {
  LoadScene("Still", [&](Scene& s) { Element(UI::CreateCanvas(s, "Canvas"), "A", {200, 200}); });
  Press({200, 200});
  // The pointer is held down but not moved, so these frames must add no drag events.
  engine->RunFrames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"A.down"}));
}

TEST_F(PointerRoutingTest, ButtonClicksOnlyWhenInteractableAndAlwaysTakesThePress) {
  Button* button = nullptr;
  int clicks = 0;
  LoadScene("Buttons", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    button = &UI::CreateButton(canvas, "Play", UI::kCenter, {300, 80}, {}, "Play");
    button->onClick.Add([&] { ++clicks; });
  });
  Vector2 centre = button->GetComponent<RectTransform>()->ScreenCenter();

  Press(centre);
  EXPECT_TRUE(PressTaken());
  EXPECT_EQ(button->state(), SelectionState::Pressed);
  Release(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->state(), SelectionState::Normal);

  // Disabling stops the click and changes the state, but the button keeps taking the press so that
  // it does not reach what lies beneath.
  button->interactable = false;
  Press(centre);
  EXPECT_TRUE(PressTaken()) << "a disabled button still covers what lies below";
  EXPECT_EQ(button->state(), SelectionState::Disabled);
  Release(centre);
  EXPECT_EQ(clicks, 1);

  // The button covers x from 490 to 790 and y from 320 to 400, so this point misses it.
  Press({10, 10});
  EXPECT_FALSE(PressTaken()) << "nothing of the interface lies there";
  Release({10, 10});
}

TEST_F(PointerRoutingTest, HandlerThatHidesItsElementMidPressGetsNoMoreEvents) {
  EventRecorder* a = nullptr;
  LoadScene("Hide", [&](Scene& s) { a = &Element(UI::CreateCanvas(s, "Canvas"), "A", {200, 200}); });
  Press({200, 200});
  a->gameObject().SetActive(false);
  // The point is still inside the area A covered, so the missing events are due to hiding and not
  // to the position.
  MoveTo({210, 210});
  Release({210, 210});
  EXPECT_EQ(events, (std::vector<std::string>{"A.down"}));
}

TEST_F(PointerRoutingTest, QueuedTapAtAnElementsTapPointClicksIt) {
  int clicks = 0;
  GameObject* target = nullptr;
  LoadScene("Tap", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    Button& button = UI::CreateButton(canvas, "Pause", UI::kTopRight, {80, 80}, {-20, -20}, "II");
    button.onClick.Add([&] { ++clicks; });
    target = &button.gameObject();
  });
  std::optional<Vector2> point = UI::TapPoint(*target);
  ASSERT_TRUE(point);
  // The button's top-right corner lies 20 inside the screen's, and half its size of 80 is 40, so
  // its centre is 60 from both edges.
  EXPECT_EQ(*point, Vector2(1280 - 60, 720 - 60));
  UI::QueueTap(*point);
  // A queued tap waits for a frame. That single frame handles both press and release, so the click
  // has happened and no press is left active.
  engine->Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(PressTaken());
  EXPECT_FALSE(UISystem::Get().pressActive());
}

}  // namespace
