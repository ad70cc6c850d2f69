/*
 * Builds the no-video popup in code and registers its builder by name, so RegisterPrefabs has to
 * run before the popup is asked for.
 */
#include "scenes/prefabs/Prefabs.h"

#include "platform/core/Prefabs.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"
#include "scenes/prefabs/Look.h"

namespace scenes {

using namespace platform;

namespace {
// Above every screen of the menus and the game, so the message is never hidden.
constexpr int kPopupOrder = 60;

GameObject& BuildNoVideo(Scene& scene) {
  GameObject& root = UI::CreateCanvas(scene, "NoVideo", kPopupOrder);
  GameObject& backdrop = look::Backdrop(root, "NoVideoBackdrop", true, 0.72f);
  GameObject& card = look::Panel(backdrop, "NoVideoPanel", UI::kCenter, {620, 320}, {}, true);
  look::Title(card, "NoVideoTitle", "No video right now", 28);
  look::Body(card, "NoVideoText", "There is no video to watch at the moment. Please try again in a little while.",
             96, 540, 90);
  // The click handler outlives this call, so it keeps a Ref and tests it for null instead of
  // holding the local reference. Closing destroys the whole canvas, not just the card.
  Ref<GameObject> self(root);
  look::Primary(card, "NoVideoCloseButton", UI::kBottom, {260, look::kButtonHeight}, {0, 32}, "OK")
      .onClick.Add([self] {
        if (GameObject* popup = self.Get()) Destroy(*popup);
      });
  return root;
}
}  // namespace

void RegisterPrefabs() { Prefabs::Register("NoVideo", BuildNoVideo); }

}  // namespace scenes
