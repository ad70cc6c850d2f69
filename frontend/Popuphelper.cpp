/*
 * Hides the offer's object once everything is unlocked, and otherwise toggles it through the
 * animator.
 */
#include "frontend/Popuphelper.h"

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"

namespace game {

using namespace platform;

void Popuphelper::Start() {
  if (PlayerPrefs::GetInt(keys::kUnlockEverything) == 1) gameObject().SetActive(false);
}

void Popuphelper::close() {
  // Flips even when anim is missing.
  show = !show;
  if (Animator* a = anim.Get()) a->SetBool("pop", show);
  else ReportMissing(*this, "anim");
}

}  // namespace game
