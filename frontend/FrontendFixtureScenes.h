#pragma once
// Small but real front-end scenes, until the authored start, menu and gameplay scenes replace
// them. Register them as "FrontendStart" (or the first scene), "MainMenu" and "Gameplay".
//
// BuildFrontendStartFixture: the persistent ads and analytics object, the connectivity gate,
//   the consent panel "PrivacyPolicyPanel" (ToolKit_Privacy_Policy, with "AcceptButton" and
//   "DeclineButton") over the splash "Splash" (ToolKit_Splash filling "SplashBar" over 3 s of
//   online time, then loading "MainMenu"). The splash runs once consent is given: it is built
//   shown when "Privacy Policy Accepted" is 1, and the accept button shows it. Accepting also
//   stores the consent flags the other splash and loading components read (see StoreConsent).
//
// BuildFrontendMenuFixture: the toolkit, "MainMenu" (MainMenu + MainMenu_Ads) with
//   "MenuPanal" ("ContinueButton", "NewGameButton", "LevelsButton", "SettingsButton",
//   "PrivacyButton", "QuitButton"), "RemoveAdsButton" and, on "SettingsPanel",
//   "SettingsRemoveAdsButton", "VolumeSlider", "SensitivitySlider", "ApplyButton";
//   "LevelSelectionPanel" (LevelSelection) with "Level1".."Level5" (child 0 of each is its
//   lock), "BackButton", "UnlockAllButton" and "LevelLoadingPanel"; "LoadingObj" (SceneLoader,
//   "LoadingBar"); "Doll", "BlinkLight", "HorrorLight"; "MenuPrivacyPanel" and "AdWaitPanel"
//   for the menu's ad hooks. Continue and new game load "Gameplay".
//
// BuildFrontendGameplayStandIn: an empty scene with a camera, to be registered as "Gameplay".
namespace platform {
class Scene;
}

namespace game {

void BuildFrontendStartFixture(platform::Scene& scene);
void BuildFrontendMenuFixture(platform::Scene& scene);
void BuildFrontendGameplayStandIn(platform::Scene& scene);

// What the start scene's consent accept stores besides "Privacy Policy Accepted": "PrivacyPolicy"
// and "concent" = 1 and "isGameStart" = "true", so that Splash, Splash_ and LoadingScript pass
// for a player who has consented.
void StoreConsent();

}  // namespace game
