#pragma once
// The panels of the start and menu screens: dark translucent panels, one amber primary button
// per panel, bars that fill left to right with the percentage beside them.
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/UIFactory.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace scenes::look {

inline constexpr float kButtonHeight = 72.0f;
inline const platform::Color kBacking{0.08f, 0.09f, 0.12f, 0.85f};
// Buttons on a panel: lighter than the panel so they read as buttons.
inline const platform::Color kRaised{0.2f, 0.22f, 0.28f, 0.95f};

// A rounded dark panel, shown or hidden from the start.
platform::GameObject& Panel(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                            platform::Vector2 size, platform::Vector2 position, bool shown);
platform::Button& Primary(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                          platform::Vector2 size, platform::Vector2 position, const std::string& label);
platform::Button& Secondary(platform::GameObject& parent, const std::string& name, platform::Vector2 anchor,
                            platform::Vector2 size, platform::Vector2 position, const std::string& label);
// A track with its fill ("<name>", a filled image starting empty) and "<name>Percent" beside it.
platform::Image& Bar(platform::GameObject& parent, const std::string& name, platform::Vector2 position,
                     float width);

}  // namespace scenes::look
