#pragma once
// Authored references that a scene may leave empty. Optional ones are skipped silently; a
// required one that is missing is a scene error, logged once per component and field.
#include "platform/core/GameObject.h"

namespace game {

// Shows or hides `object` when it is set.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown);

// Logs "<field> of <object name> is not set" the first time for this component and field.
void ReportMissing(const platform::Component& owner, const char* field);

// Shows or hides a required object, reporting it when missing; returns whether it was set.
bool SetRequiredShown(const platform::Component& owner, const platform::Ref<platform::GameObject>& object,
                      const char* field, bool shown);

}  // namespace game
