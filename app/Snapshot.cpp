/*
 * Builds a JSON text of the loaded scenes by appending strings. SceneSnapshotJson walks each
 * scene's objects, writes the built-in fields and then lets each function registered through
 * AddSnapshotFields add its own. Names go through JsonString and coordinates through JsonNumber,
 * which keep quotes and non-finite values from breaking the syntax.
 */
#include "app/Snapshot.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace app {

namespace {
std::vector<std::function<std::string(platform::GameObject&)>>& extraFields() {
  // Created on first use, so fields can be registered from any point of start-up.
  static std::vector<std::function<std::string(platform::GameObject&)>> fields;
  return fields;
}

std::string PathOf(platform::GameObject& object) {
  std::string path = object.name;
  // Climbs to the root, putting each parent in front: Crib under Room gives Room/Crib.
  for (platform::Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}
}  // namespace

void AddSnapshotFields(std::function<std::string(platform::GameObject&)> fields) {
  extraFields().push_back(std::move(fields));
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not count as below 0x20 and pass through
  // unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += char(c);
    }
  }
  return out + "\"";
}

std::string JsonNumber(float value) { return std::isfinite(value) ? fmt::format("{:g}", value) : "null"; }

std::string SceneSnapshotJson(platform::Engine& engine) {
  std::string json = "{\"scene\":" + JsonString(engine.scenes().GetActiveScene().name()) + ",\"objects\":[";
  bool first = true;
  for (platform::Scene* scene : engine.scenes().LoadedScenes())
    for (platform::GameObject* o : scene->ObjectsInHierarchyOrder()) {
      platform::Vector3 p = o->transform().position();
      json += first ? "" : ",";
      first = false;
      json += fmt::format("{{\"path\":{},\"active\":{},\"position\":[{},{},{}]", JsonString(PathOf(*o)),
                          o->activeInHierarchy() ? "true" : "false", JsonNumber(p.x), JsonNumber(p.y), JsonNumber(p.z));
      // Fragments bring their own leading comma, so they go in before the closing brace.
      for (auto& fields : extraFields()) json += fields(*o);
      json += "}";
    }
  return json + "]}";
}

}  // namespace app
