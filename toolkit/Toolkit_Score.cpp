/*
 * Keeps a running total that is loaded at start and stored after each change. Adding and
 * subtracting both go through StoreTotal, which receives the new total rather than the difference.
 */
#include "toolkit/Toolkit_Score.h"

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "toolkit/Numbers.h"

namespace game {

using namespace platform;

Ref<Toolkit_Score> Toolkit_Score::Instance;

void Toolkit_Score::Awake() { Instance = this; }

void Toolkit_Score::Start() { toolKit_Total_Score = PlayerPrefs::GetInt(keys::kTotalScore); }

void Toolkit_Score::StoreTotal(int total) {
  currentScore = total;
  PlayerPrefs::SetInt(keys::kTotalScore, currentScore);
  toolKit_Total_Score = PlayerPrefs::GetInt(keys::kTotalScore);
}

void Toolkit_Score::Toolkit_Score_Add_Score(int Score) {
  StoreTotal(toolkit::SaturatingAdd(toolKit_Total_Score, Score));
}

void Toolkit_Score::Toolkit_Score_Sub_Score(int Score) {
  // From a total of 5, subtracting 8 stores -3. Negated is used because a plain minus overflows on
  // the lowest int.
  StoreTotal(toolkit::SaturatingAdd(toolKit_Total_Score, toolkit::Negated(Score)));
}

}  // namespace game
