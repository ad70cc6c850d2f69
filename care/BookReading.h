#pragma once
// Reading the book: interacting with it holds the player still and gives the book the keys and
// the page buttons; interacting again, or the book closing itself after the story, lets go.
#include "platform/core/Component.h"

namespace game {
class BookControl;
class PlayerController;
}  // namespace game

namespace game {

class BookReading : public platform::Component {
 public:
  platform::Ref<BookControl> control;
  platform::Ref<PlayerController> player;
  platform::Ref<platform::GameObject> leftPage, rightPage;
  // The touch look area, put away while reading: it would take the taps meant for the pages.
  platform::Ref<platform::GameObject> lookArea;

  void Toggle();
  void Open();
  void Close();
  bool reading() const { return reading_; }

 private:
  bool reading_ = false;
};

}  // namespace game
