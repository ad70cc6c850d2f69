// Script commands that work through the interface: taps, drags, sliders and the texts on screen.
//   drag OBJECT DX DY [S]  press on OBJECT, move the pointer DX right and DY up (pixels), hold
//                          there S seconds (default none), let go
//   set_slider OBJECT V  drag the slider's handle to the place of value V
#include <cmath>

#include <fmt/format.h>

#include "app/InputDriver.h"
#include "app/ScriptRunner.h"
#include "app/Snapshot.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace app {

namespace {
// The object's own text wins over one further down, so a script can name a button whose label is a
// child.
const platform::Text* TextOf(const platform::GameObject& object) {
  if (const platform::Text* text = object.GetComponent<platform::Text>()) return text;
  return object.GetComponentInChildren<platform::Text>(true);
}

// A finger moves this many frames from where it pressed to where it lets go.
constexpr int kDragFrames = 12;

platform::Vector2 OnScreen(ScriptContext& c, const ScriptLine& line, const platform::GameObject& object) {
  std::optional<platform::Vector2> point = platform::UI::TapPoint(object);
  if (!point) c.Malformed(line, "\"" + line.args[0] + "\" is not on screen to be tapped");
  return *point;
}

// Down at `from` in one frame, moving to `to` over the next ones, up `holdFrames` + 1 frames
// after arriving.
void DragPointer(ScriptContext& c, platform::Vector2 from, platform::Vector2 to, int holdFrames = 0) {
  c.input.PointerMove(from);
  c.input.PointerButton(true);
  c.Frames(1);
  for (int step = 1; step <= kDragFrames; ++step) {
    c.input.PointerMove(from + (to - from) * (float(step) / kDragFrames));
    c.Frames(1);
  }
  c.Frames(1 + holdFrames);
  c.input.PointerButton(false);
  c.Frames(1);
}

void Drag(ScriptContext& c, const ScriptLine& line) {
  platform::Vector2 from = OnScreen(c, line, c.Object(line, line.args[0]));
  platform::Vector2 by(c.ParseFloat(line, line.args[1]), c.ParseFloat(line, line.args[2]));
  double hold = line.args.size() > 3 ? c.ParseNumber(line, line.args[3], 0, INT_MAX / 60.0) : 0.0;
  DragPointer(c, from, from + by, int(std::ceil(hold * 60.0 - 1e-9)));
}

void SetSlider(ScriptContext& c, const ScriptLine& line) {
  platform::GameObject& object = c.Object(line, line.args[0]);
  platform::Slider* slider = object.GetComponent<platform::Slider>();
  if (!slider) slider = object.GetComponentInChildren<platform::Slider>(true);
  if (!slider) c.Malformed(line, "\"" + line.args[0] + "\" has no slider");
  float value = c.ParseFloat(line, line.args[1]);
  float low = std::min(slider->minValue(), slider->maxValue()), high = std::max(slider->minValue(), slider->maxValue());
  if (value < low || value > high) c.Malformed(line, fmt::format("the slider goes from {:g} to {:g}", low, high));
  platform::Rect track = slider->DragArea().ScreenRect();
  if (!(track.width > 0)) c.Malformed(line, "\"" + line.args[0] + "\" is not on screen to be dragged");
  platform::GameObject* handle = slider->handleRect.Get() ? &slider->handleRect->gameObject() : &slider->gameObject();
  platform::Vector2 from = OnScreen(c, line, *handle);
  float along = slider->maxValue() == slider->minValue() ? 0 : (value - slider->minValue()) / (slider->maxValue() - slider->minValue());
  DragPointer(c, from, {track.x + along * track.width, from.y});
  // A pointer lands on whole pixels: one pixel's worth of the range is as close as a finger gets.
  float pixel = (high - low) / track.width;
  float got = slider->value();
  if (!(std::abs(got - value) <= (slider->wholeNumbers() ? 0.5f : pixel)))
    c.Expected(line, fmt::format("\"{}\" at {:g}", line.args[0], value), fmt::format("{:g}", got));
}

void Tap(ScriptContext& c, const ScriptLine& line) {
  platform::Vector2 point = OnScreen(c, line, c.Object(line, line.args[0]));
  // Down in one frame and up in the next, as a finger would.
  c.input.PointerMove(point);
  c.input.PointerButton(true);
  c.Frames(1);
  c.input.PointerButton(false);
  c.Frames(1);
}

void ExpectText(ScriptContext& c, const ScriptLine& line) {
  const platform::GameObject& object = c.Object(line, line.args[0]);
  const platform::Text* text = TextOf(object);
  // An object without a text fails the expectation with exit code 1; it is not treated as a
  // malformed line.
  if (!text) c.Expected(line, "\"" + line.args[0] + "\" to show a text", "no text component");
  // The match is exact. JsonString keeps the message on one line by showing a line break as \n.
  if (text->text != line.args[1]) c.Expected(line, JsonString(line.args[1]), JsonString(text->text));
}
}  // namespace

void RegisterUiCommands() {
  ScriptRunner::Register("tap", 1, 1, Tap);
  ScriptRunner::Register("drag", 3, 4, Drag);
  ScriptRunner::Register("set_slider", 2, 2, SetSlider);
  ScriptRunner::Register("expect_text", 2, 2, ExpectText);
  AddSnapshotFields([](platform::GameObject& object) -> std::string {
    const platform::Text* text = object.GetComponent<platform::Text>();
    return text ? ",\"text\":" + JsonString(text->text) : "";
  });
}

}  // namespace app
