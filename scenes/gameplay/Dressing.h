#pragma once
// What makes the rooms lived in: pictures, rugs, toys, plates, curtains at the windows. None of
// it has a collider, so walking, the navigation mesh and the enemy's sight are as before.
namespace platform {
class Scene;
}

namespace scenes {

// After the rooms and the windows are built: curtains go up at every window there is.
void DressRooms(platform::Scene& scene);

}  // namespace scenes
