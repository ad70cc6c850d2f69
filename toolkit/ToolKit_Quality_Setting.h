#pragma once
// The store-backed quality picker: it keeps its level in the settings store's
// "DB_Save_Quality_Level", independent of the "Quality" key of ToolKit_Quality. Element i of the
// highlight list is itself the highlight of level i.
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

class ToolKit_Quality_Setting : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> Quality_Setting_Level_Highlight;

  void Start() override;

  void Quality_Setting_Level(int Level);
  void Quality_Setting_Refresh();
};

}  // namespace game
