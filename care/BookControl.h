#pragma once
// Turns the book's pages from keys (vertical books), the virtual buttons "LeftPage" and
// "RightPage" (other books) and swipes of the primary pointer. Requests go by name to the book
// on this object or an ancestor.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace game {

class BookControl : public platform::Component {
 public:
  bool controlWithKeys = false;
  bool controlWithSwipe = false;
  bool isVertical = false;
  bool RightPageClicked = false, LeftPageClicked = false;  // authored, not used

  void Update() override;

 private:
  void Keys();
  void Swipe();
  void Turn(int direction);

  platform::Vector2 startPosition;  // where the current press began
};

}  // namespace game
