/*
 * Sends the baby away when the player enters the volume and brings it to the piano when that is
 * played. The two halves are linked by the vanish flag kept on the Night: entering sets it, and
 * the piano does nothing until it is set.
 */
#include "care/BabyDisappear.h"

#include "care/BabyBehaviour.h"
#include "care/CareReport.h"
#include "common/SceneRefs.h"
#include "night/Night.h"
#include "platform/core/Log.h"
#include "platform/physics/SphereCollider.h"

namespace game {

using namespace platform;

namespace {
// Empties the player's hand only if it holds the baby; another carried item stays there.
void DropCarriedBaby(Night& night) {
  GameObject* held = night.Carried();
  if (!held || !held->GetComponent<BabyBehaviour>()) return;
  night.DropCarried();
  Debug::Log("removed");
}
}  // namespace

void BabyDisappear::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  Night* night = Night::Current();
  if (!night) return;
  // A negative authored start counts as past the end too: the list starts again.
  if (CurrentPos < 0 || CurrentPos >= int(BabyPos.size())) CurrentPos = 0;
  DropCarriedBaby(*night);
  // Still needed after the reset above: with an empty list, position 0 is out of range too.
  if (CurrentPos < int(BabyPos.size()) && BabyPos[CurrentPos])
    night->BabyVanish(*BabyPos[CurrentPos]);
  else
    Debug::LogWarning("vanish volume " + name() + " has no place " + std::to_string(CurrentPos) + " to send the baby to");
  // Moves on even when the entry was empty, so one missing place does not block those after it.
  ++CurrentPos;
  night->SetBabyVanishesRegularly(true);
}

void BabyDisappear::onpianoPlay() {
  Night* night = Night::Current();
  if (!night || !night->BabyVanishesRegularly()) return;
  if (SphereCollider* volume = GetComponent<SphereCollider>()) volume->SetEnabled(false);
  if (Transform* piano = Piano.Get())
    night->BabyVanish(*piano);
  else
    ReportMissing(*this, "Piano");
  ReportTask(TaskState::music);
  night->Piano();
  gameObject().SetActive(false);
  night->SetBabyVanishesRegularly(false);
}

}  // namespace game
