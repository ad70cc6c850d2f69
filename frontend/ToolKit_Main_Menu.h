#pragma once
// The template's main-menu navigator: settings, exit confirmation, the link buttons, and the
// chain main -> mode -> weather -> environment -> difficulty -> garage, each forward step storing
// the pressed button's id under its own key ("Mode", "Weather", "Enviorment", "Difficulity").
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

class ToolKit_Main_Menu : public platform::Component {
 public:
  using ScreenRef = platform::Ref<platform::GameObject>;
  // Scene values (the addresses are settings of the build).
  std::string toolKit_Main_Menu_Privacy_Policy_URL, toolKit_Main_Menu_More_Games_URL,
      toolKit_Main_Menu_Rate_Us_URL;
  ScreenRef toolKit_Main_Menu_Main_Menu_Screen, toolKit_Main_Menu_Settings_Menu_Screen,
      toolKit_Main_Menu_Exit_Menu_Screen, toolKit_Main_Menu_Mode_Menu_Screen,
      toolKit_Main_Menu_Weather_Menu_Screen, toolKit_Main_Menu_Enviorment_Menu_Screen,
      toolKit_Main_Menu_Difficulity_Menu_Screen, toolKit_Main_Menu_Garge_Menu_Screen;

  void ToolKit_Main_Menu_Settings_Btn();
  void ToolKit_Main_Menu_Settings_Back_Btn();
  void ToolKit_Main_Menu_Exit_Btn();
  void ToolKit_Main_Menu_Exit_Back_Btn();
  void ToolKit_Main_Menu_Exit_Yes_Btn();
  void ToolKit_Main_Menu_Rate_Us_Btn();
  void ToolKit_Main_Menu_More_Games_Btn();
  void ToolKit_Main_Menu_Privacy_Policy_Btn();
  void ToolKit_Main_Menu_Play_Btn();
  void ToolKit_Main_Menu_Mode_Back_Btn();
  void ToolKit_Main_Menu_Mode_Btn(int id);
  void ToolKit_Main_Menu_Weather_Back_Btn();
  void ToolKit_Main_Menu_Weather_Btn(int id);
  void ToolKit_Main_Menu_Enviorment_Back_Btn();
  void ToolKit_Main_Menu_Enviorment_Btn(int id);
  void ToolKit_Main_Menu_Difficulity_Back_Btn();
  void ToolKit_Main_Menu_Difficulity_Btn(int id);

 private:
  void Show(const ScreenRef& screen, const char* field, bool shown);
};

}  // namespace game
