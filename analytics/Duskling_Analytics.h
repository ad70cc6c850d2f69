#pragma once
// The game's gateway to analytics and push messaging, reached through
// Duskling_AdManager::Instance->VerrowAnalytics. It starts when the ad start-up asks (InIt):
// once the service says it can run, it switches collection on, names the user by this
// installation's id, listens for push messages and subscribes to its topic. Screen and level
// events are sent only after that; the few fixed-value events are sent at any time.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/sdk/SdkEvent.h"
#include "platform/sdk/Task.h"

namespace platform::sdk {
struct PushMessage;
}

namespace game {

class Duskling_Analytics : public platform::Component {
 public:
  std::string deviceId;
  bool isFirebaseInitialized = false;
  // Called once the service runs (the ad façade marks itself loaded here).
  platform::EventList onInitialized;

  void Awake() override;
  void OnDestroy() override;

  void InIt();
  void ResetAnalyticsData();
  platform::sdk::Task<std::string> DisplayAnalyticsInstanceId();
  void Subscribe();
  void Unsubscribe();
  void GetToken();
  void DeleteToken();
  void ToggleTokenOnInit();
  void Toggle_Token_On_Init() { ToggleTokenOnInit(); }
  void DebugLog(std::string_view text);
  // Logs how an asynchronous call ended; true when it completed.
  bool LogTaskCompletion(const platform::sdk::TaskBase& task, std::string_view operation);
  void OnMessageReceived(const platform::sdk::PushMessage& message);
  void OnTokenReceived(const std::string& token);

  // Sent at any time, each after its log line.
  void AnalyticsLogin();
  void AnalyticsProgress();
  void AnalyticsScore();
  void AnalyticsGroupJoin();
  void AnalyticsLevelUp();

  // Sent only once analytics has started; dropped before.
  void Splash_Screen_Event();
  void Main_Menu_Screen_Event();
  void Character_Selection_Screen_Event();
  void Loading_Screen_Event();
  void NoInternet_Screen_Event();
  void Gameplay_Screen_Event();
  void GameComplete_Screen_Event();
  void GameFailed_Screen_Event();
  void GamePaused_Screen_Event();
  void Shop_Screen_Event();
  void Setting_Screen_Event();
  void Exit_Screen_Event();
  void Garage_Screen_Event();
  void LevelSelection_Screen_Event();
  void Mode_Screen_Event();
  void Weather_Screen_Event();
  void Enviorment_Screen_Event();
  void Difficulity_Screen_Event();
  void LevelNumber_Event(int levelnumber);
  void Score_Event(int score);
  void Carrer_Modes_Event();
  void Cargo_Modes_Event();
  // "Level<index + 1>Start", also written to the debug log.
  void Modes_Start_Level_Event(int LevelNumber);
  // "Level<index + 1>End".
  void Modes_End_Level_Event(int LevelNumber);

 private:
  void InitializeFirebase();
  void Gated(std::string_view event);
  // LogTaskCompletion once `task` ends, while this component still exists.
  template <class T>
  void LogWhenDone(const platform::sdk::Task<T>& task, std::string operation);

  std::string topic = "TestTopic";
  platform::sdk::Connection messageHandler_;
  platform::sdk::Connection tokenHandler_;
};

}  // namespace game
