/*
 * Copies the source's enabled state to the object's own graphics, after the frame's Update calls
 * so their changes show at once.
 */
#include "toolkit/ShownWith.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void ShownWith::LateUpdate() {
  // An unset source counts as hidden.
  bool shown = source && source->enabled();
  for (platform::Graphic* graphic : gameObject().GetComponents<platform::Graphic>())
    if (graphic->enabled() != shown) graphic->SetEnabled(shown);
}

}  // namespace game
