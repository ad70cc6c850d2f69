/*
 * Builds the start scene in code: camera, ad and connectivity objects, a splash that loads the
 * menu, and a consent panel on a canvas of its own. Stored consent decides whether the splash
 * object starts active; without it, the accept button activates the splash later. The splash has
 * to be created before the panel, because the accept handler keeps a reference to it.
 */
#include "frontend/FrontendFixtureScenes.h"

#include "ads/AdServices.h"
#include "common/PrefKeys.h"
#include "common/SharedPref.h"
#include "frontend/FixtureLook.h"
#include "frontend/SceneTarget.h"
#include "frontend/ToolKit_Privacy_Policy.h"
#include "frontend/ToolKit_Splash.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;
namespace look = fixture_look;

namespace {

GameObject& AddSplash(GameObject& canvas) {
  Text& title = UI::CreateText(canvas, "SplashTitle", UI::kCenter, {900, 120}, {0, 110}, "Nightsitter", 72);
  title.raycastTarget = false;
  UI::CreateText(canvas, "SplashTagline", UI::kCenter, {900, 50}, {0, 20}, "Keep the baby safe until morning.", 28)
      .raycastTarget = false;
  // The loader and its bar sit on this object, while the title and tagline hang directly on the
  // canvas. Deactivating the splash until consent therefore stops the loading but leaves the two
  // texts in place.
  GameObject& splash = UI::CreateElement(canvas, "Splash", UI::kBottom, {760, 80}, {0, 120}).gameObject();
  auto& loader = splash.AddComponent<ToolKit_Splash>();
  loader.splash_SceneName = kMainMenuScene;
  loader.waitTime = 3.0f;
  loader.progressBar = look::Bar(splash, "SplashBar", {}, 600);
  return splash;
}

void AddConsent(Scene& scene, GameObject& splash) {
  GameObject& canvas = UI::CreateCanvas(scene, "ConsentCanvas", 10);
  GameObject& panel = look::Panel(canvas, "PrivacyPolicyPanel", UI::kCenter, {760, 440}, {}, true);
  UI::CreateText(panel, "PrivacyTitle", UI::kTop, {680, 60}, {0, -28}, "Before the night begins", 38);
  UI::CreateText(panel, "PrivacyText", UI::kTop, {680, 180}, {0, -104},
                 "Nightsitter keeps your settings and progress on this device and shows ads. "
                 "Accept the privacy policy to play; declining closes the game.",
                 26);
  auto& policy = panel.AddComponent<ToolKit_Privacy_Policy>();
  Ref<ToolKit_Privacy_Policy> policyRef(policy);
  Button& accept = look::Primary(panel, "AcceptButton", UI::kBottom, {300, look::kButtonHeight}, {170, 36}, "Accept");
  accept.onClick.Add(policyRef, &ToolKit_Privacy_Policy::ToolKit_Splash_Privay_Policy_Accept_Btn);
  accept.onClick.Add(StoreConsent);
  // The handler outlives this call, so it captures a Ref and looks the object up at press time; if
  // the splash is gone, the press does nothing here.
  Ref<GameObject> splashRef(splash);
  accept.onClick.Add([splashRef] {
    if (GameObject* s = splashRef.Get()) s->SetActive(true);
  });
  look::Secondary(panel, "DeclineButton", UI::kBottom, {300, look::kButtonHeight}, {-170, 36}, "Decline")
      .onClick.Add(policyRef, &ToolKit_Privacy_Policy::ToolKit_Splash_Privay_Policy_Decline_Btn);
}

}  // namespace

void StoreConsent() {
  PlayerPrefs::SetInt(keys::kPrivacyPolicy, 1);
  PlayerPrefs::SetInt(keys::kConcent, 1);
  // Stored as text, not as a number: LoadingScript::Start compares this key with the string "true"
  // and shows its privacy object for any other value.
  PlayerPrefs::SetString(SharedPref::isGameStart, "true");
}

void BuildFrontendStartFixture(Scene& scene) {
  look::AddCamera(scene);
  BuildAdServices(scene);
  BuildInternetChecker(scene);
  GameObject& canvas = UI::CreateCanvas(scene, "SplashCanvas");
  GameObject& splash = AddSplash(canvas);
  // The bar runs only for a player who has consented.
  splash.SetActive(ToolKit_Privacy_Policy::Accepted());
  AddConsent(scene, splash);
}

void BuildFrontendGameplayStandIn(Scene& scene) { look::AddCamera(scene); }

}  // namespace game
