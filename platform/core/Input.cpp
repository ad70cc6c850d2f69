/*
 * Turns device events that arrive at any time into a steady per-frame view of the controls. The
 * setters change live state and count presses and releases; Sample folds these into the sampled
 * flags and clears the counts, and the getters for buttons, keys and pointer read the sampled
 * flags alone, so their answers hold until the next Sample. Axes are not sampled: GetAxis reads
 * the current values. The Input and Cursor functions forward to the state of the current engine,
 * so one must exist when they are called.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace platform {

// Counts changes only, so a key repeat that reports held again adds no second press.
void InputState::SetButton(const std::string& name, bool held) {
  Control& c = buttons_[name];
  if (held && !c.held) ++c.downs;
  if (!held && c.held) ++c.ups;
  c.held = held;
}

// Leaves held untouched: the pulse alone makes the next sample see the button held, and
// SampleControl then arranges the release for the sample after it.
void InputState::PressButton(const std::string& name) {
  Control& c = buttons_[name];
  c.pulse = true;
  ++c.downs;
}

void InputState::SetKey(const std::string& key, bool held) {
  Control& c = keys_[key];
  if (held && !c.held) ++c.downs;
  if (!held && c.held) ++c.ups;
  c.held = held;
}

void InputState::PressKey(const std::string& key) {
  Control& c = keys_[key];
  c.pulse = true;
  ++c.downs;
}

void InputState::SetPointerButton(int button, bool held) {
  if (button < 0 || button > 2) return;
  Control& c = pointerButtons_[button];
  if (held && !c.held) ++c.downs;
  if (!held && c.held) ++c.ups;
  c.held = held;
}

// Releases controls without counting ups. A control that was held at the last sample still reports
// its release, because the next sample compares held with sampledHeld. Virtual axes, pending
// pulses and the pointer position stay as they are.
void InputState::ResetDevice() {
  deviceAxes_.clear();
  for (auto& [name, c] : buttons_) c.held = false;
  for (auto& [name, c] : keys_) c.held = false;
  for (Control& c : pointerButtons_) c.held = false;
}

// False when the axis exists already; its present value is then kept.
bool InputState::RegisterVirtualAxis(const std::string& name) {
  return virtualAxes_.emplace(name, 0.0f).second;
}

void InputState::UnregisterVirtualAxis(const std::string& name) { virtualAxes_.erase(name); }

// An unregistered name is ignored, so a late write cannot bring a removed axis back.
void InputState::SetVirtualAxis(const std::string& name, float value) {
  auto it = virtualAxes_.find(name);
  if (it != virtualAxes_.end()) it->second = value;
}

void InputState::SampleControl(Control& c) {
  bool wasHeld = c.sampledHeld;
  // A press and release between two frames still counts as one frame down.
  c.sampledHeld = c.held || c.pulse;
  // The counts catch what comparing two samples would miss. Pressed and released between samples
  // gives downs 1, ups 1 and held false: down and up are both reported while sampledHeld stays
  // false. Released and pressed again gives a new down but no up, since the control ends held.
  c.wentDown = c.downs > 0 || (c.sampledHeld && !wasHeld);
  c.wentUp = (wasHeld && !c.sampledHeld) || (c.ups > 0 && !c.sampledHeld);
  c.downs = c.ups = 0;
  // A pulse holds for this sampled frame; the next sample sees it released.
  if (c.pulse) {
    c.pulse = false;
    // Queues the release for the next sample, unless the device really holds the control, in which
    // case the hold goes on.
    if (!c.held) ++c.ups;
  }
}

void InputState::Sample() {
  for (auto& [name, c] : buttons_) SampleControl(c);
  for (auto& [name, c] : keys_) SampleControl(c);
  for (Control& c : pointerButtons_) SampleControl(c);
  sampledPointer_ = pointer_;
  pointerPressTaken = false;
}

const InputState::Control* InputState::FindIn(const std::map<std::string, Control>& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

// A virtual axis at zero falls through to the device: virtual 0 with device -1 gives -1, while
// virtual 0.3 gives 0.3. An unknown axis reads 0.
float InputState::GetAxis(const std::string& name) const {
  auto v = virtualAxes_.find(name);
  if (v != virtualAxes_.end() && v->second != 0.0f) return v->second;
  auto d = deviceAxes_.find(name);
  return d == deviceAxes_.end() ? 0.0f : d->second;
}

bool InputState::GetButton(const std::string& name) const {
  const Control* c = FindIn(buttons_, name);
  return c && c->sampledHeld;
}
bool InputState::GetButtonDown(const std::string& name) const {
  const Control* c = FindIn(buttons_, name);
  return c && c->wentDown;
}
bool InputState::GetButtonUp(const std::string& name) const {
  const Control* c = FindIn(buttons_, name);
  return c && c->wentUp;
}
bool InputState::GetKey(const std::string& key) const {
  const Control* c = FindIn(keys_, key);
  return c && c->sampledHeld;
}
bool InputState::GetKeyDown(const std::string& key) const {
  const Control* c = FindIn(keys_, key);
  return c && c->wentDown;
}
bool InputState::GetMouseButton(int button) const {
  return button >= 0 && button <= 2 && pointerButtons_[button].sampledHeld;
}
bool InputState::GetMouseButtonDown(int button) const {
  return button >= 0 && button <= 2 && pointerButtons_[button].wentDown;
}
bool InputState::GetMouseButtonUp(int button) const {
  return button >= 0 && button <= 2 && pointerButtons_[button].wentUp;
}

std::vector<std::string> InputState::KeysDown() const {
  std::vector<std::string> down;
  for (const auto& [name, c] : keys_)
    if (c.wentDown) down.push_back(name);
  return down;
}

// Clears just the down edge, until the next sample; GetButton still reports the button as held.
void InputState::TakeButtonDown(const std::string& name) {
  auto it = buttons_.find(name);
  if (it != buttons_.end()) it->second.wentDown = false;
}

namespace Input {
InputState& State() { return Engine::Current().input(); }
float GetAxis(const std::string& name) { return State().GetAxis(name); }
bool GetButton(const std::string& name) { return State().GetButton(name); }
bool GetButtonDown(const std::string& name) { return State().GetButtonDown(name); }
bool GetButtonUp(const std::string& name) { return State().GetButtonUp(name); }
bool GetKey(const std::string& key) { return State().GetKey(key); }
bool GetKeyDown(const std::string& key) { return State().GetKeyDown(key); }
bool GetMouseButton(int button) { return State().GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
Vector3 mousePosition() {
  Vector2 p = State().pointerPosition();
  return {p.x, p.y, 0.0f};
}
}  // namespace Input

namespace Cursor {
void SetVisible(bool visible) { Input::State().cursorVisible = visible; }
bool visible() { return Input::State().cursorVisible; }
void SetLockState(CursorLockMode mode) { Input::State().cursorLock = mode; }
CursorLockMode lockState() { return Input::State().cursorLock; }
}  // namespace Cursor

}  // namespace platform
