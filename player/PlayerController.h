#pragma once
// The first-person body: a capsule mover that walks, a camera child that looks around, crouching,
// a fall that breaks the legs, dropping the carried item, hiding, and the player's side of a catch.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "player/HidePlace.h"
#include "player/LookSensitivity.h"

namespace platform {
class Animation;
class AudioSource;
class CharacterController;
class Image;
}  // namespace platform

namespace game {

class Inventory;
class Night;

// The player's side of a catch, in the order the enemy calls it: seized (locked, the carried item
// dropped, stood up), then struck in the open, or struck in a bed (camHitName), then the blood
// overlay of the blow fades.
enum class CatchStep { Seized, StruckInTheOpen, StruckInABed, BloodFades };

class PlayerController : public platform::Component {
 public:
  platform::Ref<Night> gameControll;
  platform::Ref<Inventory> inventory;  // same object; the inventory fills it in at creation
  float walkSpeed = 0;
  float crouchSpeed = 0;
  bool locked = false;          // neither looks nor moves
  bool lockedMovement = false;  // looks, but does not move, crouch or drop
  bool canBeCatchen = false;    // the mover's grounded flag, copied every frame
  platform::Ref<platform::CharacterController> characterController;  // taken at creation
  float moveSpeed = 0;
  bool playerMoving = false;    // faster than 0.5 units per second
  float mouseSensetivity = kDefaultLookSensitivity;
  bool invertLook = false;      // moving the mouse or a drag up looks down
  bool crouchHold = false;      // crouched only while the crouch button is held; else it toggles
  platform::Ref<platform::Transform> cameraTransform;
  float clampX = 0;             // accumulated pitch, up positive
  float clampY = 0;             // accumulated yaw; set to the place's facing when hiding
  platform::Ref<platform::Animation> cameraAnimation;
  std::string cameraHitAnimName, cameraIdleAnimName, cameraMoveAnimName;
  float lerpSpeed = 10;
  float normalHeight = 0, crouchHeight = 0;
  float cameraNormalOffset = 0, cameraCrouchOffset = 0;
  unsigned obstacleLayers = ~0u;  // layer mask of what blocks standing up
  bool clampByY = false;
  FloatRange clampXaxis{-90, 90};
  FloatRange clampYaxis;
  float legsFixTime = 0;
  bool crouch = false;
  platform::Ref<platform::Image> imageStand, imageCrouch, imageExitHidePlace;
  platform::Ref<HidePlace> hidePlace;
  platform::Ref<platform::AudioSource> AS;  // taken at creation
  std::vector<platform::ClipRef> footSteps;
  platform::ClipRef legBreakSound;
  bool legBreak = false;

  void Awake() override;
  void Update() override;

  void Hide(int state);
  void CatchPlayer(CatchStep step, const std::string& camHitName);
  void SetCrouch();
  void CrouchInput(bool grounded);
  float CheckDistance();
  void ClampXAxis(float value);
  void ClampYAxis(float value);
  void FootStepPlay();
  void CameraRotation();
  void Movement();
  void Controll();
  void HidePlaceExit();
  void PlayerLegsBreak();
  // The eye back level and looking ahead: no pitch on the camera, no pose left on the eye by a
  // hit animation, and the accumulated pitch at 0 so the limits count from there.
  void LevelView();
};

}  // namespace game
