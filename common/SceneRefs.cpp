/*
 * Switches scene objects that may be unset, and logs the required ones that are.
 */
#include "common/SceneRefs.h"

#include <set>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace game {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

void ReportMissing(const platform::Component& owner, const char* field) {
  // Shared by all callers for the whole run, so a check made every frame logs once; insert's
  // second is false when the pair is already there.
  static std::set<std::pair<uint64_t, std::string>> reported;
  if (!reported.insert({owner.GetInstanceID(), field}).second) return;
  platform::Debug::LogError(std::string(field) + " of " + owner.name() + " is not set");
}

bool SetRequiredShown(const platform::Component& owner, const platform::Ref<platform::GameObject>& object,
                      const char* field, bool shown) {
  platform::GameObject* o = object.Get();
  if (!o) {
    ReportMissing(owner, field);
    return false;
  }
  o->SetActive(shown);
  return true;
}

}  // namespace game
