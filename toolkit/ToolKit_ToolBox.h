#pragma once
// The scene's settings hub: the rest of the game reaches the settings store, the sound manager
// and the share component through ToolKit_ToolBox::Instance, and the settings buttons call its
// handlers.
//
//   if (ToolKit_ToolBox* box = ToolKit_ToolBox::Instance.Get()) box->ToolBox_AddCoins(10);
//   ToolKit_ToolBox::PlayEffect(0);   // the button click, when the scene has a toolbox
#include "platform/core/Component.h"
#include "toolkit/ToolKit_DB.h"
#include "toolkit/ToolKit_Share.h"
#include "toolkit/ToolKit_SoundManager.h"

namespace game {

class ToolKit_ToolBox : public platform::Component {
 public:
  // The live toolbox; empty again once its object is gone with its scene.
  static platform::Ref<ToolKit_ToolBox> Instance;

  platform::Ref<ToolKit_SoundManager> SoundManager;
  platform::Ref<ToolKit_DB> DB;
  platform::Ref<ToolKit_Share> Share;

  void Awake() override;

  void ToolBox_Sound_On_Off();
  void ToolBox_Music_On_Off();
  void ToolBox_AddCoins(int Amount);
  void ToolBox_SubCoins(int Amount);
  void ToolBox_AddScore(int Amount);
  void ToolBox_SubScore(int Amount);
  void ToolBox_Share_Btn(int Amount);
  void ToolBox_MoreGames();
  void ToolBox_rateUs();
  void ToolBox_Privacy();

  // The live toolbox's store, or null when there is no toolbox or it has no store.
  static ToolKit_DB* CurrentDB();
  // Plays effect `id` through the live toolbox's sound manager; logged and skipped when the
  // scene has none.
  static void PlayEffect(int id);

 private:
  ToolKit_DB* RequireDB(const char* handler) const;
  void OpenShareAddress(const std::string ToolKit_Share::*address, const char* handler) const;
};

}  // namespace game

// One toolbox per scene: a second one destroys its own object (and whatever else sits on it).
// Toolboxes are not carried across scene loads; the next scene's toolbox takes over Instance
// once the previous one is gone. Creation also sets the target frame rate to the screen's
// refresh rate.
