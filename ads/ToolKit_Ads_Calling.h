#pragma once
// Ad calls for buttons and event lists; they go straight to the façade, without a guard of
// their own (the façade's operations are guarded).
#include "platform/core/Component.h"

namespace game {

class ToolKit_Ads_Calling : public platform::Component {
 public:
  void Applovin_Show_MREC_Ad();
  void Applovin_Hide_MREC_Ad();
  void Applovin_Show_AppOpen_Ad();
};

}  // namespace game
