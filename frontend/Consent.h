#pragma once
namespace game {

// What the start scene's consent accept stores besides "Privacy Policy Accepted": "PrivacyPolicy"
// and "concent" = 1 and "isGameStart" = "true", so that Splash, Splash_ and LoadingScript pass
// for a player who has consented.
void StoreConsent();

}  // namespace game
