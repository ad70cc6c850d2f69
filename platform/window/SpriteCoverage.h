#pragma once
// Where a sprite shows anything, on a coarse grid: an image need only be drawn over the cells
// that hold a visible texel (or one its filter reaches), so a thin ring or a round button does
// not blend thousands of clear pixels.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform::window {

class SpriteCoverage {
 public:
  static constexpr int kCells = 16;  // on each axis

  SpriteCoverage() { rows_.fill(kAllCells); }
  // RGBA pixels, bottom row first (as the texture holds them). Sprites smaller than the grid are
  // taken as covered all over.
  SpriteCoverage(int width, int height, const uint8_t* rgba);

  // The parts of `uv` (0..1, origin bottom-left) that may show something, as uv rectangles:
  // runs of covered cells, rows with the same runs merged. All of `uv` when it is covered.
  std::vector<Rect> VisibleParts(const Rect& uv) const;

 private:
  static constexpr uint16_t kAllCells = 0xffff;
  std::array<uint16_t, kCells> rows_{};  // bit c of row r: cell (c, r) may show something
};

}  // namespace platform::window
