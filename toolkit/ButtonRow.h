#pragma once
// Helpers for the settings screens' rows of buttons and for cards whose children are addressed
// by position.
#include <vector>

#include "platform/core/GameObject.h"

namespace game::toolkit {

// Shows child 0 (the highlight) of button `chosen` and hides it on every other button of the
// row. An index outside the row highlights nothing; a missing button or highlight is logged.
void HighlightButtonRow(const std::vector<platform::Ref<platform::GameObject>>& row, int chosen);

// Child `index` of `object`, or null (logged, naming `what`) when the object or child is missing.
platform::GameObject* ChildAt(const platform::Ref<platform::GameObject>& object, int index, const char* what);

// Shows or hides `object` when it is set.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown);

}  // namespace game::toolkit
