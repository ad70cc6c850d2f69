#pragma once
// Keeps a caption up while its audio source sounds within earshot of the player (the
// baby's crying): the line is renewed as long as the sound goes on, and passes a few seconds after.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace game {

class CaptionWhileHeard : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;
  std::string caption = "[baby crying]";
  float earshot = 20;  // a crying baby carries through the house

  void Update() override;
};

}  // namespace game
