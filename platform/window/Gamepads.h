#pragma once
// The game controllers plugged in, through SDL's game controller API. A pad is opened when SDL
// announces it (those present at start are announced too) and closed when it is unplugged; its
// buttons and sticks are kept from its events, so a press and release between two frames still
// counts. Several pads act as one.
#include <SDL2/SDL.h>

#include <map>

#include "platform/core/Math.h"

namespace platform::window {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's game controller system; false (no pads) when it cannot start.
  bool Start();
  // Takes a controller event; false for any other event.
  bool Handle(const SDL_Event& event);
  // Lets go of every button and stick (the window lost focus).
  void Release();

  int count() const { return int(pads_.size()); }
  bool Held(SDL_GameControllerButton button) const;
  // A stick with its dead zone taken out: each component in [-1, 1], y up.
  Vector2 Stick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;

  // Stick travel below this fraction counts as resting.
  static constexpr float kDeadZone = 0.2f;

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    bool buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
    Sint16 axes[SDL_CONTROLLER_AXIS_MAX] = {};
  };
  void Add(int deviceIndex);
  void Remove(SDL_JoystickID id);

  bool started_ = false;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace platform::window
