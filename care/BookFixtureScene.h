#pragma once
// A small room for trying the book: a controller whose level 0 starts with the book task, the
// player facing a five-leaf book on a stand, keys w/up and s/down turning its pages, and two
// tappable page buttons. When the book closes itself after the task it writes "Book closed" and
// hides the page buttons.
namespace platform {
class Scene;
}

namespace game {

void BuildBookFixture(platform::Scene& scene);

}  // namespace game
