#pragma once
// The scene controllers' wrappers of the façade (MainMenu_Ads, GameControll, LevelSelection):
// each calls the façade operation of the same name inside AdGuard, so a missing façade is logged
// instead of raised.
#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
}

namespace game::guarded {

void Applovin_Show_MainMenu_Banner_Ad();
void Applovin_Hide_MainMenu_Banner_Ad();
void Applovin_Show_GamePlay_Banner_Ad();
void Applovin_Hide_GamePlay_Banner_Ad();
void Applovin_Show_MREC_Ad();
void Applovin_Hide_MREC_Ad();
void Applovin_Show_AppOpen_Ad();
void Applovin_Show_Rewarded_Ad(std::function<void()> callback);

// The menus' wait before an interstitial: after 1 s show `panel`, after 2 s more make the ad
// calls, after 0.5 s more hide it. An ad call that throws is logged and hides the panel at once.
// With ads removed nothing is shown or called.
platform::Routine MenuInterstitialWait(platform::Ref<platform::GameObject> panel, std::function<void()> adCalls);

}  // namespace game::guarded
