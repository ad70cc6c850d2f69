#pragma once
// A left/right browser that shows one object of a row at a time and hides the arrow that cannot
// go further. The arrows are set only after the first press; before that they are as the scene
// left them.
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

class ToolKit_Left_Right_Selection : public platform::Component {
 public:
  int Left_Right_Selection_Id = 0;
  platform::Ref<platform::GameObject> Right_Btn, Left_Btn;
  std::vector<platform::Ref<platform::GameObject>> Left_Right_Selection_Objects;

  void Selection_Left_Btn();
  void Selection_Right_Btn();
  void Enable_Disable_Left_Right();

 private:
  void ShowOnlyCurrent();
};

}  // namespace game
