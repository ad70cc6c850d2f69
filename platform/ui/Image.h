#pragma once
// A picture (or a plain coloured rectangle when it has no sprite). A filled image shows only the
// part given by fillAmount, growing from its origin side: progress bars and timers.
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical };
  enum class FillOrigin { LeftOrBottom, RightOrTop };

  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::LeftOrBottom;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number counts as 0.
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  // The shown part of `rect` and the matching part of the sprite (0..1, origin bottom-left).
  void FilledArea(const Rect& rect, Rect& shown, Rect& uv) const;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace platform
