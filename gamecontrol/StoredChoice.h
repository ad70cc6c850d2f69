#pragma once
// A choice of a menu stored as its button's index. A value no button has (an old or damaged
// store) is logged once per read and taken as the first choice.
#include <string_view>

namespace game {

// The index stored under `key`, 0..count-1; anything else gives 0 and a warning naming `first`.
int StoredChoice(const char* key, int count, std::string_view first);

}  // namespace game
