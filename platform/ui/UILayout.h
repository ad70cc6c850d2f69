#pragma once
// What the window host draws for the interface: each shown canvas in drawing order (lowest sort
// order first), each with its visible graphics in drawing order (later on top).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace platform {

class Canvas;
class GameObject;

struct UIDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const GameObject* object = nullptr;
  Rect rect;      // the element's rectangle, screen pixels, origin bottom-left (bounds when turned)
  Rect drawRect;  // bounds of the part shown (a filled image's fill), screen pixels
  ScreenQuad corners;  // the part shown as drawn, turned with the element
  Rect uv;        // the matching part of the sprite, 0..1 with origin bottom-left
  Color color;    // the graphic's colour times the tint of the button or slider it belongs to
  SpritePtr sprite;  // images only; null draws a plain rectangle of `color`
  SelectionState state = SelectionState::Normal;
  // Texts only; they are laid out level in `rect`.
  std::string text;
  float fontPixels = 0;  // font size in screen pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontStyle fontStyle = FontStyle::Normal;
  bool wrap = true;
  float lineSpacing = 1.0f;
};

struct UICanvasLayer {
  const Canvas* canvas = nullptr;
  int sortOrder = 0;
  float scaleFactor = 1.0f;
  std::vector<UIDrawItem> items;
};

using UILayout = std::vector<UICanvasLayer>;

}  // namespace platform
