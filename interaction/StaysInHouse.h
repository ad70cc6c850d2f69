#pragma once
// The last net under everything that can be dropped, thrown or knocked down: a thing that ends up
// outside the house or under its floor is put back where it last lay still, so a lost key or
// sheet of music never makes a night unwinnable.
#include "platform/core/GameObject.h"

namespace game {

class StaysInHouse : public platform::Component {
 public:
  // The house in world space; outside this box a thing is lost (scene).
  platform::Vector3 houseMin, houseMax;

  void Start() override;
  void Update() override;

 private:
  platform::Vector3 restPosition;
  platform::Quaternion restRotation;

  bool Inside(const platform::Vector3& point) const;
  void ReturnToRest();
};

}  // namespace game
