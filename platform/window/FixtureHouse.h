#pragma once
// A six-room house furnished with every model, each room with its ceiling lamp, water running at
// the basin, flies round the baby and the enemy in the far room: a gallery for authors and a
// load for measuring the renderer. The camera turns slowly so every frame differs.
//   manager.Register("FixtureHouse", platform::window::BuildFixtureHouse);
namespace platform {
class Scene;
}

namespace platform::window {

void BuildFixtureHouse(Scene& scene);

}  // namespace platform::window
