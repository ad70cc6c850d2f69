#pragma once
// The look of the start and menu screens, on top of the front end's panels and buttons: a dim
// backdrop for modal screens, titles and body text, option buttons whose child 0 is their
// highlight, and small wiring helpers.
#include <memory>
#include <string>

#include "ads/ToolKit_Firebase_Events.h"
#include "scenes/prefabs/PanelLook.h"

namespace platform {
class Slider;
class Sprite;
class Text;
}  // namespace platform

namespace scenes::look {

inline const platform::Color kMuted{0.78f, 0.8f, 0.86f, 1.0f};
inline const platform::Color kAmber{0.96f, 0.7f, 0.32f, 1.0f};

// A full-screen, translucent dark layer that takes every press; `name` is the screen's object.
platform::GameObject& Backdrop(platform::GameObject& canvas, const std::string& name, bool shown,
                               float alpha = 0.6f);
// A bold title, centred at the top of `panel`, `y` below its top edge.
platform::Text& Title(platform::GameObject& panel, const std::string& name, const std::string& text, float y,
                      int size = 40);
// Wrapped, muted text: a block `height` tall whose top is `y` below the panel's top edge.
platform::Text& Body(platform::GameObject& panel, const std::string& name, const std::string& text, float y,
                     float width, float height, int size = 24);
// A button whose child 0 is an amber outline (the pickers' highlight), its label after it.
platform::Button& Choice(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                         platform::Vector2 size, platform::Vector2 position, const std::string& label);
// A dark shade that fades out downwards (`fromTop`) or upwards, to keep text readable over the
// room without a hard edge.
platform::Image& Shade(platform::GameObject& parent, const std::string& name, bool fromTop, float height,
                       float alpha);
// A band across the whole width of `parent` from its top (or bottom) edge, `height` tall, drawn
// with `sprite` stretched over it.
platform::Image& EdgeBand(platform::GameObject& parent, const std::string& name, bool fromTop, float height,
                          std::shared_ptr<platform::Sprite> sprite);
// A slider on a track light enough to see on a panel.
platform::Slider& PanelSlider(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                              platform::Vector2 size, platform::Vector2 position, float min, float max, float value,
                              bool wholeNumbers = false);
// A round coin, for prices and balances.
platform::Image& Coin(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor, float size,
                      platform::Vector2 position);

// Pressing `button` hides `hide` and then shows `show`.
void Switches(platform::Button& button, platform::GameObject& show, platform::GameObject& hide);
// Moves a button's label right of an icon `width` units wide at its left edge.
void LabelAfterIcon(platform::Button& button, float width);
// Pressing `button` hides `screen`.
void Hides(platform::Button& button, platform::GameObject& screen);
// The button click of the live toolbox, first in the button's list.
void Clicks(platform::Button& button);
// Reports `screen` to analytics each time the object is shown.
void ScreenEvent(platform::GameObject& screen, game::ToolKit_Firebase_Events::Events kind);

}  // namespace scenes::look
