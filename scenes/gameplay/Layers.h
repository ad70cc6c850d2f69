#pragma once
// Layers of the gameplay scene. Trigger volumes sit on "Ignore Raycast" so taps and the
// interaction ray pass through them.
namespace scenes::layers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kPlayer = 8;
inline constexpr int kHeldItem = 9;
inline constexpr int kDoors = 10;
inline constexpr int kEnemy = 11;

// Names them in the project's layer table.
void NameLayers();

inline constexpr const char* kInteractTag = "Interactable";

}  // namespace scenes::layers
