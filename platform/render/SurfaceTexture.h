#pragma once
// The patterns of the house's surfaces, made by the game itself: tileable greyscale detail that
// multiplies a material's colour (planks and grain, striped wallpaper, plaster, tiles with grout,
// woven fabric, knitted clothes). Pixels only; the window uploads them.
#include <cstdint>
#include <vector>

#include "platform/render/Material.h"

namespace platform {

// Width and height of every pattern, a power of two (its mipmaps go down to one pixel).
constexpr int kSurfaceTextureSize = 128;

// RGBA8, rows from the top, kSurfaceTextureSize squared. Plain is white: the colour alone.
std::vector<uint8_t> SurfacePixels(Surface surface);

// How many metres one repeat of the pattern covers on a surface in the world; for knitted
// clothes, which move with the baby, the repeats per unit of the part's own mesh instead.
float SurfaceRepeat(Surface surface);

}  // namespace platform
