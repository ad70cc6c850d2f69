/*
 * Runs ad code inside a catch for std::exception; WithFacade first looks up the shared façade and
 * returns silently when there is none.
 */
#include "ads/AdGuard.h"

#include <exception>

#include "ads/Duskling_AdManager.h"
#include "platform/core/Log.h"

namespace game {

void AdGuard(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    platform::Debug::LogError(e.what());
  }
}

void WithFacade(const std::function<void(Duskling_AdManager&)>& body) {
  Duskling_AdManager* facade = Duskling_AdManager::Instance.Get();
  if (!facade) return;
  AdGuard([&] { body(*facade); });
}

}  // namespace game
