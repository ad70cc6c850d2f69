#pragma once
// A passing message (the info bar: "Door is Locked!!", a clue): it goes by itself `seconds` after it
// appears or its words change, or as soon as the view turns away from where it looked then, so a
// message about one thing does not stay over the next.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Text;
}

namespace game {

class ShortNotice : public platform::Component {
 public:
  platform::Ref<platform::Text> text;
  platform::Ref<platform::Transform> view;  // the player's camera
  float seconds = 2;
  float turnDegrees = 8;

  void Update() override;
  void OnDisable() override { showing_ = false; }

 private:
  bool showing_ = false;
  std::string words_;
  float shownFor_ = 0;
  platform::Vector3 aim_;
};

}  // namespace game
