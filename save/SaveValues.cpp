/*
 * Converts the save file's integers, floats and booleans to text and back. Each parser answers
 * nullopt for text that does not fit, so SaveGameManager can tell a damaged value from a real
 * zero. Integers and finite floats share one path: a leading plus is dropped, then the whole text
 * must be consumed.
 */
#include "save/SaveValues.h"

#include <charconv>
#include <cmath>

namespace game::savevalues {

namespace {

// The Schema allows a leading "+"; from_chars does not.
std::string_view WithoutPlus(std::string_view text) {
  // A second sign keeps the plus, so "+-5" fails instead of reading as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  // "12a" stops early at the "a"; empty text and an int32_t of 2147483648 report an error.
  if (error != std::errc() || last != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatInt(int32_t value) { return std::to_string(value); }

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, error == std::errc() ? end : buffer);
}

const char* FormatBool(bool value) { return value ? "true" : "false"; }

std::optional<int32_t> ParseInt(std::string_view text) { return ParseWhole<int32_t>(WithoutPlus(text)); }

std::optional<float> ParseFloat(std::string_view text) {
  if (text == "INF" || text == "+INF") return INFINITY;
  if (text == "-INF") return -INFINITY;
  if (text == "NaN") return NAN;
  // from_chars would also take "inf", "nan(...)" and "infinity", which the Schema does not.
  if (text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
  return ParseWhole<float>(WithoutPlus(text));
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

}  // namespace game::savevalues
