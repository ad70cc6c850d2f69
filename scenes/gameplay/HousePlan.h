#pragma once
// The plan of the house: one floor, 16 x 12 m, a hall running west to east with two rooms on each
// side and a closet at its east end. Y up, Z north, X east; the floor is at y = 0.
//
//        x=-8            x=0             x=8
//   z=6  +---------------+---------------+
//        |    Kitchen    |    Nursery    |
//   z=1  +----[D]--------+--------[D]----+
//        |  Hall                 |Closet |
//   z=-1 +----[K]--------+------[P]-[N]--+    D door, K key-locked, P padlocks, N number dial
//        |  Living room  |    Bedroom    |
//   z=-6 +---------------+---------------+
#include "platform/core/Math.h"

namespace scenes::house {

inline constexpr float kCeiling = 2.6f;
inline constexpr float kDoorWidth = 1.0f;
inline constexpr float kDoorHeight = 2.1f;
inline constexpr float kWallThickness = 0.12f;
// The outer walls' inner faces.
inline constexpr float kWest = -8, kEast = 8, kSouth = -6, kNorth = 6;

struct Room {
  const char* name;
  float minX, maxX, minZ, maxZ;
  platform::Vector3 centre() const { return {(minX + maxX) * 0.5f, 0, (minZ + maxZ) * 0.5f}; }
};

inline constexpr Room kKitchen{"Kitchen", -8, 0, 1, 6};
inline constexpr Room kNursery{"Nursery", 0, 8, 1, 6};
inline constexpr Room kLiving{"LivingRoom", -8, 0, -6, -1};
inline constexpr Room kBedroom{"Bedroom", 0, 8, -6, -1};
inline constexpr Room kHall{"Hall", -8, 6, -1, 1};
inline constexpr Room kCloset{"Closet", 6, 8, -1, 1};

// Door centres on the hall's walls (z = 1 north, z = -1 south) and on the closet's wall (x = 6).
inline constexpr float kKitchenDoorX = -4.0f;
inline constexpr float kNurseryDoorX = 3.5f;
inline constexpr float kLivingDoorX = -4.0f;
inline constexpr float kBedroomDoorX = 3.5f;
inline constexpr float kClosetDoorZ = 0.0f;

}  // namespace scenes::house
