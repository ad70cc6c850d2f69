#pragma once
// A score counter kept under "TotalScore", independent of the settings store's score. There is
// no lower bound: subtracting more than the total stores a negative number.
#include "platform/core/Component.h"

namespace game {

class Toolkit_Score : public platform::Component {
 public:
  // The newest score component.
  static platform::Ref<Toolkit_Score> Instance;

  int toolKit_Total_Score = 0;
  int currentScore = 0;

  void Awake() override;
  void Start() override;

  void Toolkit_Score_Add_Score(int Score);
  void Toolkit_Score_Sub_Score(int Score);

 private:
  void StoreTotal(int total);
};

}  // namespace game
