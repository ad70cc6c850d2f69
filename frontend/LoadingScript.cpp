/*
 * Starts a scene load only for a stored consent, then holds the switch-over while a timed bar
 * fills. Start chooses between the load and the privacy object once, so consent given later does
 * not start the load from here.
 */
#include "frontend/LoadingScript.h"

#include "common/SceneRefs.h"
#include "common/SharedPref.h"
#include "frontend/SceneTarget.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "toolkit/Numbers.h"

namespace game {

using namespace platform;

void LoadingScript::Awake() {
  Application::SetTargetFrameRate(60);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void LoadingScript::Start() {
  if (PlayerPrefs::GetString(SharedPref::isGameStart, "false") == "true") {
    Debug::LogError("Load");
    StartRoutine(LoadRoutine());
  } else {
    SetShown(privacypolicy, true);
  }
}

Routine LoadingScript::LoadRoutine() {
  co_await NextFrame();
  Debug::LogError("Load");
  std::shared_ptr<AsyncOperation> load = Scenes::Manager().LoadSceneAsync(SceneOrMainMenu(*this, sceneName));
  if (!load) co_return;
  load->allowSceneActivation = false;
  Debug::Log("Pro :" + toolkit::GeneralNumber(load->progress()));
  while (!load->isDone()) {
    Debug::LogError("Load");
    Image* bar = FillBar.Get();
    if (!bar) ReportMissing(*this, "FillBar");
    if (bar && load->progress() <= 0.9f) bar->SetFillAmount(bar->fillAmount() + Time::deltaTime() * 0.3f);
    // Needs both a built scene and a full bar. At 60 frames per second the bar gains 0.005 a frame
    // and reaches 0.99 from empty after 198 frames; stopping short of 1 avoids depending on exact
    // rounding.
    if (load->progress() >= 0.9f && (!bar || bar->fillAmount() >= 0.99f)) load->allowSceneActivation = true;
    co_await NextFrame();
  }
}

}  // namespace game
