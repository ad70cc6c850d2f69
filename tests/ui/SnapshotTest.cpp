/*
 * Builds several canvases, holds a button down and checks the draw list that UISystem hands out
 * for that moment. Canvases come out by sort order, and inside a canvas the graphics follow the
 * hierarchy, with inactive or disabled ones left out. The items are then checked for kind, tint,
 * pixel rectangle and text size.
 */
#include "UITestScene.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

using namespace platform;

namespace {

class SnapshotTest : public ui_test::UITest {};

std::vector<std::string> Names(const UICanvasLayer& layer) {
  std::vector<std::string> names;
  for (const UIDrawItem& item : layer.items) names.push_back(item.object->name);
  return names;
}

TEST_F(SnapshotTest, CanvasesBySortOrderAndShownGraphicsInHierarchyOrder) {
  Button* button = nullptr;
  LoadScene("Snap", [&](Scene& s) {
    // Created before Hud but with a higher sort order, so creation order alone would give the
    // wrong layers.
    GameObject& top = UI::CreateCanvas(s, "Top", 5);
    UI::CreateImage(top, "Popup", UI::kCenter, {100, 100}, {}, nullptr);
    GameObject& hud = UI::CreateCanvas(s, "Hud", 1);
    button = &UI::CreateButton(hud, "Interact", UI::kBottomRight, {120, 120}, {-20, 20}, "Use");
    UI::CreateImage(hud, "Hidden", UI::kCenter, {10, 10}, {}, nullptr).gameObject().SetActive(false);
    UI::CreateImage(hud, "Disabled", UI::kCenter, {10, 10}, {}, nullptr).SetEnabled(false);
    Text& caption = UI::CreateText(hud, "Caption", UI::kTop, {800, 60}, {0, -20}, "Feed the baby", 20);
    caption.color = {1, 1, 1, 0.5f};
    UI::CreateCanvas(s, "Off", 9).SetActive(false);
  });
  // The canvas is drawn at twice its units here: the 120-unit button is 240 pixels high with its
  // left edge at 2560 - 40 - 240 = 2280, and 20-unit text is 40 pixels. The button's centre is
  // read only after this, since it depends on the screen size.
  SetScreen(2560, 1440);
  Vector2 centre = button->GetComponent<RectTransform>()->ScreenCenter();
  Press(centre);

  // Taken while the press is still held, otherwise the button's state would not be Pressed.
  UILayout layout = UISystem::Get().Snapshot();
  ASSERT_EQ(layout.size(), 2u);
  EXPECT_EQ(layout[0].sortOrder, 1);
  EXPECT_EQ(layout[1].sortOrder, 5);
  // "Text" is the button's own label, listed straight after its backing.
  EXPECT_EQ(Names(layout[0]), (std::vector<std::string>{"Interact", "Text", "Caption"}));
  EXPECT_EQ(Names(layout[1]), (std::vector<std::string>{"Popup"}));

  const UIDrawItem& backing = layout[0].items[0];
  EXPECT_EQ(backing.kind, UIDrawItem::Kind::Image);
  EXPECT_EQ(backing.state, SelectionState::Pressed);
  EXPECT_FLOAT_EQ(backing.color.r, 0.78f) << "the pressed tint";
  ASSERT_TRUE(backing.sprite);
  EXPECT_FLOAT_EQ(backing.rect.x, 2560 - 40 - 240);
  EXPECT_FLOAT_EQ(backing.rect.height, 240);

  const UIDrawItem& caption = layout[0].items[2];
  EXPECT_EQ(caption.kind, UIDrawItem::Kind::Text);
  EXPECT_EQ(caption.text, "Feed the baby");
  EXPECT_FLOAT_EQ(caption.fontPixels, 40);
  EXPECT_FLOAT_EQ(caption.color.a, 0.5f);
  Release(centre);
}

}  // namespace
