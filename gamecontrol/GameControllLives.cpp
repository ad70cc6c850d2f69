// Lives, death and respawn: the screen sequence after a catch and the respawn at the spawn point.
#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "gamecontrol/GameControll.h"
#include "platform/animation/Animation.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

void GameControll::ScreenFade(FadeStep step) {
  Animation* fade = fadeScreen.Get();
  switch (step) {
    case FadeStep::FadeOut:
      if (fade) fade->Play(fadeOutAnimName);
      break;
    case FadeStep::FadeIn:
      if (fade) fade->Play(fadeInAnimName);
      break;
    case FadeStep::DeathInTheOpen: StartRoutine(WaitKillAnim(3)); break;
    case FadeStep::DeathInABed: StartRoutine(WaitKillAnim(4)); break;
  }
}

void GameControll::PlayerCaught() {
  if (nightState_ == NightState::Playing || nightState_ == NightState::Winning) nightState_ = NightState::Caught;
}

void GameControll::ScreenBlood(BloodStep step) {
  if (Animation* blood = bloodScreen.Get())
    blood->Play(step == BloodStep::Pulse ? bloodPulsingAnimName : bloodFadeAnimName);
}

// First link of the death chain: wait, fade, then WaitFadeAnim decides between respawn and game
// over. With a 3 second delay and a 1 second clip, the respawn comes 3 + 1 + 3 = 7 seconds after
// the call.
Routine GameControll::WaitKillAnim(float delay) {
  co_await WaitSeconds(delay);
  if (Animation* fade = fadeScreen.Get()) fade->Play(fadeInAnimName);
  StartRoutine(WaitFadeAnim(fadeInAnimName));
}

// The name is taken by value so that the routine keeps its own copy across the wait. If the
// animation or clip is missing, the length stays 0 and the decision is not held back for the fade.
Routine GameControll::WaitFadeAnim(std::string clipName) {
  float length = 0;
  if (Animation* fade = fadeScreen.Get())
    if (const AnimationClip* clip = fade->GetClip(clipName)) length = clip->length();
  co_await WaitSeconds(length);
  // A count of 1 is the last life: 3 drops to 2 and 2 to 1, both with a respawn, while a catch at
  // 1 or less ends the game without lowering the count.
  if (lifeCount >= 2) {
    --lifeCount;
    if (Animation* screen = lifesCountScreen.Get()) {
      screen->gameObject().SetActive(true);
      screen->Play("LifesCount");
      // The number is written to the Text on the first child of the lives screen, so that child
      // must stay first.
      if (Transform* first = screen->transform().GetChild(0))
        if (Text* count = first->GetComponent<Text>()) count->text = std::to_string(lifeCount);
    } else {
      ReportMissing(*this, "lifesCountScreen");
    }
    StartRoutine(WaitRestart());
  } else {
    GameOver();
  }
}

// Also started by LevelSetUp, so a level opens with the same respawn that follows a death.
Routine GameControll::WaitRestart() {
  co_await WaitSeconds(3);
  Respawn();
}

void GameControll::Respawn() {
  PlayerController* p = player.Get();
  if (!p) {
    ReportMissing(*this, "player");
    return;
  }
  if (Transform* spawn = playerSpawnPoint.Get()) p->transform().SetPositionAndRotation(spawn->position(), spawn->rotation());
  // Caught in a bed or a chest, the player comes back out of it: left "hidden", the enemy could
  // never see the player again.
  if (p->hidePlace) {
    p->hidePlace = nullptr;
    p->clampByY = false;
    p->clampXaxis = {-90, 90};
    p->Hide(0);
  }
  p->locked = false;
  p->lockedMovement = false;
  p->LevelView();
  if (Animation* cameraAnimation = p->cameraAnimation.Get()) cameraAnimation->Play(p->cameraIdleAnimName);
  if (nightState_ == NightState::Caught) nightState_ = winDue_ ? NightState::Winning : NightState::Playing;
  ScreenFade(FadeStep::FadeOut);
  onRespawn.Invoke();
}

void GameControll::GameOver() {
  nightState_ = NightState::Lost;
  // The saved game ended here: continuing it would undo the loss.
  PlayerPrefs::SetInt(keys::kHasSaveGame, 0);
  PlaySound0();
  SetRequiredShown(*this, gameOverPanel, "gameOverPanel", true);
  // The short-break pop-up would stand over the game-over panel's buttons.
  SetShown(AdPopup, false);
  if (adTest) {
    StartRoutine(Applovin_Show_Intertial_Wait());
    ShowMrecAndMenuBanner();
  }
}

}  // namespace game
