/*
 * Publishes the component through a static reference; the last one to wake holds it.
 */
#include "frontend/manger.h"

namespace game {

platform::Ref<manger> manger::instance;

void manger::Awake() { instance = this; }

}  // namespace game
