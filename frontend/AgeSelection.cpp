/*
 * Loads the stored age into the slider at start and keeps the label in step with it; the
 * preference changes only when selectAge runs.
 */
#include "frontend/AgeSelection.h"

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "platform/core/Prefs.h"
#include "toolkit/Numbers.h"

namespace game {

using namespace platform;

void AgeSelection::Start() {
  value = PlayerPrefs::GetFloat(keys::kAge, 0.0f);
  if (Slider* s = slider.Get()) s->SetValue(value);
  else ReportMissing(*this, "slider");
  ShowAge(value);
}

void AgeSelection::Update() {
  // Only the label follows the slider here; value keeps the age read at start.
  if (Slider* s = slider.Get()) ShowAge(s->value());
}

void AgeSelection::selectAge() {
  if (Slider* s = slider.Get()) PlayerPrefs::SetFloat(keys::kAge, s->value());
  else ReportMissing(*this, "slider");
}

void AgeSelection::ShowAge(float age) {
  if (Text* label = Age.Get()) label->text = toolkit::GeneralNumber(age);
  else ReportMissing(*this, "Age");
}

}  // namespace game
