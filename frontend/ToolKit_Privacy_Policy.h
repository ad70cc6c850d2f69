#pragma once
// The consent panel: its own object is shown until the player accepts, and stays hidden in every
// later run ("Privacy Policy Accepted" = 1). Declining quits at once and stores nothing.
#include "platform/core/Component.h"

namespace game {

class ToolKit_Privacy_Policy : public platform::Component {
 public:
  // The player has accepted, in this run or an earlier one.
  static bool Accepted();

  void Start() override;

  void ToolKit_Splash_Privay_Policy_Accept_Btn();
  void ToolKit_Splash_Privay_Policy_Decline_Btn();
};

}  // namespace game
