/*
 * Creates the basic panels, buttons and progress bars that the screens are composed from. Every
 * shape is a rounded rectangle generated at the widget's own size, with the colour telling its
 * role: dark for backings, amber for the main action and for progress, a lighter grey for other
 * buttons.
 */
#include "scenes/prefabs/PanelLook.h"

#include "frontend/BarPercent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes::look {

using namespace platform;

namespace {
// Repeats the value of kAmber in Look.h, so change both together. Including Look.h here would make
// the unqualified name ambiguous.
const Color kAmber{0.96f, 0.7f, 0.32f, 1.0f};
const Color kInk{0.08f, 0.07f, 0.06f, 1.0f};
}  // namespace

GameObject& Panel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                  bool shown) {
  SpritePtr backing = Sprites::RoundedRect(name + " backing", int(size.x), int(size.y), 24.0f, kBacking);
  GameObject& panel = UI::CreateImage(parent, name, anchor, size, position, backing).gameObject();
  panel.SetActive(shown);
  return panel;
}

Button& Primary(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                const std::string& label) {
  Button& button = UI::CreateButton(parent, name, anchor, size, position, label,
                                    Sprites::RoundedRect(name + " backing", int(size.x), int(size.y), 16.0f, kAmber));
  // Dark ink replaces the label's default colour to contrast with the amber backing.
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
  // The extra 96 units hold the 80 wide percentage and a gap of 16: a bar of 620 makes a row of
  // 716.
  GameObject& row = UI::CreateElement(parent, name + "Row", UI::kCenter, {width + 96, height}, position).gameObject();
  UI::CreateImage(row, name + "Track", UI::kLeft, {width, height}, {},
                  Sprites::RoundedRect(name + " track", int(width), int(height), height * 0.5f, kBacking));
  // Created after the track and at the same size, so it draws over it. Callers get this image back
  // and drive its fill amount, while BarPercent holds the same image together with the text.
  Image& fill = UI::CreateImage(row, name, UI::kLeft, {width, height}, {},
                                Sprites::RoundedRect(name + " fill", int(width), int(height), height * 0.5f, kAmber));
  fill.type = Image::Type::Filled;
  fill.SetFillAmount(0.0f);
  fill.raycastTarget = false;
  Text& percent = UI::CreateText(row, name + "Percent", UI::kRight, {80, 40}, {}, "0%", 26);
  auto& label = row.AddComponent<game::BarPercent>();
  label.bar = fill;
  label.label = percent;
  return fill;
}

}  // namespace scenes::look
