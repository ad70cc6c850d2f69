#pragma once
namespace platform {
class Scene;
}

namespace game {

// A small house for the enemy: two rooms joined by a doorway with a door, a bed (east room) and
// a chest (west room) to hide in, four waypoints, the player with the controller's death and
// lives screens, and the enemy on its walking mesh.
//
// Names used by tests and scripts: Enemy (Enemy/Head), Player (Player/PlayerCamera), Door
// (Door/Panel/SideA, Door/Panel/SideB), Bed, Chest, WayPoint0..3, playerSpawnPoint,
// CrossStart and CrossEnd (a walk across the west room), Wardrobe, Porch (outside, out of sight and reach),
// lifesCountScreen (its first child "Count"), gameOverPanel, infoBar.
void BuildEnemyFixture(platform::Scene& scene);

}  // namespace game
