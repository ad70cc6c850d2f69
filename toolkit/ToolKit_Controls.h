#pragma once
// A row of control-scheme buttons. It carries the quality picker's operation names, stores the
// chosen scheme under "Controls" and changes nothing else; child 0 of each button is its
// highlight.
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

class ToolKit_Controls : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> ToolKit_Controls_Settings_Menu_Quality;

  void Start() override;

  void ToolKit_Quality_Settings_Menu_Quality_Check(int qualityID);
  void ToolKit_Quality_Settings_Menu_Quality_Set_Btn(int id);
};

}  // namespace game
