/*
 * Keeps one focused element between updates and applies pad presses to it. Each update that has
 * work to do rebuilds the list of reachable elements, replaces a focus that is no longer in it,
 * and then carries out one kind of action, tried in the order cancel, submit, slider push, move.
 * Hiding the focus only clears a flag; the element is remembered and can show again if it is still
 * reachable.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Lifecycle.h"
#include "platform/ui/BlockingPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CancelButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UISystem.h"

namespace platform {

namespace {
Vector2 CenterOf(const Selectable& element) { return RectTransform::Of(element.gameObject()).ScreenCenter(); }

// Null and elements that are not buttons, such as sliders, are ignored. Usability is checked here
// because a panel's back button comes straight from the panel, not from the reachable list.
void Press(Selectable* element) {
  auto* button = dynamic_cast<Button*>(element);
  if (button && button->IsInteractable()) Lifecycle::Guard([&] { button->onClick.Invoke(); });
}

struct Move {
  const char* button;
  Vector2 direction;
};
constexpr Move kMoves[] = {{"UIUp", {0, 1}}, {"UIDown", {0, -1}}, {"UILeft", {-1, 0}}, {"UIRight", {1, 0}}};
}  // namespace

Selectable* FocusNavigator::focused() const { return shown_ ? focused_.Get() : nullptr; }

std::vector<Selectable*> FocusNavigator::Reachable(const UISystem& ui) const {
  std::vector<Selectable*> reachable;
  const BlockingPanel* panel = ui.TopBlockingPanel();
  for (Canvas* canvas : ui.ActiveCanvases())
    for (Selectable* element : canvas->gameObject().GetComponentsInChildren<Selectable>()) {
      if (!element->IsInteractable()) continue;
      if (panel && !element->transform().IsChildOf(panel->transform())) continue;
      // The topmost graphic may be the element's own or a descendant's, such as a label on a
      // button. An element with no raycast target at its centre is left out.
      Graphic* top = ui.Raycast(CenterOf(*element));
      if (top && top->transform().IsChildOf(element->transform())) reachable.push_back(element);
    }
  return reachable;
}

Selectable* FocusNavigator::First(const UISystem& ui, const std::vector<Selectable*>& reachable) const {
  if (const BlockingPanel* panel = ui.TopBlockingPanel())
    if (Button* main = panel->mainButton.Get(); main && std::count(reachable.begin(), reachable.end(), main))
      return main;
  // Where reading starts: the button nearest the screen's top-left corner.
  Vector2 corner(0.0f, screenHeight_);
  // Buttons come before sliders here; on equal distance the earlier one stays. Without any button
  // the first reachable element is taken, and an empty list gives null.
  Selectable* first = nullptr;
  for (Selectable* element : reachable)
    if (dynamic_cast<Button*>(element) &&
        (!first || Vector2::Distance(CenterOf(*element), corner) < Vector2::Distance(CenterOf(*first), corner)))
      first = element;
  return first ? first : reachable.empty() ? nullptr : reachable.front();
}

// Picks the element with the lowest score among those lying in the given direction, or null when
// there is none, in which case the focus stays put.
Selectable* FocusNavigator::Nearest(const Selectable& from, Vector2 direction,
                                    const std::vector<Selectable*>& reachable) {
  Vector2 start = CenterOf(from);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* element : reachable) {
    if (element == &from) continue;
    Vector2 d = CenterOf(*element) - start;
    float along = d.x * direction.x + d.y * direction.y;
    // Elements behind the start, or less than one pixel ahead, do not count as lying that way.
    if (along < 1.0f) continue;
    // Straight ahead beats the same distance off to the side.
    float across = std::abs(d.x * direction.y - d.y * direction.x);
    // Moving right, an element at offset (100, 0) scores 100 and one at (60, 30) scores 60 + 2 *
    // 30 = 120, so the first wins although it is farther away.
    float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = element;
    }
  }
  return best;
}

void FocusNavigator::Cancel(const UISystem& ui, const std::vector<Selectable*>& reachable) const {
  if (const BlockingPanel* panel = ui.TopBlockingPanel()) {
    // A panel takes the press even when it has no back button; CancelButton marks are then not
    // consulted.
    Press(panel->backButton.Get());
    return;
  }
  for (Selectable* element : reachable)
    if (element->GetComponent<CancelButton>()) {
      Press(element);
      return;
    }
}

bool FocusNavigator::Slide(Selectable& focused, const InputState& input) {
  auto* slider = dynamic_cast<Slider*>(&focused);
  if (!slider) return false;
  float push = float(input.GetButtonDown("UIRight")) - float(input.GetButtonDown("UILeft"));
  if (push == 0.0f) return false;
  // A range of 0 to 1 steps by 0.05. With whole numbers, 0 to 100 steps by 5, while 0 to 4 gives
  // 0.2, which rounds to 0 and is raised to 1.
  float step = kSliderStep * (slider->maxValue() - slider->minValue());
  // A whole-number slider moves at least one.
  if (slider->wholeNumbers()) step = std::max(1.0f, std::round(step));
  Lifecycle::Guard([&] { slider->SetValue(slider->value() + push * step); });
  return true;
}

void FocusNavigator::Update(InputState& input, const UISystem& ui, float screenHeight) {
  // Stored before anything else because First measures from the top-left corner, whose y is the
  // screen height.
  screenHeight_ = screenHeight;
  if (input.cursorLock == CursorLockMode::Locked && !ui.blockingPanelShown()) {
    shown_ = false;
    return;
  }
  if (input.GetMouseButtonDown(0)) shown_ = false;
  bool moved = false;
  for (const Move& m : kMoves) moved |= input.GetButtonDown(m.button);
  bool submit = input.GetButtonDown("UISubmit"), cancel = input.GetButtonDown("UICancel");
  // While the focus shows, the work goes on even without a press, so an element that went away is
  // replaced at once. While it is hidden, the raycasts are skipped.
  if (!moved && !submit && !cancel && !shown_) return;

  std::vector<Selectable*> reachable = Reachable(ui);
  Selectable* current = focused_.Get();
  // The remembered element is only compared by address until it is known to be in the fresh list.
  bool lost = !current || !std::count(reachable.begin(), reachable.end(), current);
  if (lost) {
    current = First(ui, reachable);
    focused_ = current ? Ref<Selectable>(current) : Ref<Selectable>();
  }
  // The first press only shows where the focus is.
  bool wasShown = shown_ && !lost;
  shown_ = true;
  // Cancel works on the first press too, since it does not depend on the focused element.
  if (cancel) {
    Cancel(ui, reachable);
    return;
  }
  if (!current || !wasShown) return;
  if (submit) {
    Press(current);
    return;
  }
  // Must come before the moves, or left and right would carry the focus off the slider.
  if (Slide(*current, input)) return;
  // Each direction is measured from the same starting element, so with two pressed at once the
  // later entry in kMoves that finds a target decides.
  for (const Move& m : kMoves)
    if (input.GetButtonDown(m.button))
      if (Selectable* next = Nearest(*current, m.direction, reachable)) focused_ = Ref<Selectable>(next);
}

}  // namespace platform
