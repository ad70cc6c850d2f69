#pragma once
// The templates the game creates at run time (Resources::Load + Instantiate):
//   "NoVideo"  the panel saying that no rewarded video is available, with its close button
//              ("NoVideoCloseButton"), created by the ad façade when a video fails to show.
namespace scenes {

void RegisterPrefabs();

}  // namespace scenes
