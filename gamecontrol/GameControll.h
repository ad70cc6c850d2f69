#pragma once
// The gameplay scene's controller, reached through GameControll::instance. So far it holds its
// advertising part: the wrappers of the façade, the ad pop-up after every third task, the
// interstitial wait and the delayed MREC hide. The level, task and lives parts join it with the
// game control.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class GameControll : public platform::Component {
 public:
  static platform::Ref<GameControll> instance;

  // Scene values.
  bool adTest = false;  // gates the controller's interstitials, its later banner and MREC calls and its analytics
  platform::Ref<platform::GameObject> AdPopup;
  platform::Ref<platform::GameObject> AdWAitPanel;

  // Run-time state.
  int taskCounter = 0;  // tasks completed since the last ad pop-up
  bool GameCompleted = false;

  void Awake() override;

  // Guarded wrappers of the façade.
  void Applovin_Show_MainMenu_Banner_Ad();
  void Applovin_Hide_MainMenu_Banner_Ad();
  void Applovin_Show_GamePlay_Banner_Ad();
  void Applovin_Hide_GamePlay_Banner_Ad();
  void Applovin_Show_MREC_Ad();
  void Applovin_Hide_MREC_Ad();
  void Applovin_Show_AppOpen_Ad();
  void Applovin_Show_Rewarded_Ad(std::function<void()> callback);
  // Starts Applovin_Show_Intertial_Wait.
  void Applovin_Show_Intertial_Ad();

  // After every task check: the pop-up (and, with adTest, the interstitial) every third task.
  void IngameAd();
  void intAd();
  // Starts hideMrec.
  void HideNativeMrec();

  // The wait panel for 1 s, then (with adTest) an interstitial.
  platform::Routine Applovin_Show_Intertial_Wait();
  // After 1 s (with adTest) hides the MREC.
  platform::Routine hideMrec();
};

}  // namespace game
