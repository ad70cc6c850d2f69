#pragma once
// A panel that stands between the player and the game while it is shown (pause, results, pop-ups,
// waits, loading): the window frees the pointer so it can reach the panel's buttons, and the
// keyboard answers the panel instead of the game. Enter presses `mainButton`; Esc presses
// `backButton`, and the Esc never reaches the game as a pause, so it cannot open the pause panel
// over a result. The topmost shown panel (drawn last) takes the keys.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class Button;

class BlockingPanel : public Component {
 public:
  Ref<Button> mainButton;  // Enter; none: Enter does nothing
  Ref<Button> backButton;  // Esc; none: Esc does nothing

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
