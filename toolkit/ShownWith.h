#pragma once
// Shows its own image or text only while another image is shown: the icon and label of a button
// whose backing the game switches on and off (the drop and leave-hiding buttons).
#include "platform/core/Component.h"

namespace platform {
class Image;
}

namespace game {

class ShownWith : public platform::Component {
 public:
  platform::Ref<platform::Image> source;

  void LateUpdate() override;
};

}  // namespace game
