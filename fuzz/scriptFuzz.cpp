// The script parser: any text either splits into lines of known commands with their argument
// counts or fails with a line number; the number readers refuse what their range cannot hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ScriptRunner.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

void RegisterOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  for (auto [name, min, max] : {std::tuple{"run", 1, 1}, {"frames", 1, 1}, {"pref", 3, 3}, {"axis", 2, 2},
                                {"expect_near", 3, 3}, {"tap", 1, 1}, {"mark", 0, 0}, {"quality", 1, 1}})
    app::ScriptRunner::Register(name, min, max, {});
}

template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const app::ScriptFailure& failure) {
    Require(failure.exitCode == 2 && failure.message.rfind("line ", 0) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterOnce();
  std::vector<app::ScriptLine> lines;
  try {
    lines = app::ScriptRunner::Parse(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const app::ScriptFailure& failure) {
    Require(failure.exitCode == 2 && failure.message.rfind("line ", 0) == 0);
    return 0;
  }
  for (const app::ScriptLine& line : lines)
    for (const std::string& word : line.args) {
      Try([&] { Require(std::isfinite(app::ScriptContext::ParseNumber(line, word))); });
      Try([&] {
        int value = app::ScriptContext::ParseInt(line, word, 0);
        Require(value >= 0);
      });
      Try([&] { Require(std::isfinite(app::ScriptContext::ParseFloat(line, word))); });
      Try([&] { app::ScriptContext::ParseBool(line, word); });
    }
  return 0;
}
