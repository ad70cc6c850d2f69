/*
 * Parses JSON text into Json values and writes them back as compact one-line text. Reader is a
 * recursive-descent parser: Value looks at the first character and hands over to the method for
 * that kind, which calls Value again for nested items. Its first failure is stored with its
 * position and unwinds as nullopt up to Document. On the way out, DumpTo walks the value
 * recursively and Quote escapes strings. Integers and doubles stay separate kinds in both
 * directions.
 */
#include "platform/sdk/Json.h"

#include <charconv>
#include <cmath>

namespace platform::sdk {

namespace {

// Returned by reference when AsString, AsArray or AsObject meets another type. They must have
// static lifetime, or those references would dangle.
const std::string kEmptyString;
const Json::Array kEmptyArray;
const Json::Object kEmptyObject;

// Deeper documents are refused rather than risking the stack on hostile input.
constexpr int kMaxDepth = 64;

// The first byte tells the length and each further byte carries six bits: U+20AC gives E2 82 AC.
// The caller must pass no surrogates and nothing above U+10FFFF, as neither is checked here.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// Length of the well-formed UTF-8 sequence at `text[i]`, or 0.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
  // Reading past the end gives 0, which is not a continuation byte, so a sequence cut off by the
  // end of the text counts as malformed.
  auto byte = [&](size_t k) { return k < text.size() ? uint8_t(text[k]) : uint8_t(0); };
  auto continuation = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
  uint8_t lead = byte(i);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(i + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    uint8_t second = byte(i + 1);
    // After E0, a second byte below A0 would be an overlong form; after ED, one above 9F would
    // encode a surrogate. The F0 and F4 limits below likewise shut out overlong forms and codes
    // above U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) return 0;
    return continuation(i + 1) && continuation(i + 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    uint8_t second = byte(i + 1);
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) return 0;
    return continuation(i + 1) && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
  }
  return 0;
}

// pos_ only moves forward. The methods for one kind of value start on its first character and
// leave pos_ just past its last.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Json> Document(std::string& error) {
    std::optional<Json> value = Value(0);
    if (value) {
      SkipSpace();
      if (pos_ < text_.size()) Fail("unexpected text after the value");
    }
    if (!error_.empty()) {
      error = error_;
      return std::nullopt;
    }
    return value;
  }

 private:
  std::optional<Json> Value(int depth) {
    SkipSpace();
    // The outermost value has depth 0 and each container adds one, so a value at depth 64 is read
    // and one at 65 is refused.
    if (depth > kMaxDepth) return Fail("nested deeper than 64 levels");
    if (pos_ >= text_.size()) return Fail("unexpected end of text");
    char c = text_[pos_];
    if (c == '{') return ObjectValue(depth);
    if (c == '[') return ArrayValue(depth);
    if (c == '"') {
      std::optional<std::string> s = String();
      if (!s) return std::nullopt;
      return Json(std::move(*s));
    }
    if (c == '-' || (c >= '0' && c <= '9')) return Number();
    // Word matches only a prefix: "truex" yields true here, and the caller then fails on the
    // leftover "x".
    if (Word("true")) return Json(true);
    if (Word("false")) return Json(false);
    if (Word("null")) return Json(nullptr);
    return Fail(std::string("unexpected character '") + c + "'");
  }

  std::optional<Json> ObjectValue(int depth) {
    ++pos_;
    Json::Object members;
    SkipSpace();
    if (Take('}')) return Json(std::move(members));
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member name in quotes");
      std::optional<std::string> key = String();
      if (!key) return std::nullopt;
      SkipSpace();
      if (!Take(':')) return Fail("expected ':' after a member name");
      std::optional<Json> value = Value(depth + 1);
      if (!value) return std::nullopt;
      // Duplicate names are kept in text order, not merged; Find later returns the first of them.
      members.emplace_back(std::move(*key), std::move(*value));
      SkipSpace();
      if (Take('}')) return Json(std::move(members));
      if (!Take(',')) return Fail("expected ',' or '}' in an object");
    }
  }

  std::optional<Json> ArrayValue(int depth) {
    ++pos_;
    Json::Array items;
    SkipSpace();
    if (Take(']')) return Json(std::move(items));
    while (true) {
      std::optional<Json> value = Value(depth + 1);
      if (!value) return std::nullopt;
      items.push_back(std::move(*value));
      SkipSpace();
      if (Take(']')) return Json(std::move(items));
      if (!Take(',')) return Fail("expected ',' or ']' in an array");
    }
  }

  std::optional<std::string> String() {
    ++pos_;  // opening quote
    std::string out;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '"') {
        ++pos_;
        return out;
      }
      if (uint8_t(c) < 0x20) return Fail("control character inside a string");
      if (c != '\\') {
        out += c;
        ++pos_;
        continue;
      }
      // A backslash at the very end leaves the loop and is reported as an unterminated string.
      if (++pos_ >= text_.size()) break;
      char e = text_[pos_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u':
          if (!Unicode(out)) return std::nullopt;
          break;
        default: return Fail(std::string("unknown escape '\\") + e + "'");
      }
    }
    return Fail("unterminated string");
  }

  bool Hex4(uint32_t& code) {
    if (pos_ + 4 > text_.size()) return false;
    auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
    // from_chars stops at the first character that is not a hex digit, so "12G4" parses without an
    // error code; comparing end catches it. pos_ moves only on success.
    if (ec != std::errc() || end != text_.data() + pos_ + 4) return false;
    pos_ += 4;
    return true;
  }

  bool Unicode(std::string& out) {
    uint32_t code = 0;
    if (!Hex4(code)) return Refuse("\\u needs four hex digits");
    if (code >= 0xDC00 && code <= 0xDFFF) return Refuse("lone low surrogate in a \\u escape");
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low = 0;
      if (text_.substr(pos_, 2) != "\\u") return Refuse("high surrogate without its low half");
      pos_ += 2;
      if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Refuse("high surrogate without its low half");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
  }

  std::optional<Json> Number() {
    size_t start = pos_;
    bool fraction = false;
    Take('-');
    if (Take('0')) {
      // A leading zero stands alone.
    } else if (!Digits()) {
      return Fail("expected digits in a number");
    }
    if (Take('.')) {
      fraction = true;
      if (!Digits()) return Fail("expected digits after '.'");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      fraction = true;
      if (!Take('+')) Take('-');
      if (!Digits()) return Fail("expected digits in an exponent");
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    // Only text without '.' or exponent can be an integer, so 1e2 becomes the double 100.0. An
    // integer too large for int64_t, such as 9223372036854775808, fails here and is read as a
    // double below, with less precision.
    if (!fraction) {
      int64_t integer = 0;
      auto [end, ec] = std::from_chars(first, last, integer);
      if (ec == std::errc() && end == last) return Json(integer);
    }
    double number = 0;
    auto [end, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || end != last || !std::isfinite(number)) return Fail("number out of range");
    return Json(number);
  }

  bool Digits() {
    size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    return pos_ > start;
  }

  bool Word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  bool Take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  bool Refuse(const std::string& why) {
    Fail(why);
    return false;
  }

  std::nullopt_t Fail(const std::string& why) {
    if (!error_.empty()) return std::nullopt;
    int line = 1, column = 1;
    for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    error_ = why + " at line " + std::to_string(line) + ", column " + std::to_string(column);
    return std::nullopt;
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::string error_;
};

void AppendDouble(std::string& out, double value) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view text(buffer, size_t(end - buffer));
  out += text;
  // to_chars writes 3.0 as "3", which would be read back as an integer; the added ".0" keeps it a
  // double. Text like "1e+20" already has its 'e'.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value_) : fallback; }

// Doubles are not converted, so 3.0 gives the fallback. AsNumber, in contrast, accepts both kinds.
int64_t Json::AsInteger(int64_t fallback) const {
  if (IsInteger()) return std::get<int64_t>(value_);
  return fallback;
}

double Json::AsNumber(double fallback) const {
  if (IsInteger()) return double(std::get<int64_t>(value_));
  if (std::holds_alternative<double>(value_)) return std::get<double>(value_);
  return fallback;
}

const std::string& Json::AsString() const { return IsString() ? std::get<std::string>(value_) : kEmptyString; }
const Json::Array& Json::AsArray() const { return IsArray() ? std::get<Array>(value_) : kEmptyArray; }
const Json::Object& Json::AsObject() const { return IsObject() ? std::get<Object>(value_) : kEmptyObject; }

// Returns nullptr for a missing key and also for a value that is not an object. The pointer refers
// into this value, so do not keep it across a Set, which may move or replace members.
const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, value] : AsObject())
    if (name == key) return &value;
  return nullptr;
}

// A null value turns into an object first, so a default Json can be filled directly. On any other
// kind std::get throws std::bad_variant_access. A new key goes to the end, and an existing one
// keeps its place.
Json& Json::Set(std::string key, Json value) {
  if (IsNull()) value_ = Object{};
  auto& members = std::get<Object>(value_);
  for (auto& [name, existing] : members)
    if (name == key) {
      existing = std::move(value);
      return *this;
    }
  members.emplace_back(std::move(key), std::move(value));
  return *this;
}

std::string Json::Quote(std::string_view text) {
  static const char* kHex = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    uint8_t c = uint8_t(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
      ++i;
    } else if (c == '\n') {
      out += "\\n", ++i;
    } else if (c == '\r') {
      out += "\\r", ++i;
    } else if (c == '\t') {
      out += "\\t", ++i;
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      ++i;
    } else if (size_t length = Utf8SequenceLength(text, i)) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += "\\ufffd";  // a broken byte must not break the line for other readers
      ++i;
    }
  }
  out += '"';
  return out;
}

void Json::DumpTo(std::string& out) const {
  // The cases follow the order of the variant's alternatives: null, bool, integer, double, string,
  // array, object. Changing that order means changing these numbers. No spaces or line breaks are
  // written between items, and Quote escapes those inside strings, so Journal can store one value
  // per line.
  switch (value_.index()) {
    case 0: out += "null"; break;
    case 1: out += std::get<bool>(value_) ? "true" : "false"; break;
    case 2: out += std::to_string(std::get<int64_t>(value_)); break;
    case 3: AppendDouble(out, std::get<double>(value_)); break;
    case 4: out += Quote(std::get<std::string>(value_)); break;
    case 5: {
      out += '[';
      const Array& items = std::get<Array>(value_);
      for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        items[i].DumpTo(out);
      }
      out += ']';
      break;
    }
    default: {
      out += '{';
      const Object& members = std::get<Object>(value_);
      for (size_t i = 0; i < members.size(); ++i) {
        if (i) out += ',';
        out += Quote(members[i].first);
        out += ':';
        members[i].second.DumpTo(out);
      }
      out += '}';
    }
  }
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

// error is written only on failure. The Reader views text just for this call, and the strings in
// the result are copies.
std::optional<Json> Json::Parse(std::string_view text, std::string& error) { return Reader(text).Document(error); }

}  // namespace platform::sdk
