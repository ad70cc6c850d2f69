/*
 * Keeps the last reported buttons and axes of each open controller, keyed by SDL's instance id,
 * and answers queries from that state instead of asking the device. Handle feeds it: device events
 * open and close pads, button and axis events overwrite single entries. Held and Stick merge the
 * pads when they are called.
 */
#include "platform/window/Gamepads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace platform::window {

namespace {
std::string NameOf(SDL_GameController* controller) {
  const char* name = SDL_GameControllerName(controller);
  return name ? name : "a game controller";
}
}  // namespace

Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Start() {
  if (started_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Debug::LogWarning(std::string("no game controllers: ") + SDL_GetError());
    return false;
  }
  started_ = true;
  return true;
}

void Gamepads::Add(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // The added event carries a device index, which can shift as devices come and go; later events
  // carry the instance id, so that is the key.
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A pad announced twice must not be opened twice: SDL counts opens, and Remove closes just once.
  if (pads_.count(id)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Debug::LogWarning(std::string("a game controller could not be opened: ") + SDL_GetError());
    return;
  }
  pads_[id].controller = controller;
  Debug::Log("Gamepad connected: " + NameOf(controller));
}

void Gamepads::Remove(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  Debug::Log("Gamepad removed: " + NameOf(it->second.controller));
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
}

bool Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Remove(event.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(event.cbutton.which);
      if (it != pads_.end() && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
        it->second.buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      auto it = pads_.find(event.caxis.which);
      if (it != pads_.end() && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
        it->second.axes[event.caxis.axis] = event.caxis.value;
      return true;
    }
    default: return false;
  }
}

void Gamepads::Release() {
  // The fresh Pad keeps the handle and zeroes the rest; a button still down reads as up until its
  // next press event.
  for (auto& [id, pad] : pads_) pad = Pad{pad.controller};
}

bool Gamepads::Held(SDL_GameControllerButton button) const {
  return std::any_of(pads_.begin(), pads_.end(), [&](const auto& p) { return p.second.buttons[button]; });
}

Vector2 Gamepads::Stick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
  // The pad pushed furthest wins; SDL counts y downwards.
  Vector2 best = Vector2::zero();
  for (const auto& [id, pad] : pads_) {
    Vector2 v(float(pad.axes[x]) / 32767.0f, -float(pad.axes[y]) / 32767.0f);
    if (v.magnitude() > best.magnitude()) best = v;
  }
  float length = best.magnitude();
  if (length < kDeadZone) return Vector2::zero();
  // Past the dead zone the stick starts from 0, so a slight push walks slowly.
  float scaled = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
  // Changes the length and keeps the direction: a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and a
  // corner at (1, 1) is capped to about (0.71, 0.71). The dead zone check has ruled out a zero
  // length.
  return Vector2(best * (scaled / length));
}

}  // namespace platform::window
