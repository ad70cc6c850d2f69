/*
 * Checks where UI elements land on screen, from the canvas scale through anchors, pivots, scaling
 * and turning to hit tests and partly filled images. The tests build a small canvas inside
 * LoadScene, keep pointers to its elements and compare their rectangles with numbers worked out by
 * hand. Screen coordinates are pixels with the origin at the bottom left, and at 1280 x 720 one
 * canvas unit is one pixel. SetScreen changes the size of a loaded scene's screen, after which the
 * same elements must give new screen rectangles but the same local ones.
 */
#include <cmath>

#include "UITestScene.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

using namespace platform;

namespace {

class LayoutTest : public ui_test::UITest {};

// Compares position and size within a thousandth, since scaling and turning leave small float
// errors.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(LayoutTest, CanvasScaleWeighsWidthAndHeightEqually) {
  struct Case { int w, h; float scale; };
  for (Case c : {Case{1280, 720, 1.0f}, {2560, 1440, 2.0f}, {640, 360, 0.5f}, {1280, 1440, std::sqrt(2.0f)},
                 {2560, 720, std::sqrt(2.0f)}}) {
    // With a weight of 0.5 the scale is the geometric mean of the two ratios: 1280 x 1440 has
    // ratios 1 and 2, giving sqrt(2) and not the plain average 1.5.
    EXPECT_NEAR(Canvas::ScaleFactorFor(Vector2(float(c.w), float(c.h)), {1280, 720}, 0.5f), c.scale, 1e-4f)
        << c.w << "x" << c.h;
  }
}

TEST_F(LayoutTest, AnchorsPivotSizeAndPositionPlaceTheRectOnScreen) {
  // The scene owns these elements; the pointers are filled while it is built and hold as long as
  // it stays loaded.
  RectTransform *corner = nullptr, *inset = nullptr, *topRight = nullptr, *scaledChild = nullptr;
  LoadScene("Layout", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    corner = &UI::CreateElement(canvas, "Corner", UI::kBottomLeft, {200, 100}, {10, 20});
    GameObject& child = s.CreateObject("Inset", corner->gameObject());
    inset = &RectTransform::Of(child);
    // Keeps 10 units from each side of the 200 x 100 parent at (10, 20), which leaves 180 x 80 at
    // (20, 30).
    inset->Stretch(10);
    topRight = &UI::CreateElement(canvas, "TopRight", UI::kTopRight, {100, 100}, {-20, -20});
    // The pivot sits at the top-right corner less the offset, (1260, 700), and stays put when the
    // size doubles to 200 x 200.
    topRight->transform().SetLocalScale({2, 2, 1});
    scaledChild = &UI::CreateElement(topRight->gameObject(), "Child", UI::kBottomLeft, {10, 10});
  });
  ExpectRect(corner->ScreenRect(), 10, 20, 200, 100);
  ExpectRect(inset->ScreenRect(), 20, 30, 180, 80);
  // rect() is measured from the element's own pivot; with the pivot in the middle, 180 x 80 starts
  // at (-90, -40).
  ExpectRect(inset->rect(), -90, -40, 180, 80);
  // Scaled about its top-right pivot: it grows towards the lower left.
  ExpectRect(topRight->ScreenRect(), 1260 - 200, 700 - 200, 200, 200);
  // The child starts at the scaled parent's lower-left corner, (1060, 500), and inherits its
  // scale: 10 units become 20 pixels.
  ExpectRect(scaledChild->ScreenRect(), 1060, 500, 20, 20);

  // Twice the reference size gives scale 2: the screen rectangle doubles while rect() stays in
  // canvas units.
  SetScreen(2560, 1440);
  ExpectRect(corner->ScreenRect(), 20, 40, 400, 200);
  ExpectRect(corner->rect(), 0, 0, 200, 100);
}

TEST_F(LayoutTest, ScreenPointToLocalPointIsRelativeToThePivotInCanvasUnits) {
  RectTransform *centred = nullptr, *cornered = nullptr;
  LoadScene("Local", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    centred = &UI::CreateElement(canvas, "Centred", UI::kCenter, {200, 100});
    cornered = &UI::CreateElement(canvas, "Cornered", UI::kBottomLeft, {50, 50}, {100, 100});
  });
  struct Case { int screenW, screenH; RectTransform** rect; Vector2 screenPoint, local; };
  // In the fourth case the pivot is at (1280, 720) and the scale is 2, so an offset of (100, 50)
  // pixels is (50, 25) units. The third point lies far outside the 200 x 100 rectangle and is
  // still converted: the call tests no containment.
  for (Case c : {Case{1280, 720, &centred, {640, 360}, {0, 0}},
                 {1280, 720, &centred, {690, 385}, {50, 25}},
                 {1280, 720, &centred, {0, 0}, {-640, -360}},
                 {2560, 1440, &centred, {1380, 770}, {50, 25}},
                 {1280, 720, &cornered, {150, 120}, {50, 20}}}) {
    SetScreen(c.screenW, c.screenH);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(**c.rect, c.screenPoint, nullptr, local));
    EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.screenPoint.x << "," << c.screenPoint.y;
    EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.screenPoint.x << "," << c.screenPoint.y;
  }
  // A zero scale flattens the element, so a screen point has no single local point to map back to
  // and the call must report failure.
  centred->transform().SetLocalScale({0, 1, 1});
  Vector2 local;
  EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*centred, {640, 360}, nullptr, local));
}

TEST_F(LayoutTest, FillAmountIsClampedAndShapesTheDrawnPart) {
  Image* bar = nullptr;
  LoadScene("Fill", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    bar = &UI::CreateImage(canvas, "Bar", UI::kBottomLeft, {400, 20}, {0, 0}, nullptr);
    bar->type = Image::Type::Filled;
  });
  struct Case { float in, stored; };
  // NaN fails each ordered comparison, so a clamp made of plain comparisons could let it through;
  // it has to be stored as 0.
  for (Case c : {Case{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {std::nanf(""), 0.0f}}) {
    bar->SetFillAmount(c.in);
    EXPECT_EQ(bar->fillAmount(), c.stored) << c.in;
  }

  // A quarter of the 400 pixel width is 100, and the texture range is cut by the same fraction so
  // that the picture is not squeezed.
  bar->SetFillAmount(0.25f);
  Rect shown, uv;
  bar->FilledArea(bar->rectTransform().ScreenRect(), shown, uv);
  ExpectRect(shown, 0, 0, 100, 20);
  ExpectRect(uv, 0, 0, 0.25f, 1);
  // Filling from the right starts at 400 - 100 = 300, and the texture range starts at 0.75 to
  // match.
  bar->fillOrigin = Image::FillOrigin::RightOrTop;
  bar->FilledArea(bar->rectTransform().ScreenRect(), shown, uv);
  ExpectRect(shown, 300, 0, 100, 20);
  ExpectRect(uv, 0.75f, 0, 0.25f, 1);
  // Vertical filling cuts the height instead: 20 x 0.25 = 5, with the full width kept.
  bar->fillMethod = Image::FillMethod::Vertical;
  bar->fillOrigin = Image::FillOrigin::LeftOrBottom;
  bar->FilledArea(bar->rectTransform().ScreenRect(), shown, uv);
  ExpectRect(shown, 0, 0, 400, 5);
}

// A turned element (the guide arrow) is drawn turned, takes its children with it and is hit where
// it is drawn, not where it would stand unturned.
TEST_F(LayoutTest, ATurnedElementTurnsItsChildrenAndIsHitWhereItIsDrawn) {
  Image *bar = nullptr, *tip = nullptr;
  LoadScene("Turn", [&](Scene& s) {
    GameObject& canvas = UI::CreateCanvas(s, "Canvas");
    bar = &UI::CreateImage(canvas, "Bar", UI::kCenter, {200, 40}, {}, nullptr);
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    tip = &UI::CreateImage(bar->gameObject(), "Tip", UI::kRight, {20, 20}, {-10, 0}, nullptr);
  });
  // A quarter turn counter-clockwise: the bar stands upright and its right end points up.
  ExpectRect(bar->rectTransform().ScreenRect(), 620, 260, 40, 200);
  // Unturned, the tip's centre is 80 to the right of the bar's; the turn puts it 80 above, at
  // (640, 440).
  ExpectRect(tip->rectTransform().ScreenRect(), 630, 430, 20, 20);
  UILayout layout = UISystem::Get().Snapshot();
  ASSERT_EQ(layout.size(), 1u);
  // The parent comes before its child, so item 0 is the bar and item 1 the tip.
  ASSERT_EQ(layout[0].items.size(), 2u);
  const ScreenQuad& drawn = layout[0].items[0].corners;
  struct Corner { float x, y; };
  // The corners run from the element's own bottom left through bottom right and top right to top
  // left. Its bottom left, (-100, -20) from the centre, turns to (20, -100), hence (660, 260).
  const Corner expected[4] = {{660, 260}, {660, 460}, {620, 460}, {620, 260}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(drawn[i].x, expected[i].x, 1e-3f) << "corner " << i;
    EXPECT_NEAR(drawn[i].y, expected[i].y, 1e-3f) << "corner " << i;
  }

  struct Hit { Vector2 point; bool inside; };
  // The last two points would lie inside the unturned bar, which would span x 540 to 740; the
  // first two lie on the upright one.
  for (Hit h : {Hit{{640, 440}, true}, {{640, 280}, true}, {{730, 360}, false}, {{550, 360}, false}}) {
    EXPECT_EQ(bar->Hits(h.point), h.inside) << h.point.x << "," << h.point.y;
    EXPECT_EQ(UISystem::Get().Raycast(h.point) != nullptr, h.inside) << h.point.x << "," << h.point.y;
  }
  Vector2 local;
  // 90 pixels above the pivot on screen is 90 along the bar's own x axis once the turn is undone.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(bar->rectTransform(), {640, 450}, nullptr, local));
  EXPECT_NEAR(local.x, 90, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
}

}  // namespace
