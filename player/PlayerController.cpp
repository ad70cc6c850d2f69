/*
 * Moves the player, turns its view and carries out hiding, broken legs and being caught. Update
 * handles the view and leaving a hiding place first, then walking, falling, crouching and
 * dropping; locked stops all of these, lockedMovement only the second group. The crouch flag,
 * capsule height and camera height belong together: Controll eases the heights towards the flag,
 * while hiding, a leg break and being seized set them at once.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <random>

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "night/Night.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Image.h"
#include "player/KeyBindingStore.h"

namespace game {

using namespace platform;

namespace {
void SetIcon(const Ref<Image>& icon, bool shown) {
  if (Image* image = icon.Get()) image->SetEnabled(shown);
}

// The fixed seed makes the footstep picks follow the same sequence in every run.
std::mt19937& FootstepRandom() {
  static std::mt19937 random(20261223u);
  return random;
}
}  // namespace

void PlayerController::Awake() {
  AS = GetComponent<AudioSource>();
  characterController = GetComponent<CharacterController>();
  clampX = 0;
  moveSpeed = walkSpeed;
  invertLook = PlayerPrefs::GetInt(keys::kInvertLook) == 1;
  crouchHold = PlayerPrefs::GetInt(keys::kCrouchHold) == 1;
  LoadKeyBindings();
  SetIcon(imageStand, true);
  SetIcon(imageCrouch, false);
  SetIcon(imageExitHidePlace, false);
  if (!characterController) ReportMissing(*this, "characterController");
}

void PlayerController::Update() {
  CharacterController* mover = characterController.Get();
  // Set before the locked check, so it stays current while the player cannot act. It is false
  // without a character controller.
  canBeCatchen = mover && mover->isGrounded();
  if (locked) return;
  CameraRotation();
  // Must come before the lockedMovement check: hiding sets that flag, and the button could
  // otherwise never end it.
  HidePlaceExit();
  if (lockedMovement) return;
  Movement();
  Controll();
}

void PlayerController::CameraRotation() {
  // A sensitivity of 50 and a frame of 0.02 s give 2 degrees per unit of mouse axis. Inverting
  // changes the sign of the pitch only.
  float turn = 2.0f * mouseSensetivity * Time::deltaTime();
  float yawStep = Input::GetAxis("Mouse X") * turn;
  float pitchStep = Input::GetAxis("Mouse Y") * (invertLook ? -turn : turn);
  // The totals are kept apart from the transforms, because Euler angles read back can wrap and
  // could not be compared with the limits.
  clampX += pitchStep;
  clampY += yawStep;
  // Past straight up or down the view would turn over, whatever a place allows.
  float lowest = std::max(clampXaxis.min, -90.0f);
  float highest = std::min(clampXaxis.max, 90.0f);
  // Accumulated pitch counts up as positive, Euler X counts down as positive: the bound is set
  // on the camera with the other sign.
  if (clampX > highest) {
    // With a limit of 90, a total of 88 and a step of 5 make 93: the total returns to 90, the
    // camera is set to -90, and the step is zeroed so that Rotate below adds nothing.
    clampX = highest;
    ClampXAxis(-highest);
    pitchStep = 0;
  } else if (clampX < lowest) {
    clampX = lowest;
    ClampXAxis(-lowest);
    pitchStep = 0;
  }
  // Yaw needs no change of sign. Outside a hiding place clampY runs on without limit, and
  // HidePlace sets it afresh on entry.
  if (clampByY) {
    if (clampY > clampYaxis.max) {
      clampY = clampYaxis.max;
      ClampYAxis(clampYaxis.max);
      yawStep = 0;
    } else if (clampY < clampYaxis.min) {
      clampY = clampYaxis.min;
      ClampYAxis(clampYaxis.min);
      yawStep = 0;
    }
  }
  // Pitch turns the camera and yaw the whole body, so the walking directions follow the yaw and
  // stay level.
  if (Transform* camera = cameraTransform.Get()) camera->Rotate(Vector3(-pitchStep, 0, 0));
  transform().Rotate(Vector3(0, yawStep, 0));
}

void PlayerController::ClampXAxis(float value) {
  Transform* camera = cameraTransform.Get();
  if (!camera) return;
  Vector3 euler = camera->eulerAngles();
  camera->SetEulerAngles({value, euler.y, euler.z});
}

void PlayerController::ClampYAxis(float value) {
  Vector3 euler = transform().eulerAngles();
  transform().SetEulerAngles({euler.x, value, euler.z});
}

// The total and the camera are reset together; with only one of them at zero the pitch limits
// would act at the wrong angle.
void PlayerController::LevelView() {
  clampX = 0;
  if (Transform* camera = cameraTransform.Get()) camera->SetLocalRotation(Quaternion::identity());
  // Hit clips hold their last pose on the eye they move; the idle sway moves it but never turns it.
  if (Animation* animation = cameraAnimation.Get()) animation->transform().SetLocalRotation(Quaternion::identity());
}

void PlayerController::HidePlaceExit() {
  if (HidePlace* place = hidePlace.Get(); place && Input::GetButtonDown("Unhide")) place->ExitHidePlace();
}

void PlayerController::Movement() {
  CharacterController* mover = characterController.Get();
  if (!mover) return;
  Transform& body = transform();
  Vector3 velocity = body.forward() * (Input::GetAxis("Vertical") * moveSpeed) +
                     body.right() * (Input::GetAxis("Horizontal") * moveSpeed);
  mover->SimpleMove(velocity);
  Animation* animation = cameraAnimation.Get();
  // The whole length of the velocity is tested, so falling counts as moving too.
  if (mover->velocity().magnitude() > 0.5f) {
    playerMoving = true;
    if (animation) {
      animation->Play(cameraMoveAnimName);
      // The clip keeps pace with the walk: a speed of 4 plays it at its normal rate, 2 at half.
      if (animation->GetClip(cameraMoveAnimName)) (*animation)[cameraMoveAnimName].speed = moveSpeed * 0.25f;
    }
  } else {
    playerMoving = false;
    if (animation) animation->Play(cameraIdleAnimName);
  }
}

void PlayerController::Controll() {
  CharacterController* mover = characterController.Get();
  if (!mover) return;
  bool grounded = mover->isGrounded();
  // The fall speed has to be noted in the air, since landing ends it. The flag carries it to the
  // first grounded frame, where the legs break.
  if (!grounded && mover->velocity().y <= -7.0f && !legBreak) {
    legBreak = true;
  } else if (grounded && legBreak) {
    legBreak = false;
    PlayerLegsBreak();
  }

  // A frame of 0.02 s and a lerpSpeed of 5 close a tenth of the remaining gap. The clamp keeps a
  // long frame from overshooting the target.
  float t = Mathf::Clamp01(Time::deltaTime() * lerpSpeed);
  float target = crouch ? crouchHeight : normalHeight;
  // Going from 2 towards 1 with t at 0.1 gives a height of 1.9 and a centre of -0.05, so the
  // bottom stays at -1.
  mover->height += (target - mover->height) * t;
  // Keeps the capsule's bottom where it is at full height.
  mover->center = Vector3(0, -(normalHeight - mover->height) / 2.0f, 0);
  if (Transform* camera = cameraTransform.Get()) {
    Vector3 p = camera->localPosition();
    Vector3 goal(p.x, crouch ? cameraCrouchOffset : cameraNormalOffset, p.z);
    camera->SetLocalPosition(Vector3::Lerp(p, goal, t));
  }

  CrouchInput(grounded);
  if (Input::GetButtonDown("Drop")) {
    if (Night* night = gameControll.Get()) night->DropCarried();
  }
}

void PlayerController::CrouchInput(bool grounded) {
  // In toggle mode each press on the floor flips the state, and a press in the air is lost.
  if (!crouchHold) {
    if (grounded && Input::GetButtonDown("Crouch")) SetCrouch();
    return;
  }
  // Crouching starts on the floor only; letting go stands up as soon as there is room.
  bool held = Input::GetButton("Crouch");
  // SetCrouch may refuse to stand up under a low ceiling. The flag then still differs from the
  // key, so the next frame tries again.
  if (held != crouch && (grounded || !held)) SetCrouch();
}

// Changes the flag, speed and icons; the heights follow in Controll. Standing up needs more than
// normalHeight of clearance, otherwise nothing changes.
void PlayerController::SetCrouch() {
  if (!crouch) {
    crouch = true;
    moveSpeed = crouchSpeed;
    SetIcon(imageStand, false);
    SetIcon(imageCrouch, true);
  } else if (CheckDistance() > normalHeight) {
    crouch = false;
    moveSpeed = walkSpeed;
    SetIcon(imageStand, true);
    SetIcon(imageCrouch, false);
  }
}

float PlayerController::CheckDistance() {
  CharacterController* mover = characterController.Get();
  if (!mover) return 3.0f;
  // Sweeps a sphere of the capsule's own radius up from its bottom, so an obstacle beside the
  // centre line counts as well.
  Vector3 base = transform().position() + mover->center - Vector3(0, mover->height / 2.0f, 0);
  RaycastHit hit;
  if (Physics::SphereCast(base, mover->radius, transform().up(), hit, 10.0f, obstacleLayers)) return hit.distance;
  // Open space counts as 3, so normalHeight must stay below that or the player could not stand up
  // again.
  return 3.0f;
}

void PlayerController::PlayerLegsBreak() {
  Night* night = gameControll.Get();
  if (night) night->ScreenBlood(BloodStep::Pulse);
  // Controll does not run while this is set, so the crouched heights below are set outright
  // instead of eased.
  lockedMovement = true;
  crouch = true;
  moveSpeed = crouchSpeed;
  SetIcon(imageStand, false);
  SetIcon(imageCrouch, true);
  if (CharacterController* mover = characterController.Get()) mover->height = crouchHeight;
  if (Transform* camera = cameraTransform.Get()) camera->SetLocalPosition({0, cameraCrouchOffset, 0});
  if (AudioSource* source = AS.Get(); source && legBreakSound) source->PlayOneShot(legBreakSound);
  // The lambda captures nothing: parameters are copied into the coroutine's frame, while captures
  // would be gone after the first wait. The reference is tested again because the player may be
  // destroyed meanwhile. Only movement comes back; the player stays crouched.
  StartRoutine([](Ref<PlayerController> self, float wait) -> Routine {
    co_await WaitSeconds(wait);
    if (!self) co_return;
    self->lockedMovement = false;
    if (Night* night = self->gameControll.Get()) night->ScreenBlood(BloodStep::Fade);
  }(Ref<PlayerController>(this), legsFixTime));
}

void PlayerController::FootStepPlay() {
  if (footSteps.size() < 2) {
    static bool warned = false;
    if (!warned) Debug::LogWarning("the player needs at least two footstep clips; the first is never played");
    warned = true;
    return;
  }
  // Four clips give picks of 1, 2 or 3. A single clip would make the range 1 to 0, which the
  // distribution does not allow, hence the check above.
  std::uniform_int_distribution<size_t> pick(1, footSteps.size() - 1);
  AudioSource* source = AS.Get();
  if (!source) return;
  // Faster steps are louder: a speed of 3 plays at half volume.
  source->volume = moveSpeed / 6.0f;
  source->PlayOneShot(footSteps[pick(FootstepRandom())]);
}

// A state of 1 hides the player; any other value releases it.
void PlayerController::Hide(int state) {
  CharacterController* mover = characterController.Get();
  Transform* camera = cameraTransform.Get();
  if (state == 1) {
    // Left running, that routine would clear lockedMovement and let the player walk while hidden.
    StopAllRoutines();  // cancels a pending leg recovery
    SetIcon(imageExitHidePlace, true);
    lockedMovement = true;
    crouch = true;
    if (mover) mover->height = crouchHeight;
    if (camera) camera->SetLocalPosition({0, cameraCrouchOffset, 0});
    return;
  }
  // Stands up at once without asking CheckDistance, so the spot where the player comes out must
  // have room for its full height.
  SetIcon(imageExitHidePlace, false);
  lockedMovement = false;
  crouch = false;
  moveSpeed = walkSpeed;
  if (mover) mover->height = normalHeight;
  if (camera) camera->SetLocalPosition({0, cameraNormalOffset, 0});
  SetIcon(imageStand, true);
  SetIcon(imageCrouch, false);
}

void PlayerController::CatchPlayer(CatchStep step, const std::string& camHitName) {
  Night* controller = gameControll.Get();
  auto dropCarried = [&] {
    if (controller) controller->DropCarried();
  };
  auto standUp = [&] {
    crouch = false;
    moveSpeed = walkSpeed;
    SetIcon(imageStand, true);
    SetIcon(imageCrouch, false);
  };
  Animation* animation = cameraAnimation.Get();
  // No step clears locked, so once it is set Update stops before the view and walking.
  switch (step) {
    case CatchStep::Seized:
      if (controller) controller->PlayerCaught();
      StopAllRoutines();
      dropCarried();
      locked = true;
      // Controll is stopped by locked, so the standing heights are set here directly.
      if (CharacterController* mover = characterController.Get()) mover->height = normalHeight;
      if (Transform* camera = cameraTransform.Get()) camera->SetLocalPosition({0, cameraNormalOffset, 0});
      standUp();
      break;
    case CatchStep::StruckInTheOpen:
      if (animation) animation->Play(cameraHitAnimName);
      if (controller) controller->ScreenFade(FadeStep::DeathInTheOpen);
      break;
    case CatchStep::StruckInABed:
      // Joins the catch and the blow in one step. The caller names the camera animation, and the
      // capsule and camera heights stay as they are.
      if (controller) controller->PlayerCaught();
      if (animation) animation->Play(camHitName);
      dropCarried();
      locked = true;
      standUp();
      if (controller) controller->ScreenFade(FadeStep::DeathInABed);
      break;
    case CatchStep::BloodFades:
      if (controller) controller->ScreenBlood(BloodStep::Fade);
      break;
  }
}

}  // namespace game
