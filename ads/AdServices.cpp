/*
 * Builds two groups of objects in the given scene: the ad object, whose four components are added
 * first and then linked by references, and the connectivity gate with its panel. Both builders
 * return references to the components they made.
 */
#include "ads/AdServices.h"

#include "ads/Duskling_AdManager.h"
#include "ads/Duskling_Ids.h"
#include "ads/Duskling_InternetChecker.h"
#include "ads/Duskling_VerrowAdManager.h"
#include "analytics/Duskling_Analytics.h"
#include "platform/core/Scene.h"

namespace game {

AdServices BuildAdServices(platform::Scene& scene) {
  platform::GameObject& object = scene.CreateObject("Duskling_AdManager");
  auto& manager = object.AddComponent<Duskling_AdManager>();
  auto& ids = object.AddComponent<Duskling_Ids>();
  auto& analytics = object.AddComponent<Duskling_Analytics>();
  auto& integration = object.AddComponent<Duskling_VerrowAdManager>();
  manager.VerrowAdManager = integration;
  manager.VerrowAnalytics = analytics;
  manager.ApplovinBannerPositions = platform::sdk::AdPosition::BottomCenter;
  manager.ApplovinMRECPositions = platform::sdk::AdPosition::TopCenter;
  integration.Ids = ids;
  integration.AdManager = manager;
  integration.Analytics = analytics;
  // The handler looks the façade up through Instance when analytics reports that it is up, so
  // Instance must be set by then.
  analytics.onInitialized.Add([] { Duskling_AdManager::Instance->firebaseLoaded = true; });
  return {manager, integration, ids, analytics};
}

platform::Ref<Duskling_InternetChecker> BuildInternetChecker(platform::Scene& scene) {
  platform::GameObject& object = scene.CreateObject("InternetChecker");
  platform::GameObject& panel = scene.CreateObject("NoInternetPanel", object);
  platform::GameObject& retry = scene.CreateObject("RetryButton", panel);
  platform::GameObject& loading = scene.CreateObject("Loading", panel);
  loading.SetActive(false);
  // The button and the loading indicator are children of the panel and disappear with it. The
  // indicator is also switched off by itself, so showing the panel does not bring it up.
  panel.SetActive(false);
  auto& gate = object.AddComponent<Duskling_InternetChecker>();
  gate.popupPanel = panel;
  gate.retyButton = retry;
  gate.Loading = loading;
  return gate;
}

}  // namespace game
