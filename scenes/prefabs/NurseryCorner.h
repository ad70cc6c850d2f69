#pragma once
// The dim nursery corner the start and menu scenes are seen against: a wooden floor with a rug,
// two pale walls with skirting, a night window with cold moonlight falling in, and thick fog
// where the room opens into the dark house. The back wall runs along z = 2.4, the right wall
// along x = 2.4; furniture is the caller's. The moonlight falls on `moonlit`, a floor-level point.
#include "platform/core/Math.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

platform::GameObject& BuildNurseryCorner(platform::Scene& scene, const platform::Vector3& moonlit);
// A baby's mobile hanging from the ceiling over the floor point `over` (a crib's centre).
platform::GameObject& AddMobile(platform::Scene& scene, const platform::Vector3& over);

}  // namespace scenes
