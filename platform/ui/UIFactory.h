#pragma once
// Shortcuts for scene builders: a canvas and the usual elements with sensible looks (dark
// translucent backings, rounded corners, white text), each returning its main component.
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Slider;
class Text;

namespace UI {

// Anchor points of the parent rectangle.
inline const Vector2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f}, kLeft{0.0f, 0.5f},
    kRight{1.0f, 0.5f}, kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kBottomLeft{0.0f, 0.0f},
    kBottomRight{1.0f, 0.0f};

GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortOrder = 0);
// An element whose anchor and pivot are both at `anchor` of its parent, `size` canvas units
// large, its pivot moved by `position` (so kTopRight with position (-20, -20) keeps 20 units
// from that corner).
RectTransform& CreateElement(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                             Vector2 position = {});
Image& CreateImage(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                   SpritePtr sprite, const Color& color = Color::white());
Text& CreateText(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                 const std::string& text, int fontSize = 28);
// A rounded button with a centred label ("Text" child); a null sprite makes the default backing.
Button& CreateButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                     const std::string& label, SpritePtr sprite = nullptr);
// Background, "Fill Area/Fill" and "Handle Slide Area/Handle", wired to the slider.
Slider& CreateSlider(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position,
                     float minValue, float maxValue, float value, bool wholeNumbers = false);

}  // namespace UI

}  // namespace platform
