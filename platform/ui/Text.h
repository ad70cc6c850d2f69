#pragma once
// A line or block of text. Only the model lives here: the window host lays out and rasterises
// the glyphs inside the rectangle (wrapped at its width when `wrap` is set).
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 28;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontStyle fontStyle = FontStyle::Normal;
  bool wrap = true;
  float lineSpacing = 1.0f;
};

}  // namespace platform
