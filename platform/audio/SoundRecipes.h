#pragma once
// The recipes behind the Sounds catalogue; each returns finished samples at the clip rate.
#include "platform/audio/Synth.h"

namespace platform::recipes {

// Effects (EffectRecipes.cpp).
Samples Click();
Samples Footstep(bool heavy, int variant);
Samples DoorCreak();
Samples DoorClose();
Samples DoorLocked();
Samples LockClick();
Samples PageRustle();
Samples BookClose();
Samples Knock();
Samples Pickup();
Samples Pop();
Samples DangerRise();
Samples Sting();
Samples Hit();
Samples Crack();

// Music and longer sounds (MusicRecipes.cpp).
Samples Drone();
Samples MenuMusic();
Samples PianoNote();
Samples PianoTune();
Samples BabyCry();
Samples WaterLoop();
Samples RainLoop();
Samples Thunder();
Samples StartGame();
Samples Win();
Samples Lose();

}  // namespace platform::recipes
