/*
 * Lets interface tests act as a user with one pointer: each helper sets the pointer state and then
 * runs a frame, so the interface has handled it when the helper returns. A recorder component
 * notes the pointer events its object receives, both as short text and as full data.
 */
#pragma once
// Shared helpers of the interface tests: a pointer driven frame by frame and a recorder of the
// pointer events an element receives.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/PointerEvents.h"
#include "support/EngineFixture.h"

namespace ui_test {

struct EventRecorder : platform::Component,
                       platform::IPointerDownHandler,
                       platform::IDragHandler,
                       platform::IPointerUpHandler,
                       platform::IPointerClickHandler {
  // Not owned, and it must be set before the first event, because Record writes through it
  // unconditionally.
  std::vector<std::string>* log = nullptr;
  std::vector<platform::PointerEventData> received;

  void Record(const char* kind, const platform::PointerEventData& e) {
    log->push_back(name() + "." + kind);
    // Stores a copy, so later changes to the event during the drag do not alter what was recorded.
    received.push_back(e);
  }
  void OnPointerDown(platform::PointerEventData& e) override { Record("down", e); }
  void OnDrag(platform::PointerEventData& e) override { Record("drag", e); }
  void OnPointerUp(platform::PointerEventData& e) override { Record("up", e); }
  void OnPointerClick(platform::PointerEventData& e) override { Record("click", e); }
};

class UITest : public testing_support::EngineTest {
 protected:
  void Press(platform::Vector2 p) {
    engine->input().SetPointerPosition(p);
    engine->input().SetPointerButton(0, true);
    engine->Frame();
  }
  void MoveTo(platform::Vector2 p) {
    engine->input().SetPointerPosition(p);
    engine->Frame();
  }
  void Release(platform::Vector2 p) {
    engine->input().SetPointerPosition(p);
    engine->input().SetPointerButton(0, false);
    engine->Frame();
  }
  // Takes two frames, one for the press and one for the release, so the interface sees both
  // states.
  void Tap(platform::Vector2 p) {
    Press(p);
    Release(p);
  }
  // Runs no frame itself.
  void SetScreen(int width, int height) {
    engine->app().screenWidth = width;
    engine->app().screenHeight = height;
  }
  bool PressTaken() const { return engine->input().pointerPressTaken; }

  // Has the type EventRecorder::log points to, so several recorders can share it and keep the
  // order of events across elements.
  std::vector<std::string> events;
};

}  // namespace ui_test
