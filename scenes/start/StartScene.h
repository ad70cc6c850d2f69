#pragma once
// The start scene (build index 0): the persistent ads and analytics object, the connectivity
// gate with its no-connection panel ("NoInternetPanel", "RetryButton", "Loading"), the quality
// optimiser, the surviving "Music" object with the menu music, the splash "Splash" (its bar
// "SplashBar" loads "MainMenu" after 3 s of online time) and, on a first run, the consent screen
// "PrivacyPolicyPanel" with the age slider ("AgeSelection", "AgeSlider"), "AcceptButton" and
// "DeclineButton". The splash runs once consent is given.
namespace platform {
class Scene;
}

namespace scenes {

void BuildStartScene(platform::Scene& scene);

}  // namespace scenes
