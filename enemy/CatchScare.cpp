/*
 * Times the flashes from the frame a catch begins and writes them to the image's alpha, in
 * unscaled time so that a changed time scale does not stretch them.
 */
#include "enemy/CatchScare.h"

#include <cmath>

#include "enemy/Enemy.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace game {

using namespace platform;

bool CatchScare::CatchBegan() {
  bool catching = false;
  for (const Ref<Enemy>& ref : enemies)
    if (const Enemy* e = ref.Get()) {
      CatchState s = e->catchPlayerState;
      catching = catching || (s != CatchState::none && s != CatchState::foundHidden);
    }
  // True only on the change, for all enemies together: another one joining does not restart the
  // flashes.
  bool began = catching && !catching_;
  catching_ = catching;
  return began;
}

void CatchScare::Update() {
  if (CatchBegan()) sinceCatch_ = 0;
  else if (sinceCatch_ >= 0) sinceCatch_ += Time::unscaledDeltaTime();
  Image* image = flash.Get();
  if (!image) return;
  bool lit = false;
  if (sinceCatch_ >= 0 && PlayerPrefs::GetInt("ReducedFlashing") != 1) {
    int index = int(std::floor(sinceCatch_ / kPeriod));
    // At 0.40 s index is 1 and 0.057 s of it has passed: lit. At 0.50 s it is 0.157 s: dark.
    lit = index < kFlashes && sinceCatch_ - float(index) * kPeriod < kOn;
  }
  image->color.a = lit ? flashAlpha : 0.0f;
}

}  // namespace game
