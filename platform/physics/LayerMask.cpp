/*
 * Keeps one table of 32 layer names for the whole process and searches it to turn names into layer
 * numbers and masks.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
  // Built on the first call; slots not set here, such as 3, stay empty until SetLayerName fills
  // them.
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  const auto& names = Names();
  // If two layers share a name, the lower number wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return InRange(layer) ? Names()[layer] : std::string(); }

void LayerMask::SetLayerName(int layer, std::string name) {
  if (!InRange(layer)) {
    Debug::LogWarning("LayerMask: layer " + std::to_string(layer) + " is out of range 0..31");
    return;
  }
  Names()[layer] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned bits = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Debug::LogWarning("LayerMask: no layer is named '" + std::string(name) + "'");
      continue;
    }
    // Layers 0 and 4 give 1 | 16 = 17; a repeated name sets the same bit again.
    bits |= 1u << layer;
  }
  return bits;
}

}  // namespace platform
