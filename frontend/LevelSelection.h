#pragma once
// The level-selection screen's controller, reached through LevelSelection::intance. A level is
// open exactly when its lock overlay (child 0 of its button) is hidden: the overlays are the
// truth, "TotalLevelsUnlocked" only decides which ones the screen hides. Choosing an open level
// stores "SelectedLevel", shows the loading panel with the MREC over it and loads "Gameplay"
// 8.3 s later.
//
//   levelButton.onClick.Add(Ref<LevelSelection>(screen), &LevelSelection::selectLevel, index);
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class LevelSelection : public platform::Component {
 public:
  static platform::Ref<LevelSelection> intance;

  // Scene values.
  std::vector<platform::Ref<platform::GameObject>> Levels;  // one button per level, in order
  platform::Ref<platform::GameObject> loadingPanel;
  platform::Ref<platform::GameObject> AdWAitPanel;  // "an ad is coming", before an interstitial

  int totalLevelsUnlocked = 0;  // "TotalLevelsUnlocked" as last read

  void Awake() override;
  // Hides the MREC, then opens every level ("UnlockEverything") or those up to the number.
  void Start() override;

  void initLevelSelection();
  // A locked level, or an index outside Levels, is ignored.
  void selectLevel(int temp);
  // Starts an asynchronous load of "MainMenu"; the screen stays usable meanwhile.
  void BackBtn();
  void UnlockAllLevels();

  // Whether level `index` shows its lock overlay (a button without one counts as locked).
  bool IsLocked(int index) const;

  // Guarded wrappers of the façade, for the screen's buttons.
  void Applovin_Show_MREC_Ad();
  void Applovin_Hide_MREC_Ad();
  void Applovin_Show_AppOpen_Ad();
  void Applovin_Show_Rewarded_Ad(std::function<void()> callback);
  // Starts Applovin_Show_Intertial_Wait.
  void Applovin_Show_Intertial_Ad();
  platform::Routine Applovin_Show_Intertial_Wait();

 private:
  platform::GameObject* LockOf(int index) const;
  void Open(int index);
  void ShowMrec(bool shown);
  platform::Routine LoadRoutine();
};

}  // namespace game

// Nothing blocks a second accepted choice during the 8.3 s of loading: it stores its index and
// starts its own load routine, and the loaded level is the last one stored.
