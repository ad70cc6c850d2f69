#pragma once
// The level-selection screen's controller, reached through LevelSelection::intance. So far it
// holds the screen's ad hooks; choosing levels joins it with the front end.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class LevelSelection : public platform::Component {
 public:
  static platform::Ref<LevelSelection> intance;

  // Scene values.
  platform::Ref<platform::GameObject> AdWAitPanel;  // "an ad is coming", before an interstitial

  void Awake() override;

  // Guarded wrappers of the façade, for the screen's buttons.
  void Applovin_Show_MREC_Ad();
  void Applovin_Hide_MREC_Ad();
  void Applovin_Show_AppOpen_Ad();
  void Applovin_Show_Rewarded_Ad(std::function<void()> callback);
  // Starts Applovin_Show_Intertial_Wait.
  void Applovin_Show_Intertial_Ad();
  platform::Routine Applovin_Show_Intertial_Wait();
};

}  // namespace game
