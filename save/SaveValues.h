#pragma once
// Value forms of the save file, as XML Schema writes them: decimal integers, "true"/"false",
// floats in the shortest text that reads back to the same single-precision value ("0.1", "2",
// "1e-07", "INF", "-INF", "NaN"). Parsers take the whole text or nothing: "1.5x" is no number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::savevalues {

std::string FormatInt(int32_t value);
std::string FormatFloat(float value);
const char* FormatBool(bool value);

std::optional<int32_t> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// "true", "false", and the Schema's "1" and "0".
std::optional<bool> ParseBool(std::string_view text);

}  // namespace game::savevalues
