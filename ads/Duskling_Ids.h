#pragma once
// Ad unit identifiers and SDK settings, set in the start scene. The construction values are
// placeholders: a build that ships real ads sets its own.
#include <string>

#include "platform/core/Component.h"

namespace game {

class Duskling_Ids : public platform::Component {
 public:
  std::string Applovin_Intertial_adUnitId = "YOUR_INTERTIAL_UNIT_ID";
  std::string Applovin_MainMenu_Banner_adUnitId = "YOUR_MainMenu_BANNER_AD_UNIT_ID";
  std::string Applovin_GamePlay_Banner_adUnitId = "YOUR_GamePlay_BANNER_AD_UNIT_ID";
  std::string Applovin_Mrec_adUnitId = "YOUR_MREC_AD_UNIT_ID";
  std::string AppOpen_adUnitId = "YOUR_AppOpen_AD_UNIT_ID";
  std::string Applovin_Rewarded_adUnitId = "YOUR_REWARDED_UNIT_ID";
  std::string Applovin_Max_SDKKey;
  std::string Applovin_Max_UserId;
  // The attribution service's application key (16 lowercase hexadecimal characters). The
  // placeholder works with the local service; a build's real key is set here, never in code.
  std::string Attribution_AppKey = "0000000000000000";
};

}  // namespace game
