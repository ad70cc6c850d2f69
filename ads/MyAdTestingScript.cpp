/*
 * Each enable starts a routine that reads the ad-removal setting only after its first wait, then
 * deactivates the object it sits on.
 */
#include "ads/MyAdTestingScript.h"

#include "gamecontrol/PrefKeys.h"

#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"

namespace game {

void MyAdTestingScript::OnEnable() { StartRoutine(AdComing()); }

platform::Routine MyAdTestingScript::AdComing() {
  co_await platform::WaitSeconds(2);
  if (platform::PlayerPrefs::GetString(keys::kRemoveAds, "false") != "True") co_await platform::WaitSeconds(2);
  gameObject().SetActive(false);
}

}  // namespace game
