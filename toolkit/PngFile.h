#pragma once
// Writing a picture as a PNG file that is either fully replaced or left as it was: the bytes go
// to a temporary file in the same folder, are flushed to disk, and the temporary file is renamed
// over the target. Depends only on the standard library, POSIX and stb.
#include <cstdint>
#include <span>
#include <string>

namespace game {

// `rgba`: straight RGBA, 4 bytes a pixel, row 0 at the top, exactly width * height pixels.
// Returns false with a reason in `error` (and no trace on disk) when the picture is malformed or
// the file cannot be written; an earlier file at `path` is then left untouched.
bool WritePngAtomically(const std::string& path, int width, int height, std::span<const uint8_t> rgba,
                        std::string& error);

}  // namespace game
