/*
 * Shows and hides objects of the settings screens through references that may be unset. The row
 * highlight goes through the child lookup, so a missing button is logged and skipped while the
 * rest of the row is still updated.
 */
#include "toolkit/ButtonRow.h"

#include <string>

#include "platform/core/Log.h"

namespace game::toolkit {

using namespace platform;

void HighlightButtonRow(const std::vector<Ref<GameObject>>& row, int chosen) {
  for (int i = 0; i < int(row.size()); ++i)
    if (GameObject* highlight = ChildAt(row[i], 0, "button highlight")) highlight->SetActive(i == chosen);
}

GameObject* ChildAt(const Ref<GameObject>& object, int index, const char* what) {
  GameObject* parent = object.Get();
  if (!parent) {
    Debug::LogWarning(std::string("settings: the object holding the ") + what + " is not set");
    return nullptr;
  }
  // The index counts direct children in order, so reordering a card's children changes what is
  // found.
  Transform* child = parent->transform().GetChild(index);
  if (!child) {
    Debug::LogWarning(std::string("settings: ") + parent->name + " has no child " + std::to_string(index) + " (" +
                      what + ")");
    return nullptr;
  }
  return &child->gameObject();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace game::toolkit
