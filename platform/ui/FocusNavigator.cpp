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
#include "platform/ui/UISystem.h"

namespace platform {

namespace {
Vector2 CenterOf(const Button& button) { return RectTransform::Of(button.gameObject()).ScreenCenter(); }

void Press(Button* button) {
  if (button && button->IsInteractable()) Lifecycle::Guard([&] { button->onClick.Invoke(); });
}

struct Move {
  const char* button;
  Vector2 direction;
};
constexpr Move kMoves[] = {{"UIUp", {0, 1}}, {"UIDown", {0, -1}}, {"UILeft", {-1, 0}}, {"UIRight", {1, 0}}};
}  // namespace

Button* FocusNavigator::focused() const { return shown_ ? focused_.Get() : nullptr; }

std::vector<Button*> FocusNavigator::Reachable(const UISystem& ui) const {
  std::vector<Button*> reachable;
  const BlockingPanel* panel = ui.TopBlockingPanel();
  for (Canvas* canvas : ui.ActiveCanvases())
    for (Button* button : canvas->gameObject().GetComponentsInChildren<Button>()) {
      if (!button->IsInteractable()) continue;
      if (panel && !button->transform().IsChildOf(panel->transform())) continue;
      Graphic* top = ui.Raycast(CenterOf(*button));
      if (top && top->transform().IsChildOf(button->transform())) reachable.push_back(button);
    }
  return reachable;
}

Button* FocusNavigator::First(const UISystem& ui, const std::vector<Button*>& reachable) const {
  if (const BlockingPanel* panel = ui.TopBlockingPanel())
    if (Button* main = panel->mainButton.Get(); main && std::count(reachable.begin(), reachable.end(), main))
      return main;
  // Where reading starts: the button nearest the screen's top-left corner.
  Vector2 corner(0.0f, screenHeight_);
  auto before = [&](Button* a, Button* b) {
    return Vector2::Distance(CenterOf(*a), corner) < Vector2::Distance(CenterOf(*b), corner);
  };
  auto first = std::min_element(reachable.begin(), reachable.end(), before);
  return first == reachable.end() ? nullptr : *first;
}

Button* FocusNavigator::Nearest(const Button& from, Vector2 direction, const std::vector<Button*>& reachable) {
  Vector2 start = CenterOf(from);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* button : reachable) {
    if (button == &from) continue;
    Vector2 d = CenterOf(*button) - start;
    float along = d.x * direction.x + d.y * direction.y;
    if (along < 1.0f) continue;
    // Straight ahead beats the same distance off to the side.
    float across = std::abs(d.x * direction.y - d.y * direction.x);
    float score = along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = button;
    }
  }
  return best;
}

void FocusNavigator::Cancel(const UISystem& ui, const std::vector<Button*>& reachable) const {
  if (const BlockingPanel* panel = ui.TopBlockingPanel()) {
    Press(panel->backButton.Get());
    return;
  }
  for (Button* button : reachable)
    if (button->GetComponent<CancelButton>()) {
      Press(button);
      return;
    }
}

void FocusNavigator::Update(InputState& input, const UISystem& ui, float screenHeight) {
  screenHeight_ = screenHeight;
  if (input.cursorLock == CursorLockMode::Locked && !ui.blockingPanelShown()) {
    shown_ = false;
    return;
  }
  if (input.GetMouseButtonDown(0)) shown_ = false;
  bool moved = false;
  for (const Move& m : kMoves) moved |= input.GetButtonDown(m.button);
  bool submit = input.GetButtonDown("UISubmit"), cancel = input.GetButtonDown("UICancel");
  if (!moved && !submit && !cancel && !shown_) return;

  std::vector<Button*> reachable = Reachable(ui);
  Button* current = focused_.Get();
  bool lost = !current || !std::count(reachable.begin(), reachable.end(), current);
  if (lost) {
    current = First(ui, reachable);
    focused_ = current ? Ref<Button>(current) : Ref<Button>();
  }
  // The first press only shows where the focus is.
  bool wasShown = shown_ && !lost;
  shown_ = true;
  if (cancel) {
    Cancel(ui, reachable);
    return;
  }
  if (!current || !wasShown) return;
  if (submit) {
    Press(current);
    return;
  }
  for (const Move& m : kMoves)
    if (input.GetButtonDown(m.button))
      if (Button* next = Nearest(*current, m.direction, reachable)) focused_ = Ref<Button>(next);
}

}  // namespace platform
