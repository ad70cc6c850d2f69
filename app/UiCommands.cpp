// Script commands that work through the interface: taps and the texts on screen.
#include "app/InputDriver.h"
#include "app/ScriptRunner.h"
#include "app/Snapshot.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace app {

namespace {
const platform::Text* TextOf(const platform::GameObject& object) {
  if (const platform::Text* text = object.GetComponent<platform::Text>()) return text;
  return object.GetComponentInChildren<platform::Text>(true);
}

void Tap(ScriptContext& c, const ScriptLine& line) {
  platform::GameObject& object = c.Object(line, line.args[0]);
  std::optional<platform::Vector2> point = platform::UI::TapPoint(object);
  if (!point) c.Malformed(line, "\"" + line.args[0] + "\" is not on screen to be tapped");
  // Down in one frame and up in the next, as a finger would.
  c.input.PointerMove(*point);
  c.input.PointerButton(true);
  c.Frames(1);
  c.input.PointerButton(false);
  c.Frames(1);
}

void ExpectText(ScriptContext& c, const ScriptLine& line) {
  const platform::GameObject& object = c.Object(line, line.args[0]);
  const platform::Text* text = TextOf(object);
  if (!text) c.Expected(line, "\"" + line.args[0] + "\" to show a text", "no text component");
  if (text->text != line.args[1]) c.Expected(line, JsonString(line.args[1]), JsonString(text->text));
}
}  // namespace

void RegisterUiCommands() {
  ScriptRunner::Register("tap", 1, 1, Tap);
  ScriptRunner::Register("expect_text", 2, 2, ExpectText);
  AddSnapshotFields([](platform::GameObject& object) -> std::string {
    const platform::Text* text = object.GetComponent<platform::Text>();
    return text ? ",\"text\":" + JsonString(text->text) : "";
  });
}

}  // namespace app
