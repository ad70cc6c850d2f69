#pragma once
// The house's rooms as render cells and its doorways as portals, open while their door is off
// its frame: the renderer then draws only what the sitter's room and its open doors show.
#include "scenes/gameplay/House.h"

namespace scenes::house {

void AddRenderCells(platform::Scene& scene, const Shell& shell);

}  // namespace scenes::house
