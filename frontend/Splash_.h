#pragma once
// A splash that shows either its consent object (while "concent" is 0) or its splash picture
// with a bar that fills over splash_Wait_Timer seconds and then loads scene-list position 1
// ("MainMenuTot" 1) or 2. Named with a trailing underscore: a leading underscore followed by a
// capital letter is reserved to the compiler and library in every scope.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

class Splash_ : public platform::Component {
 public:
  // Scene values.
  float splash_Wait_Timer = 0.0f;  // seconds for one full pass of the bar
  platform::Ref<platform::GameObject> privacyPolicy;
  platform::Ref<platform::GameObject> splashScreen;
  platform::Ref<platform::Image> progressBar;

  void Start() override;

 private:
  platform::Routine BarRoutine(float duration);
};

}  // namespace game

// A bar that the scene leaves fuller than 0.99 ends the routine at once, without a load. A
// negative or undefined duration is taken as 0 (logged): the pass would otherwise never end.
