/*
 * Marks which cells of a coarse grid over a sprite hold a texel that isn't fully clear, one bit
 * mask per row of cells, then cuts a requested uv rectangle down to those cells. The constructor
 * fills the masks once, and VisibleParts only reads them.
 */
#include "platform/window/SpriteCoverage.h"

#include <algorithm>

namespace platform::window {

namespace {
// The cell holding texel `t` of `size` texels.
int CellOf(int t, int size) { return std::clamp(t * SpriteCoverage::kCells / size, 0, SpriteCoverage::kCells - 1); }
}  // namespace

SpriteCoverage::SpriteCoverage(int width, int height, const uint8_t* rgba) {
  if (width < kCells || height < kCells) {
    rows_.fill(kAllCells);
    return;
  }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] == 0) continue;
      // A smoothed sample takes in the neighbours: the texels either side mark their cells too.
      const int c0 = CellOf(x - 1, width), c1 = CellOf(x + 1, width);
      // Sets bits c0 to c1. In a sprite 64 wide, texel 16 has neighbours 15 and 17 in cells 3 and
      // 4: 31 & ~7 = 24.
      const uint16_t bits = uint16_t(((1u << (c1 + 1)) - 1u) & ~((1u << c0) - 1u));
      for (int r = CellOf(y - 1, height); r <= CellOf(y + 1, height); ++r) rows_[r] |= bits;
    }
}

std::vector<Rect> SpriteCoverage::VisibleParts(const Rect& uv) const {
  // A uv without positive size is handed back whole, as clipping it would leave nothing.
  if (std::all_of(rows_.begin(), rows_.end(), [](uint16_t r) { return r == kAllCells; }) || uv.width <= 0 ||
      uv.height <= 0)
    return {uv};
  const float cell = 1.0f / kCells;
  std::vector<Rect> parts;
  for (int r = 0; r < kCells;) {
    // Rows alike are one band.
    int end = r + 1;
    while (end < kCells && rows_[end] == rows_[r]) ++end;
    // Clips the band to the request: with uv.y = 0.1, a band of rows 0 and 1 gives 0.1 to 0.125.
    const float v0 = std::max(uv.y, r * cell), v1 = std::min(uv.y + uv.height, end * cell);
    if (v0 < v1)
      for (int c = 0; c < kCells;) {
        if (!(rows_[r] >> c & 1u)) {
          ++c;
          continue;
        }
        int last = c;
        while (last + 1 < kCells && (rows_[r] >> (last + 1) & 1u)) ++last;
        const float u0 = std::max(uv.x, c * cell), u1 = std::min(uv.x + uv.width, (last + 1) * cell);
        if (u0 < u1) parts.push_back({u0, v0, u1 - u0, v1 - v0});
        c = last + 1;
      }
    r = end;
  }
  return parts;
}

}  // namespace platform::window
