#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

struct TaksObjects {
  std::string TaskName;
  std::vector<platform::Ref<platform::GameObject>> Objects;
};

// Per-level object lists authored in the scene; nothing reads them.
class ActiveNext : public platform::Component {
 public:
  static platform::Ref<ActiveNext> Instance;
  std::vector<TaksObjects> Tasks;
  void Awake() override;
};

}  // namespace game
