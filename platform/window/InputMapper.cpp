#include "platform/window/InputMapper.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <SDL2/SDL.h>

#include "platform/core/Engine.h"
#include "platform/ui/UISystem.h"
#include "platform/window/AdOverlay.h"

namespace platform::window {

namespace {
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // tolower is defined only for unsigned char values and EOF, hence the parameter type. "Left
  // Shift" becomes "left shift".
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return name;
}

// Right is 1 and middle 2 here, the reverse of SDL's order; -1 marks a button that Handle ignores.
int PointerButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

void UpdateScreenSize(Engine& engine, SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  // A zero size is skipped, so the last usable one stays.
  if (w > 0 && h > 0) {
    engine.app().screenWidth = w;
    engine.app().screenHeight = h;
  }
}
}  // namespace

int InputMapper::KeyFor(const InputState& input, const std::string& button) {
  std::string name = input.bindings().FirstKeyOfButton(button);
  return name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
}

int InputMapper::KeyForAxis(const InputState& input, const std::string& axis, float direction) {
  std::string name = input.bindings().FirstKeyOfAxis(axis, direction);
  return name.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(name.c_str());
}

void InputMapper::Pump(Engine& engine, SDL_Window* window) {
  SyncCursor(engine, window);
  mouseDx_ = mouseDy_ = 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(engine, window, event);
  InputState& input = engine.input();
  bool locked = relative_;
  // The pointer may have been captured or freed: the pad's buttons change their meaning.
  ApplyControls(engine);
  // Mouse up turns the view up: SDL counts y downwards. The right stick adds its turn each frame.
  Vector2 look = locked ? Vector2(pads_.Stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY) * kStickLookAxis)
                        : Vector2::zero();
  input.SetAxis("Mouse X", locked ? mouseDx_ * kMouseAxisPerPixel + look.x : 0.0f);
  input.SetAxis("Mouse Y", locked ? -mouseDy_ * kMouseAxisPerPixel + look.y : 0.0f);
  // A locked mouse pointer rests at the centre; a finger stays where it touches.
  if (locked && finger_ < 0) input.SetPointerPosition({engine.app().screenWidth * 0.5f, engine.app().screenHeight * 0.5f});
}

bool InputMapper::PanelUp(Engine& engine) const {
  const UISystem* ui = engine.FindSystem<UISystem>();
  return (ui && ui->blockingPanelShown()) || (overlay_ && overlay_->fullscreenOpen());
}

void InputMapper::SyncCursor(Engine& engine, SDL_Window* window) {
  InputState& input = engine.input();
  // What is shown decides: the game's lock holds only while no panel or full-screen ad is up.
  bool panelUp = PanelUp(engine);
  bool wantRelative = input.cursorLock == CursorLockMode::Locked && !panelUp;
  if (wantRelative != relative_) {
    SDL_SetRelativeMouseMode(wantRelative ? SDL_TRUE : SDL_FALSE);
    relative_ = wantRelative;
    // A freed pointer appears in the middle, where the panels are.
    if (!wantRelative && window) {
      int w = engine.app().screenWidth, h = engine.app().screenHeight;
      SDL_WarpMouseInWindow(window, w / 2, h / 2);
      input.SetPointerPosition({float(w / 2), float(h - 1 - h / 2)});
    }
  }
  bool wantShown = panelUp || (input.cursorVisible && !wantRelative);
  if (wantShown != cursorShown_) {
    SDL_ShowCursor(wantShown ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = wantShown;
  }
}

void InputMapper::ApplyControls(Engine& engine) {
  InputState& input = engine.input();
  std::map<std::string, bool> buttons;
  std::map<std::string, float> axes;
  for (const KeyBinding& binding : input.bindings().all()) {
    bool held = KeyBindings::Held(binding, heldKeys_);
    if (!binding.button.empty()) buttons[binding.button] |= held;
    if (!binding.axis.empty()) axes[binding.axis] += held ? binding.direction : 0.0f;
  }
  ApplyPad(buttons, axes);
  // Only changes are written: an on-screen button holding the same control stays held.
  for (const auto& [button, held] : buttons) {
    auto [it, added] = written_.buttons.try_emplace(button, held);
    if (added || it->second != held) input.SetButton(button, held);
    it->second = held;
  }
  // Opposite keys cancel; a key and the stick together go no faster than either.
  for (const auto& [axis, sum] : axes) {
    float value = std::clamp(sum, -1.0f, 1.0f);
    auto [it, added] = written_.axes.try_emplace(axis, value);
    if (added || it->second != value) input.SetAxis(axis, value);
    it->second = value;
  }
}

void InputMapper::ApplyPad(std::map<std::string, bool>& buttons, std::map<std::string, float>& axes) const {
  struct PadButton {
    SDL_GameControllerButton pad;
    const char* play;  // in the night, with the pointer captured
    const char* menu;  // while the interface has the pointer
  };
  static constexpr PadButton kButtons[] = {
      {SDL_CONTROLLER_BUTTON_A, "Interact", "UISubmit"},
      {SDL_CONTROLLER_BUTTON_B, "Unhide", "UICancel"},
      {SDL_CONTROLLER_BUTTON_X, "Drop", nullptr},
      {SDL_CONTROLLER_BUTTON_Y, "Crouch", nullptr},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Crouch", nullptr},
      {SDL_CONTROLLER_BUTTON_START, "Pause", nullptr},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LeftPage", nullptr},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RightPage", nullptr},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "LeftPage", "UIUp"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "RightPage", "UIDown"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, nullptr, "UILeft"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, nullptr, "UIRight"},
  };
  // A full-screen ad takes the pad as it takes the keys: only B, which closes it.
  bool adUp = overlay_ && overlay_->fullscreenOpen();
  // Both sets are written every time, so what one mode held is let go when the other takes over.
  for (const PadButton& b : kButtons) {
    bool held = pads_.Held(b.pad) && !adUp;
    if (b.play) buttons[b.play] |= relative_ && held;
    if (b.menu) buttons[b.menu] |= !relative_ && held;
  }
  Vector2 stick = adUp ? Vector2::zero() : pads_.Stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
  axes["Horizontal"] += relative_ ? stick.x : 0.0f;
  axes["Vertical"] += relative_ ? stick.y : 0.0f;
  buttons["UIUp"] |= !relative_ && stick.y > kStickNavigate;
  buttons["UIDown"] |= !relative_ && stick.y < -kStickNavigate;
  buttons["UILeft"] |= !relative_ && stick.x < -kStickNavigate;
  buttons["UIRight"] |= !relative_ && stick.x > kStickNavigate;
}

void InputMapper::Press(Engine& engine, int button, bool down, Vector2 at, bool moveTo) {
  if (down && overlay_ && overlay_->TakePress(at)) {
    buttonTaken_[button] = true;
    return;
  }
  if (!down && buttonTaken_[button]) {
    buttonTaken_[button] = false;
    return;
  }
  if (moveTo) engine.input().SetPointerPosition(at);
  engine.input().SetPointerButton(button, down);
}

void InputMapper::Finger(Engine& engine, const SDL_Event& event) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  if (event.type == SDL_FINGERDOWN && finger_ < 0) finger_ = (long long)f.fingerId;  // later fingers are not the pointer
  if ((long long)f.fingerId != finger_) return;
  // Finger coordinates are fractions of the window, from its top-left corner.
  Vector2 at(f.x * float(engine.app().screenWidth), (1.0f - f.y) * float(engine.app().screenHeight));
  if (event.type == SDL_FINGERMOTION) {
    engine.input().SetPointerPosition(at);
    return;
  }
  bool down = event.type == SDL_FINGERDOWN;
  if (!down) finger_ = -1;
  Press(engine, 0, down, at, true);
}

void InputMapper::Handle(Engine& engine, SDL_Window* window, const SDL_Event& event) {
  InputState& input = engine.input();
  int windowHeight = engine.app().screenHeight;
  // B closes a full-screen ad as Esc does; the ad takes that press.
  if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button == SDL_CONTROLLER_BUTTON_B && overlay_ &&
      overlay_->TakeKey(true))
    return;
  if (pads_.Handle(event)) {
    ApplyControls(engine);
    return;
  }
  switch (event.type) {
    case SDL_QUIT: engine.app().Quit(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize(engine, window);
      // Keys held while the window lost focus would otherwise stay down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.ResetDevice();
        heldKeys_.clear();
        pads_.Release();
        written_ = {};
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;
      bool held = event.type == SDL_KEYDOWN;
      SDL_Keycode key = event.key.keysym.sym;
      // Releases always pass, so no key stays down behind an ad.
      if (held && overlay_ && overlay_->TakeKey(key == SDLK_ESCAPE)) break;
      std::string name = KeyName(key);
      input.SetKey(name, held);
      if (held)
        heldKeys_.insert(name);
      else
        heldKeys_.erase(name);
      ApplyControls(engine);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Finger(engine, event); break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events said it already
      mouseDx_ += float(event.motion.xrel);
      mouseDy_ += float(event.motion.yrel);
      if (!relative_) input.SetPointerPosition({float(event.motion.x), float(windowHeight - 1 - event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = PointerButton(event.button.button);
      if (button < 0 || event.button.which == SDL_TOUCH_MOUSEID) break;
      Vector2 at = relative_ ? input.pointerPosition()
                             : Vector2(float(event.button.x), float(windowHeight - 1 - event.button.y));
      Press(engine, button, event.type == SDL_MOUSEBUTTONDOWN, at, !relative_);
      break;
    }
    default: break;
  }
}

}  // namespace platform::window
