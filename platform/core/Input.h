#pragma once
// Named virtual axes and buttons, keys and the primary pointer. Hosts (window, scripts, tests)
// feed the device state; the frame loop samples it once per frame, so a button "went down" in
// exactly one frame. Virtual axes registered by on-screen controls override a device axis while
// they are nonzero.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/KeyBindings.h"
#include "platform/core/Math.h"

namespace platform {

enum class CursorLockMode { None, Locked, Confined };

class InputState {
 public:
  // Device side, between frames.
  void SetAxis(const std::string& name, float value) { deviceAxes_[name] = value; }
  void SetButton(const std::string& name, bool held);
  // Held for exactly the next sampled frame.
  void PressButton(const std::string& name);
  void SetKey(const std::string& key, bool held);
  void PressKey(const std::string& key);
  void SetPointerPosition(const Vector2& position) { pointer_ = position; }
  void SetPointerButton(int button, bool held);
  void ResetDevice();

  // Virtual input layer used by on-screen controls.
  bool RegisterVirtualAxis(const std::string& name);
  void UnregisterVirtualAxis(const std::string& name);
  bool VirtualAxisExists(const std::string& name) const { return virtualAxes_.count(name) > 0; }
  void SetVirtualAxis(const std::string& name, float value);
  void SetVirtualButton(const std::string& name, bool held) { SetButton(name, held); }

  // Frame loop.
  void Sample();

  // Game side.
  float GetAxis(const std::string& name) const;
  bool GetButton(const std::string& name) const;
  bool GetButtonDown(const std::string& name) const;
  bool GetButtonUp(const std::string& name) const;
  bool GetKey(const std::string& key) const;
  bool GetKeyDown(const std::string& key) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // The keys that went down this frame, by name.
  std::vector<std::string> KeysDown() const;
  // Something ahead of the game (a panel answering Esc) used this frame's press of the button:
  // the game does not see it go down.
  void TakeButtonDown(const std::string& name);
  Vector2 pointerPosition() const { return sampledPointer_; }

  // The keys the window maps onto the named controls.
  KeyBindings& bindings() { return bindings_; }
  const KeyBindings& bindings() const { return bindings_; }

  bool cursorVisible = true;
  CursorLockMode cursorLock = CursorLockMode::None;
  // Set by the interface when it takes this frame's pointer press, so the press is not also
  // cast into the world as a tap on a collider. Cleared by each sample.
  bool pointerPressTaken = false;

 private:
  struct Control {
    bool held = false;
    bool pulse = false;  // pressed for one frame
    int downs = 0;       // went down since the last sample
    int ups = 0;
    bool sampledHeld = false;
    bool wentDown = false;
    bool wentUp = false;
  };
  static void SampleControl(Control& c);
  static const Control* FindIn(const std::map<std::string, Control>& map, const std::string& name);

  std::map<std::string, float> deviceAxes_;
  std::map<std::string, float> virtualAxes_;
  std::map<std::string, Control> buttons_;
  std::map<std::string, Control> keys_;
  Control pointerButtons_[3];
  Vector2 pointer_;
  Vector2 sampledPointer_;
  KeyBindings bindings_;
};

// Shortcuts to the running engine's input.
namespace Input {
float GetAxis(const std::string& name);
bool GetButton(const std::string& name);
bool GetButtonDown(const std::string& name);
bool GetButtonUp(const std::string& name);
bool GetKey(const std::string& key);
bool GetKeyDown(const std::string& key);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector3 mousePosition();
InputState& State();
}  // namespace Input

namespace Cursor {
void SetVisible(bool visible);
bool visible();
void SetLockState(CursorLockMode mode);
CursorLockMode lockState();
}  // namespace Cursor

}  // namespace platform
