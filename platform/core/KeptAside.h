#pragma once
// Moving a damaged file out of the way while keeping it for a person to look at. The first one
// goes to "<path><suffix>", later ones to "<path><suffix>.2", ".3", ...: a file kept aside before
// is never overwritten.
#include <optional>
#include <string>

namespace platform {

// The name the file now has, or nothing with `error` set (the file is then where it was).
std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix, std::string& error);

// Moves `from` to `to` unless `to` exists; false with errno set otherwise.
bool RenameNoReplace(const std::string& from, const std::string& to);

}  // namespace platform
