/*
 * Copies the source's enabled state onto every Graphic on this object, children excluded; with no
 * source they are hidden.
 */
#include "scenes/gameplay/ShownWith.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes {

void ShownWith::LateUpdate() {
  bool shown = source && source->enabled();
  for (platform::Graphic* graphic : gameObject().GetComponents<platform::Graphic>())
    if (graphic->enabled() != shown) graphic->SetEnabled(shown);
}

}  // namespace scenes
