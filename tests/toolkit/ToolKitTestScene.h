#pragma once
// Shared fixture of the toolkit tests: a scene with the standard toolkit object, plus whatever a
// test adds, and short ways to reach its parts.
#include <functional>
#include <string>

#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"
#include "toolkit/ToolKitRig.h"

namespace toolkit_test {

class ToolKitTest : public testing_support::EngineTest {
 protected:
  using Extra = std::function<void(platform::Scene&, game::toolkit::ToolKitRig&)>;

  // Loads a scene holding the toolkit object (`extra` adds to it while it is built) and runs
  // the frame in which its components start.
  platform::Scene& LoadKit(const std::string& name, const Extra& extra = {}) {
    platform::Scene& scene = LoadScene(name, [this, extra](platform::Scene& s) {
      game::toolkit::ToolKitRig kit = game::toolkit::AddToolKit(s);
      toolBox = kit.toolBox;
      db = kit.db;
      sound = kit.soundManager;
      share = kit.share;
      if (extra) extra(s, kit);
    });
    engine->Frame();
    return scene;
  }
  platform::Scene& LoadKit(const Extra& extra = {}) { return LoadKit("Kit", extra); }

  // Gives the sound manager two switch icons, so its status check runs.
  static void AddIcons(game::ToolKit_SoundManager& manager);

  static int Int(const std::string& key) { return platform::PlayerPrefs::GetInt(key); }
  static void SetInt(const std::string& key, int v) { platform::PlayerPrefs::SetInt(key, v); }

  platform::Ref<game::ToolKit_ToolBox> toolBox;
  platform::Ref<game::ToolKit_DB> db;
  platform::Ref<game::ToolKit_SoundManager> sound;
  platform::Ref<game::ToolKit_Share> share;
};

inline void ToolKitTest::AddIcons(game::ToolKit_SoundManager& manager) {
  auto sprite = [](const char* name) { return std::make_shared<platform::Sprite>(name, 4, 4); };
  platform::GameObject& icons = manager.gameObject().scene().CreateObject("Icons");
  manager.Sound_Manager_Sound_Image = icons.scene().CreateObject("SoundIcon", icons).AddComponent<platform::Image>();
  manager.Sound_Manager_Music_Image = icons.scene().CreateObject("MusicIcon", icons).AddComponent<platform::Image>();
  manager.Sound_Manager_Sound_On_Off_Btn_Image = {sprite("sound off"), sprite("sound on")};
  manager.Sound_Manager_Music_On_Off_Btn_Image = {sprite("music off"), sprite("music on")};
}

}  // namespace toolkit_test
