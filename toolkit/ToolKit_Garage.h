#pragma once
// The garage's character list as scene data; nothing reads it at run time.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

struct ToolKit_Characters {
  std::string ToolKit_Character_Name;
  platform::Ref<platform::GameObject> ToolKit_Character_Object;
  int ToolKit_Character_Price = 0;
};

class ToolKit_Garage : public platform::Component {
 public:
  int ToolKit_Gararge_Characters_Index = 0;
  std::vector<ToolKit_Characters> ToolKit_Gararge_Characters;
};

}  // namespace game
