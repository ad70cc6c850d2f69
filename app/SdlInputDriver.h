#pragma once
// The window's input driver: every key, mouse move and click goes through SDL's event queue and
// the window's own input mapping, as a player's would.
#include <vector>

#include "app/InputDriver.h"

namespace platform::window {
class WindowHost;
}

namespace app {

class SdlInputDriver : public InputDriver {
 public:
  SdlInputDriver(platform::Engine& engine, platform::window::WindowHost& host);
  void Move(int forward, int right) override;
  void Look(float mouseX, float mouseY) override;
  float lookStep() const override;
  void PressButton(const std::string& button) override;
  void HoldButton(const std::string& button, bool held) override;
  void PressKey(const std::string& key) override;
  void PointerMove(platform::Vector2 at) override;
  void PointerButton(bool down) override;
  void ReleaseAll() override;
  void BeforeFrame() override;
  void AfterFrame() override;

 private:
  void Key(int key, bool down);
  void SetHeld(int key, bool held);
  int SdlY(float y) const;

  platform::Engine& engine_;
  platform::window::WindowHost& host_;
  std::vector<int> held_;      // keys down
  std::vector<int> releases_;  // keys to let go after the coming frame
  platform::Vector2 pointer_;
  bool pointerDown_ = false;
};

}  // namespace app
