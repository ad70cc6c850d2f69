#include "care/BookControl.h"

#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace game {

using namespace platform;

namespace {
constexpr float kCrossLimit = 0.5f;  // the swipe's other component must stay inside ±this
constexpr float kAlongLimit = 0.1f;  // and its own component go past ±this
constexpr float kShortest = 0.00001f;

Vector2 PointerPosition() {
  Vector3 p = Input::mousePosition();
  return {p.x, p.y};
}

// Which way a swipe turns, read along `along` with the other component `cross`; 0 for none.
// A key bound to `action` went down this frame: the vertical book turns with the page keys the
// player chose (by default W / Up back, S / Down on), and with the buttons they and the pad drive.
bool PageKeyDown(const char* action) {
  const KeyBinding* binding = Input::State().bindings().Find(action);
  if (!binding) return false;
  for (const std::string& key : binding->keys)
    if (Input::GetKeyDown(key)) return true;
  return false;
}

int SwipeTurn(float along, float cross) {
  if (!(-kCrossLimit < cross && cross < kCrossLimit)) return 0;
  if (along < -kAlongLimit) return 1;
  if (along > kAlongLimit) return -1;
  return 0;
}
}  // namespace

void BookControl::Update() {
  if (controlWithKeys) Keys();
  if (controlWithSwipe) Swipe();
}

void BookControl::Keys() {
  if (isVertical) {
    if (PageKeyDown("PageBack") || Input::GetButtonDown("LeftPage")) Turn(-1);
    if (PageKeyDown("PageOn") || Input::GetButtonDown("RightPage")) Turn(1);
    return;
  }
  if (Input::GetButtonDown("LeftPage")) {
    Turn(-1);
    Debug::Log("dwdsc");
  }
  if (Input::GetButtonDown("RightPage")) {
    Turn(1);
    Debug::Log("32685");
  }
}

void BookControl::Swipe() {
  if (Input::GetMouseButtonDown(0)) startPosition = PointerPosition();
  if (!Input::GetMouseButtonUp(0)) return;
  Vector2 delta = PointerPosition() - startPosition;
  float length = delta.magnitude();
  Vector2 swipe = length > kShortest ? Vector2(delta / length) : Vector2::zero();
  // Screen y grows upwards: on a vertical book a swipe up turns forward; on others a swipe to
  // the left does.
  int direction = isVertical ? SwipeTurn(swipe.y, swipe.x) : -SwipeTurn(swipe.x, swipe.y);
  if (direction != 0) Turn(direction);
}

void BookControl::Turn(int direction) {
  if (!gameObject().SendMessageUpwards("TurnPage", direction))
    Debug::LogWarning("page controls " + name() + " have no book above them to turn");
}

}  // namespace game
