#pragma once
// The look speed's one range, for every slider that sets it and for what is stored: its floor
// keeps the view able to turn.
#include <algorithm>
#include <cmath>

namespace game {

inline constexpr float kMinLookSensitivity = 10.0f;
inline constexpr float kMaxLookSensitivity = 100.0f;
inline constexpr float kDefaultLookSensitivity = 50.0f;

// A stored look speed brought into the range; one no slider could have written gives the default.
inline float LookSensitivity(float stored) {
  if (!std::isfinite(stored)) return kDefaultLookSensitivity;
  return std::clamp(stored, kMinLookSensitivity, kMaxLookSensitivity);
}

}  // namespace game
