#pragma once
// What the custom night's Weather and Environment choices change in the house: windows in the
// outer walls, the weather behind them (rain, thunder, lightning), and how the rooms are lit.
#include "platform/core/GameObject.h"

namespace scenes {

namespace house {
struct Shell;
}

// Which house the night is in ("Enviorment"); a value no choice has is logged and taken as the
// town house.
enum class HouseKind { TownHouse = 0, Farmhouse = 1 };
HouseKind ChosenHouse();

void BuildOutside(platform::Scene& scene, const house::Shell& shell);
// Once the sitter's footsteps are a noise the enemy hears: thunder covers them at their source.
void CoverFootstepsWithThunder(platform::Scene& scene, platform::GameObject& sitter);

}  // namespace scenes
