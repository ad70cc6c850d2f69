#pragma once
// The places the sitter hides in: the bedroom's bed and chest, and the nursery's toy chest, the
// one not behind the padlocked bedroom door. From inside each the sitter peeks out through a gap
// (the blanket's hem, the lid held open a crack), its look held to what the gap shows.
#include <string>

#include "platform/core/GameObject.h"

namespace game {
class PlayerController;
}

namespace scenes {

struct Props;

// A bed to hide under the blanket of, at floor point `at`, its foot towards `yaw`.
void HidingBed(platform::Scene& scene, Props& props, const platform::Vector3& at, float yaw);
// A chest to hide in, its front (where the sitter gets in and the enemy stands) towards `yaw`.
void HidingChest(platform::Scene& scene, Props& props, const std::string& name, const std::string& label,
                 const platform::Vector3& at, float yaw);

// The dark frames of the gaps, under the play interface.
void PeekViews(platform::Scene& scene, game::PlayerController& player);

}  // namespace scenes
