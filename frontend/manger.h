#pragma once
// A handle to a debug text, reachable through manger::instance; nothing writes to it yet.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace game {

class manger : public platform::Component {
 public:
  static platform::Ref<manger> instance;

  // Scene value.
  platform::Ref<platform::Text> DebugText;

  void Awake() override;
};

}  // namespace game
