/*
 * Runs the callable at once and logs the message of an escaping std::exception.
 */
#include "ads/AdGuard.h"

#include <exception>

#include "platform/core/Log.h"

namespace game {

void AdGuard(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    platform::Debug::LogError(e.what());
  }
}

}  // namespace game
