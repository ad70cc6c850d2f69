/*
 * Holds the table of playable sitters, picks the stored one and builds that sitter's arms in the
 * player's view. The index kept in the preferences is a position in the table, and the entry it
 * selects supplies the colours for sleeves, skin and light.
 */
#include "scenes/prefabs/Sitters.h"

#include "common/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/render/Light.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"

namespace scenes {

using namespace platform;

namespace {

// Saved games refer to entries by position, so reordering or removing one changes which sitter a
// stored index means.
constexpr SitterLook kSitters[] = {
    {"Sam", 0, Palette::kPastelBlue, Palette::kSkin, Palette::kFlashlight},
    {"Nora", 100, Palette::kPastelPink, {0.86f, 0.66f, 0.52f, 1}, {1.0f, 0.84f, 0.8f, 1}},
    {"Theo", 250, Palette::kPastelMint, {0.62f, 0.44f, 0.32f, 1}, {0.84f, 0.93f, 1.0f, 1}},
    {"Iris", 500, {0.78f, 0.7f, 0.92f, 1}, {0.98f, 0.84f, 0.74f, 1}, {0.92f, 0.86f, 1.0f, 1}},
};

// One forearm: the sleeve rises from below the view's bottom corner, so only the cuff and the hand
// show, just under where carried things are held.
GameObject& Forearm(GameObject& eye, const char* name, float side, const SitterLook& sitter) {
  // A side of -1 or 1 mirrors both the offset and the yaw: the left arm sits at x = -0.29 turned
  // by 20, the right one at 0.29 turned by -20.
  GameObject& arm = Models::Group(eye.scene(), &eye.transform(), name, {0.29f * side, -0.32f, 0.34f});
  arm.transform().SetLocalEulerAngles({-28, -20 * side, 0});
  const Color cuff{sitter.shirt.r * 0.8f, sitter.shirt.g * 0.8f, sitter.shirt.b * 0.8f, 1};
  Models::Part(arm, "Sleeve", PrimitiveType::Box, {0, 0, 0}, {0.075f, 0.075f, 0.3f}, Material::Solid(sitter.shirt));
  Models::Part(arm, "Cuff", PrimitiveType::Box, {0, 0, 0.15f}, {0.082f, 0.082f, 0.025f}, Material::Solid(cuff));
  Models::Part(arm, "Hand", PrimitiveType::Box, {0, 0.004f, 0.2f}, {0.062f, 0.048f, 0.085f}, Material::Solid(sitter.skin));
  return arm;
}

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const SitterLook> Sitters() { return kSitters; }

const SitterLook& ChosenSitter() {
  const int index = PlayerPrefs::GetInt(game::keys::kDBSetCharacterIdex, 0);
  // With four entries, 0 to 3 are accepted and a missing key reads as 0. A stored 4 or -1 falls
  // through to the warning, and the preference itself is left unchanged.
  if (index >= 0 && index < int(std::size(kSitters))) return kSitters[index];
  Debug::LogWarning("sitter " + std::to_string(index) + " is not in the garage; playing as " + kSitters[0].name);
  return kSitters[0];
}

// Each call adds a new pair of arms under the eye, so call it once per view.
void SitterInView(GameObject& eye, const SitterLook& sitter, Light& flashlight) {
  GameObject& left = Forearm(eye, "LeftForearm", -1, sitter);
  Forearm(eye, "RightForearm", 1, sitter);
  // The torch lies in the left fist, its lens forward.
  Models::Part(left, "Torch", PrimitiveType::Cylinder, {0, 0.03f, 0.23f}, {0.03f, 0.07f, 0.03f},
               Material::Solid(Palette::kMetal, 0.5f), {90, 0, 0});
  // The lens sits at the torch's front end, 0.23 + 0.07 = 0.3, so it must move whenever the torch
  // is moved or lengthened.
  Models::Part(left, "Lens", PrimitiveType::Cylinder, {0, 0.03f, 0.3f}, {0.034f, 0.004f, 0.034f},
               Material::Emissive(sitter.flashlight, sitter.flashlight, 1.5f), {90, 0, 0});
  flashlight.color = sitter.flashlight;
}

}  // namespace scenes
