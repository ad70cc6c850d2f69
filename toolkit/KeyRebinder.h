#pragma once
// The controls screen's rebinding: each key button shows one key of one action; pressing it
// waits for the next key, which becomes that key of the action unless another action has it
// already (then the message says which, and the old key stays). Pressing the button again while
// it waits keeps the old key. The message line tells the outcome.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class KeyRebinder : public platform::Component {
 public:
  struct Slot {
    std::string action;
    size_t index = 0;  // which key of the action: 0 or 1
    platform::Ref<platform::Text> label;
  };
  std::vector<Slot> slots;
  platform::Ref<platform::Text> message;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Bound to key button `slot`.
  void Listen(int slot);
  // Bound to the defaults button.
  void RestoreDefaults();
  int listening() const { return listening_; }

 private:
  void TryKey(const std::string& key);
  void Refresh();
  void Say(const std::string& text);

  int listening_ = -1;
};

}  // namespace game
