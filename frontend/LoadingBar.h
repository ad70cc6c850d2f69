#pragma once
// The loaders' bar: drives `bar` from a scene load held before its switch-over, and lets the new
// scene in only after a frame that showed the bar full, so the player never sees it cut off part
// way. The bar shows the load's progress divided by `fullAtProgress` until the scene is built.
#include <memory>

#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"

namespace game {

platform::Routine FillBarThenSwitch(std::shared_ptr<platform::AsyncOperation> load, platform::Ref<platform::Image> bar,
                                    float fullAtProgress);

}  // namespace game
