#pragma once
// Layers 0..31 with names, as project settings: 0 "Default", 2 "Ignore Raycast" (left out of
// queries that use the default mask); the game names the others. A mask has bit N for layer N.
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  unsigned value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(unsigned bits) : value(bits) {}
  constexpr operator unsigned() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u; }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // Unknown names are skipped with a warning.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static LayerMask GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
};

}  // namespace platform
