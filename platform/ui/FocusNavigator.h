#pragma once
// A focus that a pad moves between the buttons a player can reach now: "UIUp", "UIDown",
// "UILeft", "UIRight" move it to the nearest reachable button that way, "UISubmit" presses it,
// "UICancel" presses the top blocking panel's back button or a reachable CancelButton.
// Reachable: usable, on a shown canvas, inside the top blocking panel when one is up, and the
// topmost element at its own centre (a screen drawn over it hides it).
//
// The focus shows from the first pad press on; when its button goes away (a new screen) it moves
// to the new screen's first button: a panel's main button, else the one nearest the top-left
// corner. The game owns
// the pad while it holds the pointer locked with no panel up; then there is no focus. A press of
// the pointer puts the focus away until the pad is used again.
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Math.h"

namespace platform {

class Button;
class InputState;
class UISystem;

class FocusNavigator {
 public:
  void Update(InputState& input, const UISystem& ui, float screenHeight);
  // The focused button while the focus shows, or null.
  Button* focused() const;

 private:
  std::vector<Button*> Reachable(const UISystem& ui) const;
  Button* First(const UISystem& ui, const std::vector<Button*>& reachable) const;
  static Button* Nearest(const Button& from, Vector2 direction, const std::vector<Button*>& reachable);
  void Cancel(const UISystem& ui, const std::vector<Button*>& reachable) const;

  Ref<Button> focused_;
  bool shown_ = false;
  float screenHeight_ = 0;
};

}  // namespace platform
