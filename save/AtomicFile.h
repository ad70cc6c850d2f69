#pragma once
// Whole-file reads and crash-safe replacement. A replacement writes "<path>.tmp" in the same
// folder, flushes it to the disk, renames it over `path` and flushes the folder, so after a crash
// or power cut `path` holds either the old contents or the new ones, never a mix or a stub.
#include <optional>
#include <string>
#include <string_view>

namespace game::atomicfile {

// False with `error` set when anything fails; `path` is then untouched and the temp file removed.
bool Replace(const std::string& path, std::string_view contents, std::string& error);

enum class ReadFailure { CannotRead, NotAFile, TooLarge };

// The whole of a regular file of at most `maxBytes`, or nothing with `error` set and `failure`
// saying why. A FIFO or a device in its place is refused before a byte is read, so it can
// neither block the caller nor feed it without end.
std::optional<std::string> Read(const std::string& path, size_t maxBytes, std::string& error, ReadFailure& failure);

}  // namespace game::atomicfile
