/*
 * Loads a scene on tap, using the object's name as the scene name, so renaming the object changes
 * its target.
 */
#include "frontend/MenuButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace game {

void MenuButton::OnMouseDown() { platform::Scenes::Manager().LoadScene(gameObject().name); }

}  // namespace game
