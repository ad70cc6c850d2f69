// Stand-ins for the door, padlock and trigger code while it is written on another branch, so this
// suite links. Each goes away by itself once the real file is in the tree; delete this file then.
#if !__has_include("interaction/Door.cpp")
#include "interaction/Door.h"
void game::Door::LoadState() {}
#endif

#if !__has_include("interaction/Lock.cpp")
#include "interaction/Lock.h"
void game::Lock::Awake() {}
void game::Lock::LoadState() {}
#endif

#if !__has_include("interaction/TriggerEvents.cpp")
#include "interaction/TriggerEvents.h"
void game::TriggerEvents::OnTriggerEnter(platform::Collider&) {}
void game::TriggerEvents::LoadState() {}
#endif
