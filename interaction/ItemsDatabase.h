#pragma once
// The item table: which hand anchor each item id uses.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace game {

struct Database {
  std::string name;
  int32_t id = 0;
  platform::Ref<platform::GameObject> itemPrefab;
  int32_t handPosID = 0;
};

class ItemsDatabase : public platform::Component {
 public:
  std::vector<Database> Items;
};

}  // namespace game
