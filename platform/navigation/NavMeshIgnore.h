#pragma once
// Marks an object, with its children, as not part of the walkable mesh: doors, items, the
// player. Checked when the mesh is baked.
#include "platform/core/Component.h"

namespace platform {

class NavMeshIgnore : public Component {};

}  // namespace platform
