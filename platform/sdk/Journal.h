#pragma once
// What the game sent to the SDKs, one JSON object a line, appended to sdk-journal.jsonl in the
// state folder and flushed line by line, so a person or a test can read it even after a crash.
// The last lines are also kept in memory for tests and scripts.
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include "platform/sdk/Json.h"

namespace platform::sdk {

class Journal {
 public:
  static constexpr const char* kFileName = "sdk-journal.jsonl";

  Journal() = default;
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Appends to `folder`/sdk-journal.jsonl from now on, starting with a "session" line that
  // carries the wall-clock start; an empty folder keeps the journal in memory only. A file that
  // cannot be opened is logged and the journal stays in memory.
  void OpenIn(const std::string& folder);
  const std::string& path() const { return path_; }

  // Writes {"t":..., "service":..., "kind":..., <fields>}. `fields` is an object (or null).
  void Write(double time, std::string_view service, std::string_view kind, const Json& fields = {});

  const std::deque<std::string>& lines() const { return lines_; }
  // Lines written since the start, kept or not: a mark for "what came after".
  size_t written() const { return written_; }
  // Lines whose service and kind match, parsed back.
  std::vector<Json> Entries(std::string_view service, std::string_view kind) const;

 private:
  static constexpr size_t kKeptLines = 4096;
  std::FILE* file_ = nullptr;
  std::string path_;
  std::deque<std::string> lines_;
  size_t written_ = 0;
};

}  // namespace platform::sdk
