#pragma once
// A lamp that is failing: it burns steadily for a few seconds, then stutters once or twice
// (never more than three flashes in a second); with the player's reduced flashing it only burns.
// Sits on the object with the lamp's light; hiding that object puts the lamp out, shade and all.
#include <random>

#include "platform/core/Component.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace game {

class LampFlicker : public platform::Component {
 public:
  // Scene values.
  platform::Ref<platform::Light> bulb;
  platform::Ref<platform::MeshRenderer> shade;  // its glow follows the bulb
  float shadeGlow = 0.9f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Routine Flicker();
  void Burn(bool on);
  float Between(float low, float high);
  static bool Reduced();

  std::minstd_rand random_{20};
};

}  // namespace game
