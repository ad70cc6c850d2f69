/*
 * Assembles interface objects from small steps: CreateElement makes and places a child object,
 * CreateImage and CreateText add a graphic to it, and buttons and sliders combine these with
 * stretched children. Each control keeps its behaviour on the root object and refers to the
 * graphics it tints or moves. Those references are set before a slider gets its range and value,
 * so the first visuals already match.
 */
#include "platform/ui/UIFactory.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {

namespace UI {

namespace {
const Color kBacking{0.08f, 0.09f, 0.12f, 0.85f};
const Color kAmber{0.96f, 0.7f, 0.32f, 1.0f};

// The child is tied to its parent's edges and not given a size, so it follows when the parent is
// resized later.
RectTransform& Stretched(GameObject& parent, const std::string& name, float inset = 0.0f) {
  GameObject& object = parent.scene().CreateObject(name, parent);
  RectTransform& rt = RectTransform::Of(object);
  rt.Stretch(inset);
  return rt;
}
}  // namespace

GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortOrder) {
  GameObject& object = scene.CreateObject(name);
  RectTransform::Of(object);
  object.AddComponent<Canvas>().sortOrder = sortOrder;
  return object;
}

RectTransform& CreateElement(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                             Vector2 position) {
  GameObject& object = parent.scene().CreateObject(name, parent);
  RectTransform& rt = RectTransform::Of(object);
  rt.SetAnchor(anchor);
  rt.pivot = anchor;
  rt.sizeDelta = size;
  rt.anchoredPosition = position;
  return rt;
}

Image& CreateImage(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                   SpritePtr sprite, const Color& color) {
  Image& image = CreateElement(parent, name, anchor, size, position).gameObject().AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Text& CreateText(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                 const std::string& text, int fontSize) {
  Text& label = CreateElement(parent, name, anchor, size, position).gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  return label;
}

Button& CreateButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                     const std::string& label, SpritePtr sprite) {
  // The default backing is drawn at one pixel per canvas unit, with fractions of the size dropped.
  // The name must still be intact here, as the sprite takes its own from it.
  if (!sprite) sprite = Sprites::RoundedRect(name + " backing", int(size.x), int(size.y), 16.0f, kBacking);
  Image& backing = CreateImage(parent, name, anchor, size, position, std::move(sprite));
  Button& button = backing.gameObject().AddComponent<Button>();
  button.targetGraphic = &backing;
  Text& text = Stretched(backing.gameObject(), "Text", 8.0f).gameObject().AddComponent<Text>();
  text.text = label;
  // Two fifths of the height within limits: 60 gives 24, while 30 would give 12 and is raised to
  // 18, and 120 would give 48 and is held at 40.
  text.fontSize = int(std::clamp(size.y * 0.4f, 18.0f, 40.0f));
  // The label lies over the backing and would otherwise be a pointer target itself; the Button
  // sits on the backing's object.
  text.raycastTarget = false;
  return button;
}

Slider& CreateSlider(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                     float minValue, float maxValue, float value, bool wholeNumbers) {
  RectTransform& root = CreateElement(parent, name, anchor, size, position);
  float h = size.y;
  Image& background = Stretched(root.gameObject(), "Background").gameObject().AddComponent<Image>();
  // A radius of half the height makes the ends of the track semicircles.
  background.sprite = Sprites::RoundedRect(name + " track", int(size.x), int(h), h * 0.5f, kBacking);
  // The slider sets the fill's anchors as fractions of its parent, so the fill gets a full-size
  // area of its own to be measured against.
  RectTransform& fill = Stretched(Stretched(root.gameObject(), "Fill Area").gameObject(), "Fill");
  Image& fillImage = fill.gameObject().AddComponent<Image>();
  fillImage.sprite = Sprites::RoundedRect(name + " fill", int(size.x), int(h), h * 0.5f, kAmber);
  fillImage.raycastTarget = false;
  // Both horizontal anchors will share one value, so the handle needs a fixed size: a track 20
  // high gets a handle of 32.
  RectTransform& handle = CreateElement(Stretched(root.gameObject(), "Handle Slide Area").gameObject(), "Handle",
                                        kLeft, {h * 1.6f, h * 1.6f});
  // CreateElement put the pivot on the handle's left edge; centred, the middle of the knob marks
  // the value.
  handle.pivot = kCenter;
  Image& knob = handle.gameObject().AddComponent<Image>();
  knob.sprite = Sprites::Circle(name + " handle", int(h * 1.6f), Color::white());

  Slider& slider = root.gameObject().AddComponent<Slider>();
  slider.targetGraphic = &knob;
  // Needed before the calls below, because UpdateVisuals passes over a fill or handle that is not
  // set.
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetMinValue(minValue);
  slider.SetMaxValue(maxValue);
  slider.SetWholeNumbers(wholeNumbers);
  // The value comes last since the range setters clamp whatever is stored: for 5..10 the initial 0
  // becomes 1, then 5. Set earlier, a value of 8 would be cut to the old maximum of 1.
  slider.SetValueWithoutNotify(value);
  return slider;
}

}  // namespace UI

}  // namespace platform
