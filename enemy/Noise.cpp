#include "enemy/Noise.h"

#include <algorithm>
#include <vector>

#include "enemy/Enemy.h"

namespace game {

using namespace platform;

namespace {
std::vector<Ref<Enemy>>& Listeners() {
  static std::vector<Ref<Enemy>> listeners;
  return listeners;
}
}  // namespace

void EmitNoise(const Noise& noise) {
  // A copy: hearing may wake or disable an enemy, which changes the list.
  std::vector<Ref<Enemy>> listeners = Listeners();
  for (Ref<Enemy>& enemy : listeners)
    if (Enemy* e = enemy.Get()) e->Hear(noise);
}

void ListenForNoises(Enemy& enemy) {
  StopListeningForNoises(enemy);
  Listeners().emplace_back(enemy);
}

void StopListeningForNoises(Enemy& enemy) {
  auto& listeners = Listeners();
  std::erase_if(listeners, [&](const Ref<Enemy>& e) { return !e || e.Get() == &enemy; });
}

}  // namespace game
