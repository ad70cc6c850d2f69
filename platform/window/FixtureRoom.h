#pragma once
// A small room for looking at the renderer and for the window's tests: floor, walls and ceiling,
// a lit lamp on a chest, a box with a task highlight, the baby in its crib, a text and a button.
// Register it like any scene:
//   manager.Register("FixtureRoom", platform::window::BuildFixtureRoom);
namespace platform {
class Scene;
}

namespace platform::window {

void BuildFixtureRoom(Scene& scene);

}  // namespace platform::window
