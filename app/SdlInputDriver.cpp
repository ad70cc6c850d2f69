/*
 * Turns scripted input into SDL events, so that movement, looks, presses and clicks take the route
 * a player's input takes. The events wait on SDL's queue until BeforeFrame pumps them into the
 * engine's input. Held keys stay down until they are changed or released, while pressed ones are
 * noted and come up in AfterFrame. Names with no SDL key behind them go straight to the engine's
 * input instead.
 */
#include "app/SdlInputDriver.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/core/Engine.h"
#include "platform/window/InputMapper.h"
#include "platform/window/WindowHost.h"

namespace app {

using platform::window::InputMapper;

SdlInputDriver::SdlInputDriver(platform::Engine& engine, platform::window::WindowHost& host)
    : engine_(engine), host_(host), pointer_(engine.input().pointerPosition()) {}

void SdlInputDriver::Key(int key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.windowID = SDL_GetWindowID(host_.window().handle());
  SDL_PushEvent(&e);
}

void SdlInputDriver::SetHeld(int key, bool held) {
  // An axis side with no key bound is skipped, so the unknown key never enters held_.
  if (key == SDLK_UNKNOWN) return;
  auto it = std::find(held_.begin(), held_.end(), key);
  // Sends an event just on a change: a caller may ask for the same state every frame, and the key
  // goes down once.
  if (held == (it != held_.end())) return;
  if (held)
    held_.push_back(key);
  else
    held_.erase(it);
  Key(key, held);
}

// Events pushed since the last frame reach the engine's input before the coming one, as a
// player's would have between two frames.
void SdlInputDriver::BeforeFrame() { host_.input().Pump(engine_, host_.window().handle()); }

// Engine y counts up from the bottom and SDL's down from the top: at a height of 720, y 0 becomes
// 719 and y 719 becomes 0.
int SdlInputDriver::SdlY(float y) const { return engine_.app().screenHeight - 1 - int(std::lround(y)); }

void SdlInputDriver::Move(int forward, int right) {
  // The player's own walking keys, as bound now.
  const platform::InputState& input = engine_.input();
  // Both sides of an axis are set on each call, so going from 1 to -1 lets go of one key and
  // presses the other, and 0 lets go of both.
  SetHeld(InputMapper::KeyForAxis(input, "Vertical", 1), forward > 0);
  SetHeld(InputMapper::KeyForAxis(input, "Vertical", -1), forward < 0);
  SetHeld(InputMapper::KeyForAxis(input, "Horizontal", 1), right > 0);
  SetHeld(InputMapper::KeyForAxis(input, "Horizontal", -1), right < 0);
}

float SdlInputDriver::lookStep() const { return InputMapper::kMouseAxisPerPixel; }

void SdlInputDriver::Look(float mouseX, float mouseY) {
  int dx = int(std::lround(mouseX / InputMapper::kMouseAxisPerPixel));
  // SDL counts y downwards: looking up is a move up the screen.
  int dy = -int(std::lround(mouseY / InputMapper::kMouseAxisPerPixel));
  if (dx != 0 || dy != 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(host_.window().handle());
    // The pointer stays where it was; the turn is carried by the relative motion alone.
    e.motion.x = int(std::lround(pointer_.x));
    e.motion.y = SdlY(pointer_.y);
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.state = pointerDown_ ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&e);
  }
}

void SdlInputDriver::PressButton(const std::string& button) {
  int key = InputMapper::KeyFor(engine_.input(), button);
  if (key == SDLK_UNKNOWN) {
    // A button only an on-screen control drives.
    engine_.input().PressButton(button);
    return;
  }
  Key(key, true);
  // Stays down through the coming frame; AfterFrame sends the release.
  releases_.push_back(key);
}

void SdlInputDriver::PressKey(const std::string& key) {
  SDL_Keycode code = SDL_GetKeyFromName(key.c_str());
  if (code == SDLK_UNKNOWN) {
    // A name SDL does not know reaches the game as it is.
    engine_.input().PressKey(key);
    return;
  }
  Key(code, true);
  releases_.push_back(code);
}

void SdlInputDriver::HoldButton(const std::string& button, bool held) {
  int key = InputMapper::KeyFor(engine_.input(), button);
  if (key == SDLK_UNKNOWN)
    engine_.input().SetButton(button, held);
  else
    SetHeld(key, held);
}

void SdlInputDriver::AfterFrame() {
  if (releases_.empty()) return;
  for (int key : releases_) Key(key, false);
  releases_.clear();
}

void SdlInputDriver::PointerMove(platform::Vector2 at) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(host_.window().handle());
  e.motion.x = int(std::lround(at.x));
  e.motion.y = SdlY(at.y);
  // Relative motion is measured from the last position, so pointer_ may change only after this.
  // Going from y 100 to 130 gives a yrel of -30.
  e.motion.xrel = int(std::lround(at.x - pointer_.x));
  e.motion.yrel = -int(std::lround(at.y - pointer_.y));
  e.motion.state = pointerDown_ ? SDL_BUTTON_LMASK : 0;
  SDL_PushEvent(&e);
  pointer_ = at;
}

void SdlInputDriver::PointerButton(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = SDL_GetWindowID(host_.window().handle());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = int(std::lround(pointer_.x));
  e.button.y = SdlY(pointer_.y);
  SDL_PushEvent(&e);
  pointerDown_ = down;
}

void SdlInputDriver::ReleaseAll() {
  // Walks a copy, because SetHeld erases from held_ as it goes.
  for (int key : std::vector<int>(held_)) SetHeld(key, false);
  for (int key : releases_) Key(key, false);
  releases_.clear();
  if (pointerDown_) PointerButton(false);
}

}  // namespace app
