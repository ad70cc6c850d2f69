/*
 * Creates the widgets that the front-end fixture scenes share, so colours, corner radii and bar
 * layout are set in one place. Each builder attaches its element to the given parent and returns a
 * reference, which the caller uses to add handlers or children. Backing sprites are generated for
 * each element at its own size.
 */
#include "frontend/FixtureLook.h"

#include "frontend/BarPercent.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::fixture_look {

using namespace platform;

namespace {
const Color kScreen{0.03f, 0.035f, 0.06f, 0.96f};
const Color kAmber{0.96f, 0.7f, 0.32f, 1.0f};
// Dark label colour for the amber buttons, where light text would be hard to read.
const Color kInk{0.08f, 0.07f, 0.06f, 1.0f};
}  // namespace

void AddCamera(Scene& scene) {
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  camera.transform().SetPosition({0, 1.6f, 0});
}

GameObject& Panel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                  bool shown) {
  // Drawn at the panel's own size, so the 24-unit corners are not stretched; a fractional size is
  // cut to whole pixels.
  SpritePtr backing = Sprites::RoundedRect(name + " backing", int(size.x), int(size.y), 24.0f, kBacking);
  GameObject& panel = UI::CreateImage(parent, name, anchor, size, position, backing).gameObject();
  // A hidden panel is still fully built, so callers can go on adding children to it.
  panel.SetActive(shown);
  return panel;
}

GameObject& ModalScreen(GameObject& parent, const std::string& name, bool shown) {
  GameObject& screen = UI::CreateImage(parent, name, UI::kCenter, {1280, 720}, {}, nullptr, kScreen).gameObject();
  screen.SetActive(shown);
  return screen;
}

Button& Primary(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                const std::string& label) {
  Button& button = UI::CreateButton(parent, name, anchor, size, position, label,
                                    Sprites::RoundedRect(name + " backing", int(size.x), int(size.y), 16.0f, kAmber));
  // Passing true includes inactive children, so the label is also found when the button is built
  // on a hidden panel.
  if (Text* text = button.GetComponentInChildren<Text>(true)) text->color = kInk;
  return button;
}

Button& Secondary(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                  const std::string& label) {
  return UI::CreateButton(parent, name, anchor, size, position, label,
                          Sprites::RoundedRect(name + " backing", int(size.x), int(size.y), 16.0f, kRaised));
}

Image& Bar(GameObject& parent, const std::string& name, Vector2 position, float width) {
  const float height = 24.0f;
  // The extra 96 units hold the 80-unit percentage label and a 16-unit gap: a 600 bar gets a 696
  // row, with the label from 616 to 696.
  GameObject& row = UI::CreateElement(parent, name + "Row", UI::kCenter, {width + 96, height}, position).gameObject();
  UI::CreateImage(row, name + "Track", UI::kLeft, {width, height}, {},
                  Sprites::RoundedRect(name + " track", int(width), int(height), height * 0.5f, kBacking));
  // Created after the track so that it is drawn over it.
  Image& fill = UI::CreateImage(row, name, UI::kLeft, {width, height}, {},
                                Sprites::RoundedRect(name + " fill", int(width), int(height), height * 0.5f, kAmber));
  // The fill amount affects drawing only in the Filled type; a plain image would show the whole
  // bar from the start.
  fill.type = Image::Type::Filled;
  fill.SetFillAmount(0.0f);
  fill.raycastTarget = false;
  Text& percent = UI::CreateText(row, name + "Percent", UI::kRight, {80, 40}, {}, "0%", 26);
  // Sits on the row, so the percentage is refreshed whenever the row becomes active and on each
  // frame after that.
  auto& label = row.AddComponent<BarPercent>();
  label.bar = fill;
  label.label = percent;
  return fill;
}

}  // namespace game::fixture_look
