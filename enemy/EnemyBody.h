#pragma once
// The enemy's body as the house shows it: 2.15 m, thin, darker than the room, jointed so that
// it walks and strikes on its hips, knees, shoulders and elbows, with a face: two faint green
// eyes, a brow, hollow cheeks and a long open mouth.
//
// Joints (paths under the root "EnemyModel"): "LeftLeg"/"RightLeg" (hips) each with "Knee";
// "Torso" (at the hips) with "LeftArm"/"RightArm" (shoulders) each with "Elbow"; "Head" (at
// the neck, for the look-at) with "LeftEye"/"RightEye" and "Mouth".
#include "platform/core/GameObject.h"

namespace platform {
class Animator;
}

namespace game {

platform::GameObject& BuildEnemyBody(platform::Scene& scene, platform::Transform* parent);

// Puts the walk cycle on the legs, knees, arms, elbows and torso of the controller's "Walk"
// state, and the strike (arms up over the head, elbows cocked, a lunge) on "HitOpen" and "HitBed".
void AnimateEnemyBody(platform::Animator& animator);

}  // namespace game
