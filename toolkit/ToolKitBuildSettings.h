#pragma once
// Settings of this build that the share component carries: the store page, the more-games page,
// the privacy policy and the share texts. Placeholders until a release build sets real ones.
namespace game::build_settings {

inline constexpr const char kGameURL[] = "https://nightsitter.example/game";
inline constexpr const char kMoreGamesURL[] = "https://nightsitter.example/more-games";
inline constexpr const char kPrivacyUrl[] = "https://nightsitter.example/privacy";
inline constexpr const char kShareSubject[] = "Nightsitter";
inline constexpr const char kShareContent[] = "Can you keep the baby safe until morning? Play Nightsitter.";

}  // namespace game::build_settings
