#pragma once
// Scene building blocks for advertising and analytics.
//
//   BuildAdServices(scene) creates the object that carries the façade, the ad integration with
//   its ids, and analytics, wired together; it moves itself to the persistent set on waking, so
//   the start scene builds it once and every later scene reaches it through
//   Duskling_AdManager::Instance.
#include "platform/core/Object.h"

namespace platform {
class Scene;
}

namespace game {

class Duskling_AdManager;
class Duskling_VerrowAdManager;
class Duskling_Ids;
class Duskling_Analytics;
class Duskling_InternetChecker;

struct AdServices {
  platform::Ref<Duskling_AdManager> manager;
  platform::Ref<Duskling_VerrowAdManager> integration;
  platform::Ref<Duskling_Ids> ids;
  platform::Ref<Duskling_Analytics> analytics;
};

AdServices BuildAdServices(platform::Scene& scene);

// The gate and its no-connection panel, hidden until the gate finds the device offline.
platform::Ref<Duskling_InternetChecker> BuildInternetChecker(platform::Scene& scene);

}  // namespace game
