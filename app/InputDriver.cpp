/*
 * Passes a script's input straight on to the engine's virtual axes, buttons, keys and pointer. The
 * driver keeps no input state itself, so whatever is held lives in the engine.
 */
#include "app/InputDriver.h"

#include "platform/core/Engine.h"

namespace app {

// Both axes are written on each call, so Move(1, 0) after Move(1, 1) also stops the sideways
// movement.
void HeadlessInputDriver::Move(int forward, int right) {
  engine_.input().SetAxis("Vertical", float(forward));
  engine_.input().SetAxis("Horizontal", float(right));
}

void HeadlessInputDriver::Look(float mouseX, float mouseY) {
  engine_.input().SetAxis("Mouse X", mouseX);
  engine_.input().SetAxis("Mouse Y", mouseY);
}

void HeadlessInputDriver::PressButton(const std::string& button) { engine_.input().PressButton(button); }

void HeadlessInputDriver::HoldButton(const std::string& button, bool held) { engine_.input().SetButton(button, held); }

void HeadlessInputDriver::PressKey(const std::string& key) { engine_.input().PressKey(key); }

void HeadlessInputDriver::PointerMove(platform::Vector2 at) { engine_.input().SetPointerPosition(at); }

void HeadlessInputDriver::PointerButton(bool down) { engine_.input().SetPointerButton(0, down); }

void HeadlessInputDriver::ReleaseAll() {
  Move(0, 0);
  Look(0, 0);
  PointerButton(false);
}

}  // namespace app
