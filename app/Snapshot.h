#pragma once
// A JSON picture of the loaded scenes for scripts and people: every object with its path,
// active flag, world position and, for interface texts, the text shown.
#include <functional>
#include <string>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace app {

std::string SceneSnapshotJson(platform::Engine& engine);
std::string JsonString(const std::string& text);
// JSON has no NaN or infinities: a non-finite number is written as null.
std::string JsonNumber(float value);
// Lets a module add fields for an object (the interface adds "text"); returns "" or
// ",\"key\":value" fragments.
void AddSnapshotFields(std::function<std::string(platform::GameObject&)> fields);

}  // namespace app
