#pragma once
// A small JSON value with a reader and a compact writer, for the SDK journal and push files.
// Objects keep their members in the order they were read or added.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::sdk {

class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;  // null
  Json(std::nullptr_t) {}
  Json(bool value) : value_(value) {}
  Json(int value) : value_(int64_t(value)) {}
  Json(int64_t value) : value_(value) {}
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Object value) : value_(std::move(value)) {}

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }

  // Typed reads; a value of another type gives the fallback.
  bool AsBool(bool fallback = false) const;
  int64_t AsInteger(int64_t fallback = 0) const;
  double AsNumber(double fallback = 0) const;
  const std::string& AsString() const;  // empty for a non-string
  const Array& AsArray() const;         // empty for a non-array
  const Object& AsObject() const;       // empty for a non-object

  // The member `key` of an object, or nullptr.
  const Json* Find(std::string_view key) const;
  // Adds a member to an object (a null value becomes an empty object first).
  Json& Set(std::string key, Json value);

  // Compact text. Doubles use the shortest text that reads back the same and always carry a
  // fraction or exponent, so 5.0 stays "5.0" and integers stay "5"; NaN and infinities are null.
  std::string Dump() const;

  // The value of `text`, or nullopt with `error` saying what is wrong and where (line:column).
  static std::optional<Json> Parse(std::string_view text, std::string& error);

  // `text` as a quoted JSON string.
  static std::string Quote(std::string_view text);

 private:
  void DumpTo(std::string& out) const;
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace platform::sdk
