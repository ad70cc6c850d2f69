/*
 * Waits in a routine started on each enable, reading the ads-removed state once after 2 s, then
 * deactivates its object.
 */
#include "ads/MyAdTestingScript.h"

#include "ads/Duskling_AdManager.h"
#include "platform/core/GameObject.h"

namespace game {

void MyAdTestingScript::OnEnable() { StartRoutine(AdComing()); }

platform::Routine MyAdTestingScript::AdComing() {
  co_await platform::WaitSeconds(2);
  if (!Duskling_AdManager::AdsRemoved()) co_await platform::WaitSeconds(2);
  gameObject().SetActive(false);
}

}  // namespace game
