/*
 * Encodes an RGBA picture to PNG in memory and then swaps it into place on disk. The arguments are
 * checked first, the encoder's output is gathered in a byte vector, and the finished bytes go to a
 * temporary file that is renamed over the target. Each step that fails fills `error` and stops
 * before the target is touched.
 */
#include "toolkit/PngFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

// The only place that compiles the encoder; static, so it cannot clash with another copy.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace game {

namespace {
// At this limit the picture takes 16384 * 16384 * 4 = 2^30 bytes, which still fits in an int, as
// does the row stride.
constexpr int kMaxSide = 16384;

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  // write may take fewer bytes than asked or be interrupted by a signal, so the loop goes on from
  // `done` until all are out.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Writes, flushes and closes a fresh temporary file next to `path`; returns its name or "".
std::string WriteTemporary(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  // mkstemp replaces the six X's in place, so `temp` holds the real name afterwards.
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = SystemError("cannot create a temporary file for", path);
    return {};
  }
  // mkstemp creates the file readable by its owner alone, hence the wider mode. The flush comes
  // before the rename so that the new name does not point at data still unwritten.
  bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!ok) error = SystemError("cannot write", temp);
  // The file is closed in any case, but a close error is reported only when nothing failed
  // earlier, which keeps the first reason.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = SystemError("cannot close", temp);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return {};
  }
  return temp;
}
}  // namespace

bool WritePngAtomically(const std::string& path, int width, int height, std::span<const uint8_t> rgba,
                        std::string& error) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels cannot be written";
    return false;
  }
  // The encoder gets a bare pointer and reads height rows of width * 4 bytes, so a shorter span
  // would be read past its end.
  if (rgba.size() != size_t(width) * size_t(height) * 4) {
    error = "the picture has " + std::to_string(rgba.size()) + " bytes, expected " +
            std::to_string(size_t(width) * size_t(height) * 4);
    return false;
  }
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4)) {
    error = "cannot encode the picture as PNG";
    return false;
  }
  std::string temp = WriteTemporary(path, png, error);
  if (temp.empty()) return false;
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = SystemError("cannot replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace game
