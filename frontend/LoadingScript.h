#pragma once
// A loading screen that holds the switch-over until its bar is full: the bar fills at 0.3 per
// second, so the screen shows for about 3.3 s however fast the scene loads. It loads only once
// "isGameStart" holds "true"; before that it shows its privacy object, if it has one.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

class LoadingScript : public platform::Component {
 public:
  // Scene values.
  std::string sceneName;
  platform::Ref<platform::Image> FillBar;  // required once loading
  platform::Ref<platform::GameObject> privacypolicy;  // optional

  void Awake() override;
  void Start() override;

 private:
  platform::Routine LoadRoutine();
};

}  // namespace game

// Every frame of the load writes the error-log line "Load", and the start of the load writes the
// debug line "Pro :" with the progress. Without its bar the loader lets the scene switch as soon
// as it is ready, after logging the missing reference.
