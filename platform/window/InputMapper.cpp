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
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return name;
}

struct KeyButton {
  SDL_Keycode key;
  const char* button;
};
// Keys that also drive a virtual button; the first key of a button is the one it is sent with.
constexpr KeyButton kKeyButtons[] = {
    {SDLK_e, "Interact"}, {SDLK_q, "Drop"},     {SDLK_c, "Crouch"},        {SDLK_SPACE, "Unhide"},
    {SDLK_ESCAPE, "Pause"}, {SDLK_a, "LeftPage"}, {SDLK_LEFT, "LeftPage"}, {SDLK_d, "RightPage"},
    {SDLK_RIGHT, "RightPage"},
};

// The virtual button a key also drives, or nullptr.
const char* ButtonFor(SDL_Keycode key) {
  for (const KeyButton& k : kKeyButtons)
    if (k.key == key) return k.button;
  return nullptr;
}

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
  if (w > 0 && h > 0) {
    engine.app().screenWidth = w;
    engine.app().screenHeight = h;
  }
}
}  // namespace

int InputMapper::KeyFor(const std::string& button) {
  for (const KeyButton& k : kKeyButtons)
    if (button == k.button) return k.key;
  return SDLK_UNKNOWN;
}

void InputMapper::Pump(Engine& engine, SDL_Window* window) {
  SyncCursor(engine, window);
  mouseDx_ = mouseDy_ = 0;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(engine, window, event);
  InputState& input = engine.input();
  bool locked = relative_;
  // Mouse up turns the view up: SDL counts y downwards.
  input.SetAxis("Mouse X", locked ? mouseDx_ * kMouseAxisPerPixel : 0.0f);
  input.SetAxis("Mouse Y", locked ? -mouseDy_ * kMouseAxisPerPixel : 0.0f);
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

void InputMapper::UpdateMoveAxes(Engine& engine) {
  engine.input().SetAxis("Horizontal", float(right_) - float(left_));
  engine.input().SetAxis("Vertical", float(up_) - float(down_));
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
  switch (event.type) {
    case SDL_QUIT: engine.app().Quit(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize(engine, window);
      // Keys held while the window lost focus would otherwise stay down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.ResetDevice();
        left_ = right_ = up_ = down_ = false;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) break;
      bool held = event.type == SDL_KEYDOWN;
      SDL_Keycode key = event.key.keysym.sym;
      // Releases always pass, so no key stays down behind an ad.
      if (held && overlay_ && overlay_->TakeKey(key == SDLK_ESCAPE)) break;
      input.SetKey(KeyName(key), held);
      if (const char* button = ButtonFor(key)) input.SetButton(button, held);
      if (key == SDLK_a || key == SDLK_LEFT) left_ = held;
      if (key == SDLK_d || key == SDLK_RIGHT) right_ = held;
      if (key == SDLK_w || key == SDLK_UP) up_ = held;
      if (key == SDLK_s || key == SDLK_DOWN) down_ = held;
      UpdateMoveAxes(engine);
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
