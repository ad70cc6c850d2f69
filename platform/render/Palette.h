#pragma once
// The colours of the house, so furniture, lamps and the interface read as one game: deep
// blue-grey shadows, warm amber lamps, pale nursery pastels, a sickly green for danger.
#include "platform/core/Math.h"

namespace platform::Palette {

inline constexpr Color kWall{0.40f, 0.42f, 0.47f, 1};
inline constexpr Color kNurseryWall{0.62f, 0.66f, 0.74f, 1};
inline constexpr Color kCeiling{0.46f, 0.47f, 0.5f, 1};
inline constexpr Color kFloorWood{0.33f, 0.23f, 0.16f, 1};
inline constexpr Color kDarkWood{0.2f, 0.13f, 0.09f, 1};
inline constexpr Color kPaleWood{0.62f, 0.5f, 0.36f, 1};
inline constexpr Color kSkirting{0.78f, 0.76f, 0.72f, 1};
inline constexpr Color kMetal{0.58f, 0.6f, 0.63f, 1};
inline constexpr Color kFabric{0.42f, 0.4f, 0.48f, 1};

inline constexpr Color kPastelPink{0.94f, 0.73f, 0.79f, 1};
inline constexpr Color kPastelBlue{0.69f, 0.81f, 0.94f, 1};
inline constexpr Color kPastelMint{0.73f, 0.91f, 0.81f, 1};
inline constexpr Color kPastelCream{0.96f, 0.91f, 0.79f, 1};
inline constexpr Color kSkin{0.97f, 0.8f, 0.68f, 1};

inline constexpr Color kLampLight{1.0f, 0.72f, 0.42f, 1};
inline constexpr Color kLampShade{1.0f, 0.83f, 0.58f, 1};
inline constexpr Color kFlashlight{1.0f, 0.93f, 0.8f, 1};
inline constexpr Color kGlow{1.0f, 0.74f, 0.34f, 1};

inline constexpr Color kEnemy{0.045f, 0.045f, 0.055f, 1};
inline constexpr Color kDanger{0.45f, 1.0f, 0.35f, 1};

inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kPanel{0.03f, 0.035f, 0.05f, 0.82f};

}  // namespace platform::Palette
