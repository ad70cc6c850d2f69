#pragma once
// Marks the button that backs out of the screen it is on: the pad's B ("UICancel") presses it
// while it can be reached (FocusNavigator). A blocking panel's own back button needs no mark.
#include "platform/core/Component.h"

namespace platform {

class CancelButton : public Component {};

}  // namespace platform
