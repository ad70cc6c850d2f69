#pragma once
// Backgrounds authored for the loading screens; nothing here picks one.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Image;
}

namespace game {

class BabyLoadingBG : public platform::Component {
 public:
  platform::Ref<platform::Image> BG_Image;
  std::vector<platform::SpritePtr> BGs;
};

}  // namespace game
