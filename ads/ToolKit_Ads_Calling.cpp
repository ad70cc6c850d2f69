/*
 * Forwards three ad calls to the Duskling_AdManager singleton, whose Instance has to be set before
 * one of them runs.
 */
#include "ads/ToolKit_Ads_Calling.h"

#include "ads/Duskling_AdManager.h"

namespace game {

void ToolKit_Ads_Calling::Applovin_Show_MREC_Ad() { Duskling_AdManager::Instance->Applovin_Show_MREC_Ad(); }
void ToolKit_Ads_Calling::Applovin_Hide_MREC_Ad() { Duskling_AdManager::Instance->Applovin_Hide_MREC_Ad(); }
void ToolKit_Ads_Calling::Applovin_Show_AppOpen_Ad() { Duskling_AdManager::Instance->Applovin_Show_AppOpen_Ad(); }

}  // namespace game
