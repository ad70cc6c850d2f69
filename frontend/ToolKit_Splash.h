#pragma once
// The start scene's splash: fills its bar over waitTime seconds of online time and then loads
// splash_SceneName once. While the connectivity gate reports the device offline the bar stands
// still and picks up from there when the network returns.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

namespace game {

class ToolKit_Splash : public platform::Component {
 public:
  // Scene values.
  std::string splash_SceneName;
  platform::Ref<platform::Image> progressBar;
  float waitTime = 0.0f;  // online seconds for a full bar

  float timer = 0.0f;     // online seconds so far; never reset
  bool Isloading = false;  // the load has been issued

  // Resets "returnlevelselection" and "levelselection", so the menu asks for its app-open ad.
  void Start() override;
  void Update() override;

 private:
  bool Online();
  // Shows timer / waitTime on the bar and returns the fill as the bar holds it (0..1).
  float ShowProgress();
};

}  // namespace game

// A waitTime of 0 gives an infinite ratio, which the bar clamps to full: the load then comes on
// the first online frame. An unknown splash_SceneName loads the main menu instead (logged).
