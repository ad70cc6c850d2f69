#pragma once
// Routes the primary pointer to the interface once per frame, before Start and Update.
//
// A press goes to the topmost raycast target under the pointer: canvases with a higher sort order
// first, and within a canvas the graphic drawn last (later in hierarchy order). From that
// graphic's object the press walks up to the first active, enabled component with each handler:
// pointer down runs at once; drag (whenever the pointer moves while held) and up go to the
// handlers found at the press, wherever the pointer is then; click runs on release only when the
// release is over the same click handler. A press over any raycast target is taken by the
// interface (Input::State().pointerPressTaken, every frame it is held), so it is not also cast
// into the world.
//
// Blocking panels (BlockingPanel) register themselves while shown: the window frees the pointer
// while any is up, and the topmost one answers Enter and Esc (Esc's "Pause" is kept from the game).
// A pad moves a focus between the buttons (FocusNavigator), drawn as a ring around the button.
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UILayout.h"

namespace platform {

class BlockingPanel;
class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;
class Selectable;

class UISystem : public EngineSystem {
 public:
  explicit UISystem(Engine& engine) : engine_(engine) {}
  static UISystem& Get();

  // Ahead of every other system, so the world's tap cast sees the press already taken.
  int order() const override { return -10; }
  void EarlyUpdate() override;

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // Shown root canvases in drawing order.
  std::vector<Canvas*> ActiveCanvases() const;
  // The topmost raycast target under the point, or null.
  Graphic* Raycast(Vector2 screenPoint) const;
  // Whether a press is held on an element now.
  bool pressActive() const { return press_.active; }

  void AddBlockingPanel(BlockingPanel& panel);
  void RemoveBlockingPanel(BlockingPanel& panel);
  // A blocking panel is shown: the pointer belongs to the interface.
  bool blockingPanelShown() const { return TopBlockingPanel() != nullptr; }
  // The shown blocking panel drawn last, or null.
  BlockingPanel* TopBlockingPanel() const;

  UILayout Snapshot() const;
  // The button or slider the pad's focus is on while it shows, or null.
  Selectable* focused() const { return focus_.focused(); }

 private:
  struct Press {
    bool active = false;
    Ref<Component> down, drag, up, click;
    PointerEventData data;
  };
  void BeginPress(Vector2 position);
  void Drag(Vector2 position);
  void EndPress(Vector2 position);
  void AnswerPanelKeys();

  Engine& engine_;
  std::vector<Ref<Canvas>> canvases_;  // in the order they were shown
  std::vector<Ref<BlockingPanel>> panels_;
  Press press_;
  FocusNavigator focus_;
};

// Drawing order of the graphics of one canvas: shown objects, parents before children.
std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas);

namespace UI {
// Queues a pointer press and release at `screenPoint` for the next frame, which routes it like
// a real tap: to the interface first, otherwise into the world.
void QueueTap(Vector2 screenPoint);
// Where a tap on `object` lands: the centre of its rectangle for an interface element, otherwise
// its position as seen by the main camera. Nothing when it is not on screen.
std::optional<Vector2> TapPoint(const GameObject& object);
}  // namespace UI

}  // namespace platform
