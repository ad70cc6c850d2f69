#pragma once
// A focus that a pad moves between the buttons and sliders a player can reach now: "UIUp",
// "UIDown", "UILeft", "UIRight" move it to the nearest reachable one that way (on a slider left
// and right move its value a twentieth of its range instead), "UISubmit" presses a focused
// button, "UICancel" presses the top blocking panel's back button or a reachable CancelButton.
// Reachable: usable, on a shown canvas, inside the top blocking panel when one is up, and the
// topmost element at its own centre (a screen drawn over it hides it).
//
// The focus shows from the first pad press on; when its element goes away (a new screen) it moves
// to the new screen's first button: a panel's main button, else the one nearest the top-left
// corner. The game owns the pad while it holds the pointer locked with no panel up; then there is
// no focus. A press of the pointer puts the focus away until the pad is used again.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class InputState;
class Selectable;
class UISystem;

class FocusNavigator {
 public:
  static constexpr float kSliderStep = 0.05f;  // of the slider's range, per push

  void Update(InputState& input, const UISystem& ui, float screenHeight);
  // The focused element while the focus shows, or null.
  Selectable* focused() const;

 private:
  std::vector<Selectable*> Reachable(const UISystem& ui) const;
  Selectable* First(const UISystem& ui, const std::vector<Selectable*>& reachable) const;
  static Selectable* Nearest(const Selectable& from, Vector2 direction, const std::vector<Selectable*>& reachable);
  void Cancel(const UISystem& ui, const std::vector<Selectable*>& reachable) const;
  // Left and right on a focused slider: true when it took the push.
  static bool Slide(Selectable& focused, const InputState& input);

  Ref<Selectable> focused_;
  bool shown_ = false;
  float screenHeight_ = 0;
};

}  // namespace platform
