/*
 * Builds the shared widgets of the start and menu screens. Each factory creates its objects under
 * the parent it is given, styles them and returns a reference the caller can go on adjusting.
 * Sprites are generated in code and named after the widget. Decoration and labels drop out of
 * raycasts so that presses reach the button or layer behind them. The wiring helpers add listeners
 * to a button's onClick and hold their targets through Ref, which is resolved when the button is
 * pressed.
 */
#include "scenes/prefabs/Look.h"

#include <memory>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "toolkit/ToolKit_ToolBox.h"

namespace scenes::look {

using namespace platform;

GameObject& Backdrop(GameObject& canvas, const std::string& name, bool shown, float alpha) {
  GameObject& screen = canvas.scene().CreateObject(name, canvas);
  RectTransform::Of(screen).Stretch();
  screen.AddComponent<Image>().color = {0.01f, 0.012f, 0.02f, alpha};
  screen.SetActive(shown);
  return screen;
}

Text& Title(GameObject& panel, const std::string& name, const std::string& text, float y, int size) {
  const RectTransform& rt = RectTransform::Of(panel);
  bool stretched = rt.anchorMin.x != rt.anchorMax.x;  // a full-screen layer has no width of its own
  // A stretched rect's sizeDelta is relative to its anchors, so it cannot serve as a width and a
  // fixed 1100 is used. Any other panel leaves 24 units free on each side: a panel 800 wide gives
  // a title 752 wide.
  float width = stretched ? 1100.0f : rt.sizeDelta.x - 48;
  // The box is one and a half times the font size, so size 40 gets a height of 60. Callers pass y
  // as a distance downwards, hence the minus sign.
  Text& title = UI::CreateText(panel, name, UI::kTop, {width, float(size) * 1.5f}, {0, -y}, text, size);
  title.fontStyle = FontStyle::Bold;
  title.raycastTarget = false;
  return title;
}

Text& Body(GameObject& panel, const std::string& name, const std::string& text, float y, float width, float height,
           int size) {
  Text& body = UI::CreateText(panel, name, UI::kTop, {width, height}, {0, -y}, text, size);
  body.color = kMuted;
  body.lineSpacing = 1.15f;
  body.raycastTarget = false;
  return body;
}

Button& Choice(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
               const std::string& label) {
  Image& backing = UI::CreateImage(parent, name, anchor, size, position,
                                   Sprites::RoundedRect(name + " backing", int(size.x), int(size.y), 14.0f,
                                                        look::kRaised));
  Button& button = backing.gameObject().AddComponent<Button>();
  button.targetGraphic = &backing;
  // Must be created before the label: the pickers rely on the outline being child 0.
  UI::CreateImage(backing.gameObject(), "Highlight", UI::kCenter, size, {},
                  Sprites::RoundedRect(name + " highlight", int(size.x), int(size.y), 14.0f, kAmber, 4.0f))
      .raycastTarget = false;
  // The name "Text" is what LabelAfterIcon looks up, so the two have to change together.
  Text& text = UI::CreateText(backing.gameObject(), "Text", UI::kCenter, {size.x - 16, size.y - 8}, {}, label, 24);
  text.raycastTarget = false;
  return button;
}

Image& Shade(GameObject& parent, const std::string& name, bool fromTop, float height, float alpha) {
  constexpr int kRows = 64;
  auto sprite = std::make_shared<Sprite>(name + " shade", 2, kRows);
  for (int y = 0; y < kRows; ++y) {
    float t = float(y) / float(kRows - 1);  // 0 at the top row
    // The strength is 1 at the screen edge and 0 at the inner end. Squaring it makes the fade drop
    // quickly: with alpha 0.8, the halfway point has e = 0.5 and an alpha of 0.2 instead of 0.4.
    float e = fromTop ? 1.0f - t : t;
    for (int x = 0; x < 2; ++x) sprite->SetPixel(x, y, {0.01f, 0.012f, 0.02f, alpha * e * e});
  }
  return EdgeBand(parent, name, fromTop, height, std::move(sprite));
}

Image& EdgeBand(GameObject& parent, const std::string& name, bool fromTop, float height,
                std::shared_ptr<Sprite> sprite) {
  Vector2 anchor = fromTop ? UI::kTop : UI::kBottom;
  GameObject& object = UI::CreateElement(parent, name, anchor, {0, height}).gameObject();
  RectTransform& rt = RectTransform::Of(object);
  // Replaces the single anchor point with a span from the parent's left to its right edge. The
  // width of 0 in the size is then added to the parent's width, so the band follows the parent at
  // any resolution.
  rt.anchorMin = {0, anchor.y};
  rt.anchorMax = {1, anchor.y};
  Image& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
  return image;
}

Slider& PanelSlider(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                    float min, float max, float value, bool wholeNumbers) {
  Slider& slider = UI::CreateSlider(parent, name, anchor, size, position, min, max, value, wholeNumbers);
  // The track is found by its child name. If that child or its Image is absent, the slider simply
  // keeps the look it was created with. A corner radius of half the height gives round ends.
  if (Transform* track = slider.transform().Find("Background"))
    if (Image* image = track->gameObject().GetComponent<Image>())
      image->sprite = Sprites::RoundedRect(name + " light track", int(size.x), int(size.y), size.y * 0.5f,
                                           {0.3f, 0.32f, 0.38f, 1.0f});
  return slider;
}

Image& Coin(GameObject& parent, const std::string& name, Vector2 anchor, float size, Vector2 position) {
  Image& coin = UI::CreateImage(parent, name, anchor, {size, size}, position,
                                Sprites::Circle(name + " coin", int(size), kAmber));
  coin.raycastTarget = false;
  // The rim is sized from the coin, so the proportions hold at any scale: a coin of 50 gets a rim
  // image 31 across.
  UI::CreateImage(coin.gameObject(), "Rim", UI::kCenter, {size * 0.62f, size * 0.62f}, {},
                  Sprites::Ring(name + " rim", int(size * 0.62f), size * 0.08f, {0.55f, 0.36f, 0.1f, 1.0f}))
      .raycastTarget = false;
  return coin;
}

void Switches(Button& button, GameObject& show, GameObject& hide) {
  Ref<GameObject> on(show), off(hide);
  // Each target is checked separately, so if one no longer exists the other is still switched.
  // Because hiding comes first, passing the same object twice would leave it shown.
  button.onClick.Add([on, off] {
    if (GameObject* o = off.Get()) o->SetActive(false);
    if (GameObject* o = on.Get()) o->SetActive(true);
  });
}

// Narrowing by the full width and shifting by half of it moves only the left edge of a centred
// label. With an icon of 40, a label 284 wide spanning -142 to 142 becomes 244 wide at 20,
// spanning -102 to 142. The change is relative, so a second call shifts the label again.
void LabelAfterIcon(Button& button, float width) {
  if (Transform* label = button.transform().Find("Text")) {
    RectTransform& rt = RectTransform::Of(label->gameObject());
    rt.sizeDelta.x -= width;
    rt.anchoredPosition.x += width * 0.5f;
  }
}

void Hides(Button& button, GameObject& screen) {
  Ref<GameObject> self(screen);
  button.onClick.Add([self] {
    if (GameObject* s = self.Get()) s->SetActive(false);
  });
}

// To stay first in the list, this has to be called before the button's other onClick wiring.
void Clicks(Button& button) {
  button.onClick.Add([] { game::ToolKit_ToolBox::PlayEffect(0); });
}

void ScreenEvent(GameObject& screen, game::ToolKit_Firebase_Events::Events kind) {
  screen.AddComponent<game::ToolKit_Firebase_Events>().FirebaseEvents = kind;
}

}  // namespace scenes::look
