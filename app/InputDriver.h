#pragma once
// How scripts reach the game's input as a player would. The headless driver sets the engine's
// virtual axes, buttons and pointer; the window's driver sends the same through SDL's event
// queue, so the window's own key and mouse mapping is part of every scripted move.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Engine;
}

namespace app {

class InputDriver {
 public:
  virtual ~InputDriver() = default;
  // Movement keys or stick: each -1, 0 or 1 ("Vertical" forward, "Horizontal" right). Held
  // until changed.
  virtual void Move(int forward, int right) = 0;
  // Look axes for the coming frame, in units of "Mouse X" / "Mouse Y" (up is positive).
  virtual void Look(float mouseX, float mouseY) = 0;
  // Smallest look step this driver can send, in axis units (0: any amount).
  virtual float lookStep() const = 0;
  // Puts BUTTON down for the coming frame only.
  virtual void PressButton(const std::string& button) = 0;
  virtual void HoldButton(const std::string& button, bool held) = 0;
  // Puts the key of this name ("w", "up", "escape") down for the coming frame only.
  virtual void PressKey(const std::string& key) = 0;
  // The primary pointer, in screen pixels from the bottom-left corner.
  virtual void PointerMove(platform::Vector2 at) = 0;
  virtual void PointerButton(bool down) = 0;
  // Lets go of everything held (after a failure, so nothing walks on).
  virtual void ReleaseAll() = 0;
  // Around every frame a script runs: what was sent reaches the game before the frame, and a
  // press lets go after it.
  virtual void BeforeFrame() {}
  virtual void AfterFrame() {}
};

class HeadlessInputDriver : public InputDriver {
 public:
  explicit HeadlessInputDriver(platform::Engine& engine) : engine_(engine) {}
  void Move(int forward, int right) override;
  void Look(float mouseX, float mouseY) override;
  float lookStep() const override { return 0; }
  void PressButton(const std::string& button) override;
  void HoldButton(const std::string& button, bool held) override;
  void PressKey(const std::string& key) override;
  void PointerMove(platform::Vector2 at) override;
  void PointerButton(bool down) override;
  void ReleaseAll() override;

 private:
  platform::Engine& engine_;
};

}  // namespace app
