#pragma once
// Small number helpers shared by the settings screens.
#include <string>

namespace game::toolkit {

// The shortest text that reads back as the same float: 18 -> "18", 18.5 -> "18.5", 0 -> "0",
// 0.1f -> "0.1". Negative zero shows as "0".
std::string GeneralNumber(float value);

// a + b held inside the int range, so a huge balance or score cannot wrap around.
int SaturatingAdd(int a, int b);
// -v, with the smallest int turned into the largest instead of overflowing.
int Negated(int v);

}  // namespace game::toolkit
