#pragma once
// A row of graphics-quality buttons: button i chooses quality level i, stored under "Quality"
// and applied at once; child 0 of each button is its highlight.
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

class ToolKit_Quality : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> toolKit_Quality_Settings_Menu_Quality;

  void Start() override;

  void ToolKit_Quality_Settings_Menu_Quality_Check(int qualityID);
  void ToolKit_Quality_Settings_Menu_Quality_Set_Btn(int id);
};

}  // namespace game
