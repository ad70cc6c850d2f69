#pragma once
// Turns the window's keyboard, mouse and touch events into the engine's input:
//   keys -> the named buttons and axes through the engine's key bindings (KeyBindings.h; by
//   default WASD / arrows walk, E interacts, Q drops, C crouches, Space leaves, Esc pauses)
//   mouse motion while the pointer is locked -> "Mouse X", "Mouse Y"
//   a game controller (Gamepads.h) while the game has the pointer: the left stick walks
//   ("Horizontal", "Vertical"), the right stick looks, A "Interact", X "Drop", Y or the left
//   stick's click "Crouch", B "Unhide", Start "Pause", LB and the pad's up "LeftPage", RB and its
//   down "RightPage"; while the interface has it: the pad's arrows and the left stick move the
//   focus ("UIUp", "UIDown", "UILeft", "UIRight"), A presses ("UISubmit"), B goes back ("UICancel")
//   every key under its lower-case name ("w", "up", "space", "escape", ...)
//   left / right / middle mouse button and touch -> pointer buttons 0 / 1 / 2 at the pointer,
//   in pixels from the bottom-left corner.
// The pointer is captured (relative mouse mode) while the game locks the cursor and no blocking
// panel (UISystem) or full-screen ad is up; then it is free and shown, starting in the middle. The first finger on a touch screen is the primary pointer too, wherever the
// cursor is locked (the look area and the on-screen buttons need its real position).
#include <map>
#include <set>
#include <string>

#include "platform/core/Math.h"
#include "platform/window/Gamepads.h"

struct SDL_Window;
union SDL_Event;

namespace platform {
class Engine;
class InputState;
}

namespace platform::window {

class AdOverlay;

class InputMapper {
 public:
  // Ads drawn over the game take presses and keys first.
  void SetOverlay(AdOverlay* overlay) { overlay_ = overlay; }

  // Pixels of mouse motion to one unit of "Mouse X" / "Mouse Y".
  static constexpr float kMouseAxisPerPixel = 0.1f;
  // "Mouse X" / "Mouse Y" of the right stick pushed all the way, every frame: at the middle look
  // speed about 150 degrees a second.
  static constexpr float kStickLookAxis = 1.5f;
  // How far the left stick goes before it moves the focus.
  static constexpr float kStickNavigate = 0.5f;

  // Opens SDL's game controller system (the window host does at start).
  void StartGamepads() { pads_.Start(); }
  const Gamepads& gamepads() const { return pads_; }
  // The key (an SDL key code) bound to a virtual button, or SDLK_UNKNOWN.
  static int KeyFor(const InputState& input, const std::string& button);
  // The key bound to push `axis` in `direction`'s sign, or SDLK_UNKNOWN.
  static int KeyForAxis(const InputState& input, const std::string& axis, float direction);

  // Takes every pending window event. Closing the window asks the game to quit; a resize
  // updates the screen size.
  void Pump(Engine& engine, SDL_Window* window);
  // One event (Pump calls this; tests feed events directly).
  void Handle(Engine& engine, SDL_Window* window, const SDL_Event& event);

 private:
  bool PanelUp(Engine& engine) const;
  void SyncCursor(Engine& engine, SDL_Window* window);
  // The bound buttons and axes from the keys and the pad's buttons held now.
  void ApplyControls(Engine& engine);
  void ApplyPad(std::map<std::string, bool>& buttons, std::map<std::string, float>& axes) const;
  void Press(Engine& engine, int button, bool down, Vector2 at, bool moveTo);
  void Finger(Engine& engine, const SDL_Event& event);

  AdOverlay* overlay_ = nullptr;
  bool buttonTaken_[3] = {false, false, false};  // its press went to the overlay, so its release does too
  float mouseDx_ = 0, mouseDy_ = 0;
  bool relative_ = false;
  bool cursorShown_ = true;
  std::set<std::string> heldKeys_;
  Gamepads pads_;
  struct Written {
    std::map<std::string, bool> buttons;
    std::map<std::string, float> axes;
  } written_;  // what the keys and the pad last gave each control
  long long finger_ = -1;  // the primary finger while it touches
};

}  // namespace platform::window
