#include "ads/InGameAds.h"

#include "ads/Duskling_AdManager.h"
#include "night/Night.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace game {

namespace {
constexpr float kShownSeconds = 10;
}

void InGameAds::Start() { fixedtime = adTime; }

bool InGameAds::Paused() const {
  // Without a controller in the scene there is no level to complete.
  Night* night = Night::Current();
  return night && night->Completed();
}

void InGameAds::Update() {
  if (Duskling_AdManager::AdsRemoved()) {
    // Bought mid-countdown: the announcement goes at once.
    if (imageon) Restart();
    return;
  }
  if (Paused()) return;
  adTime -= platform::Time::deltaTime();
  if (adTime > kShownSeconds) return;
  if (!imageon) {
    adTimerImage->SetActive(true);
    imageon = true;
    FillerStarted = true;
  } else if (!FillerStarted) {
    return;
  }
  filler->SetFillAmount(adTime / kShownSeconds);
  if (filler->fillAmount() == 0) Restart();
}

void InGameAds::Restart() {
  adTime = fixedtime;
  adTimerImage->SetActive(false);
  filler->SetFillAmount(1);
  imageon = false;
  FillerStarted = false;
}

}  // namespace game
