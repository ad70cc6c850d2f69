// The push-message JSON reader: any text parses or fails with a message, and what parses writes
// back as text the reader takes. A broken UTF-8 byte is written as U+FFFD, so the text is the
// same from the second writing on.
#include <cstdint>
#include <cstdlib>

#include "platform/sdk/Json.h"

using platform::sdk::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<Json> value = Json::Parse({reinterpret_cast<const char*>(data), size}, error);
  if (!value) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::optional<Json> again = Json::Parse(value->Dump(), error);
  if (!again) std::abort();
  const std::string text = again->Dump();
  std::optional<Json> third = Json::Parse(text, error);
  if (!third || third->Dump() != text) std::abort();
  return 0;
}
