#pragma once
// A small room for trying the interaction ray: the player with the ray on its camera, a bottle
// ("feeder") on a table, a washing spot ("WashingSpot") with running water, a hungry baby and a
// controller whose level 0 is "wash the bottle", then "feed the baby".
namespace platform {
class Scene;
}

namespace game {

void BuildInteractionFixture(platform::Scene& scene);

}  // namespace game
