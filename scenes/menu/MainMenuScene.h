#pragma once
// "MainMenu" (build index 1): a dim nursery corner seen through the menu, where the start-game
// sequence shows the doll ("doll") and changes the lights ("blinklight", "horrorlight"); the
// menu "MenuPanal" with continue, new game, "LevelsButton", custom night, settings and quit; the
// settings screen "SettingsPanel"; level selection "LevelSelectionPanel" with "Level1".."Level5"
// (child 0 of each is its "Lock"), "LevelLoadingPanel", unlock-all and the rewarded coins
// button "RewardedCoinsButton"; the custom-night chain ("ModePanel", "WeatherPanel",
// "EnvironmentPanel", "DifficultyPanel") ending in the garage "GaragePanel" where sitters are
// bought with coins; the exit confirmation "ExitPanel"; the remove-ads offers, the privacy,
// rate and share buttons; "loadingobj" (SceneLoader); the toolbox and the menu's ad hooks.
namespace platform {
class Scene;
}

namespace scenes {

void BuildMainMenuScene(platform::Scene& scene);

}  // namespace scenes
