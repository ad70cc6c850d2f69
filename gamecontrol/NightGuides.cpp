/*
 * On waking, overwrites the controller's four guide slots with this component's guides, unset ones
 * included.
 */
#include "gamecontrol/NightGuides.h"

#include "gamecontrol/GameControll.h"

namespace game {

void NightGuides::Awake() {
  GameControll* c = controller.Get();
  if (!c) return;
  c->Task1Rot = task1Rot;
  c->Task2Rot = task2Rot;
  c->Task3Rot = task3Rot;
  c->Task4Rot = task4Rot;
}

}  // namespace game
