#pragma once
// A row of buttons choosing one value of an int preference: button i stores i under `key`, and
// the stored value's button shows its highlight (child 0).
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

class StoredChoice : public platform::Component {
 public:
  std::string key;
  int absentValue = 0;  // what a fresh install reads
  std::vector<platform::Ref<platform::GameObject>> buttons;

  void Start() override;
  void Choose(int index);
};

}  // namespace game
