/*
 * Keeps the lists of canvases and blocking panels and turns input into handler calls. Each
 * EarlyUpdate answers the panel keys, updates the focus, then starts, drags or ends the single
 * press held in press_. BeginPress raycasts once and stores the handlers it finds as Refs, which
 * later steps resolve again, so a component destroyed or disabled mid-press gets no further calls.
 * Raycasting, panel ranking and drawing share the canvas order of ActiveCanvases, so what is drawn
 * on top is also what answers first.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/ui/BlockingPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// Walks from the object up through its parents and returns the nearest active, enabled component
// with this interface, so a press on a button's label reaches the button. On one object the first
// in component order wins.
template <class Handler>
Component* FindHandler(GameObject& from) {
  for (Transform* t = &from.transform(); t; t = t->parent())
    for (Component* c : t->gameObject().GetComponents<Component>())
      if (dynamic_cast<Handler*>(c) && c->isActiveAndEnabled()) return c;
  return nullptr;
}

// Resolves the target at the moment of the call; an empty, disabled or inactive one is skipped
// silently.
template <class Handler, class Call>
void Send(const Ref<Component>& target, Call call) {
  Component* c = target.Get();
  if (!c || !c->isActiveAndEnabled()) return;
  if (auto* handler = dynamic_cast<Handler*>(c)) Lifecycle::Guard([&] { call(*handler); });
}

// Pre-order walk: an object's own graphics come before its children's, and an inactive object cuts
// off its whole subtree. Disabled graphics are kept, so callers must test for that.
void CollectGraphics(GameObject& object, std::vector<Graphic*>& out) {
  if (!object.activeInHierarchy()) return;
  for (Graphic* g : object.GetComponents<Graphic>()) out.push_back(g);
  for (Transform* child : object.transform().children()) CollectGraphics(child->gameObject(), out);
}

// Sibling indices from the root down: a later key is drawn later within one canvas tree.
std::vector<int> HierarchyPath(const GameObject& object) {
  std::vector<int> path;
  for (const Transform* t = &object.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

const Canvas* RootCanvasOf(const GameObject& object) {
  const Canvas* root = nullptr;
  // Each canvas found higher up replaces the previous one, so the outermost remains.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

// Invokes the click event directly, without pointer events or a raycast, so the button need not be
// under the pointer.
void PressButton(const Ref<Button>& button) {
  if (Button* b = button.Get(); b && b->IsInteractable()) Lifecycle::Guard([&] { b->onClick.Invoke(); });
}

}  // namespace

UISystem& UISystem::Get() { return Engine::Current().System<UISystem>(); }

std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas) {
  std::vector<Graphic*> graphics;
  CollectGraphics(canvas.gameObject(), graphics);
  return graphics;
}

void UISystem::AddCanvas(Canvas& canvas) {
  // Removing first prevents duplicates and moves a canvas shown again to the end, which places it
  // above others of equal sort order.
  RemoveCanvas(canvas);
  canvases_.emplace_back(&canvas);
}

void UISystem::RemoveCanvas(Canvas& canvas) {
  // Entries whose canvas no longer exists are swept out at the same time.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UISystem::ActiveCanvases() const {
  std::vector<Canvas*> shown;
  for (const Ref<Canvas>& ref : canvases_)
    if (Canvas* c = ref.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) shown.push_back(c);
  // The sort must be stable so that canvases with equal sort order stay in the order they were
  // shown.
  std::stable_sort(shown.begin(), shown.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return shown;
}

void UISystem::AddBlockingPanel(BlockingPanel& panel) {
  RemoveBlockingPanel(panel);
  panels_.emplace_back(&panel);
}

void UISystem::RemoveBlockingPanel(BlockingPanel& panel) {
  std::erase_if(panels_, [&](const Ref<BlockingPanel>& p) { return !p || p.Get() == &panel; });
}

BlockingPanel* UISystem::TopBlockingPanel() const {
  std::vector<Canvas*> canvases = ActiveCanvases();
  BlockingPanel* top = nullptr;
  std::pair<long, std::vector<int>> topKey;
  for (const Ref<BlockingPanel>& ref : panels_) {
    BlockingPanel* panel = ref.Get();
    if (!panel || !panel->isActiveAndEnabled()) continue;
    // A panel on a canvas that is not drawn blocks nothing.
    auto canvas = std::find(canvases.begin(), canvases.end(), RootCanvasOf(panel->gameObject()));
    if (canvas == canvases.end()) continue;
    std::pair<long, std::vector<int>> key{canvas - canvases.begin(), HierarchyPath(panel->gameObject())};
    // Canvas position is compared first, then the hierarchy path. On the same canvas {0, 2} beats
    // {0, 1, 5}, and a nested panel at {0, 2, 0} beats its parent at {0, 2}, because a prefix
    // sorts lower.
    if (!top || key > topKey) {
      top = panel;
      topKey = std::move(key);
    }
  }
  return top;
}

void UISystem::AnswerPanelKeys() {
  InputState& input = engine_.input();
  bool enter = input.GetKeyDown("return") || input.GetKeyDown("keypad enter");
  bool escape = input.GetKeyDown("escape");
  if (!enter && !escape) return;
  BlockingPanel* panel = TopBlockingPanel();
  if (!panel) return;
  if (escape) {
    // The panel answers this Esc; the game behind it must not pause on it as well.
    input.TakeButtonDown("Pause");
    PressButton(panel->backButton);
  }
  if (enter) PressButton(panel->mainButton);
}

Graphic* UISystem::Raycast(Vector2 screenPoint) const {
  std::vector<Canvas*> canvases = ActiveCanvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<Graphic*> graphics = GraphicsInDrawOrder(**canvas);
    // Runs backwards through the drawing order, so the first hit is the one drawn on top.
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->Hits(screenPoint)) return *g;
  }
  return nullptr;
}

void UISystem::EarlyUpdate() {
  AnswerPanelKeys();
  InputState& input = engine_.input();
  focus_.Update(input, *this, float(engine_.app().screenHeight));
  Vector2 position = input.pointerPosition();
  if (input.GetMouseButtonDown(0)) {
    // A new press while one is still held means its release was not handled, so the old press ends
    // at its last known position before the new one starts.
    if (press_.active) EndPress(press_.data.position);
    BeginPress(position);
  }
  if (!press_.active) return;
  // Set before the release is handled, so the frame in which the press ends counts as taken too. A
  // press and release within one frame pass through both BeginPress and EndPress here.
  input.pointerPressTaken = true;
  if (!input.GetMouseButton(0))
    EndPress(position);
  else if (position != press_.data.position)
    Drag(position);
}

void UISystem::BeginPress(Vector2 position) {
  press_ = {};
  Graphic* hit = Raycast(position);
  if (!hit) return;
  GameObject& object = hit->gameObject();
  // Active even when no handler is found below: a plain backing graphic still takes the press.
  press_.active = true;
  press_.data = {position, Vector2::zero(), position, nullptr, 0};
  press_.down = FindHandler<IPointerDownHandler>(object);
  press_.drag = FindHandler<IDragHandler>(object);
  press_.up = FindHandler<IPointerUpHandler>(object);
  press_.click = FindHandler<IPointerClickHandler>(object);
  Send<IPointerDownHandler>(press_.down, [&](IPointerDownHandler& h) { h.OnPointerDown(press_.data); });
}

void UISystem::Drag(Vector2 position) {
  // The delta needs the old position, so it is computed before the overwrite: from (100, 40) to
  // (103, 38) it is (3, -2).
  press_.data.delta = position - press_.data.position;
  press_.data.position = position;
  Send<IDragHandler>(press_.drag, [&](IDragHandler& h) { h.OnDrag(press_.data); });
}

void UISystem::EndPress(Vector2 position) {
  // Works on a copy and clears press_ first, so handlers called from here already see
  // pressActive() as false.
  Press press = press_;
  press_ = {};
  press.data.delta = position - press.data.position;
  press.data.position = position;
  Send<IPointerUpHandler>(press.up, [&](IPointerUpHandler& h) { h.OnPointerUp(press.data); });
  // The raycast comes after the up handler, so anything that handler hides or shows affects where
  // the click lands.
  Graphic* over = Raycast(position);
  Component* clickHere = over ? FindHandler<IPointerClickHandler>(over->gameObject()) : nullptr;
  // The null test matters: without it, a press and a release that both found no click handler
  // would compare equal.
  if (clickHere && clickHere == press.click.Get())
    Send<IPointerClickHandler>(press.click, [&](IPointerClickHandler& h) { h.OnPointerClick(press.data); });
}

namespace UI {

void QueueTap(Vector2 screenPoint) {
  InputState& input = Input::State();
  input.SetPointerPosition(screenPoint);
  // Press and release are queued in this order, after the position, so both happen at the tapped
  // point.
  input.SetPointerButton(0, true);
  input.SetPointerButton(0, false);
}

std::optional<Vector2> TapPoint(const GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return rt->ScreenCenter();
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Vector3 p = camera->WorldToScreenPoint(object.transform().position());
  // A depth of zero or less is not in front of the camera, so its x and y give no usable point.
  if (p.z <= 0.0f) return std::nullopt;
  return Vector2(p.x, p.y);
}

}  // namespace UI

}  // namespace platform
