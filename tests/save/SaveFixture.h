/*
 * Sets up the files, preferences and scene that the save tests share. The constructor points the
 * engine's persistent data at the test's folder before a test body can build a scene, and the
 * destructor deletes that folder. Play builds and starts a level and hands back its Level;
 * Continue is the same path with the load flag set first. Saveable is meant for the callback given
 * to Play, while the log helpers read whatever the current capture holds.
 */
#pragma once
// The gameplay scene with a SaveGameManager on the controller's object, saving into a fresh
// folder per test, and helpers to add saveable objects and to write and read the save file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/PrefKeys.h"
#include "platform/core/Prefs.h"
#include "save/ObjectSaveID.h"
#include "save/SaveGameManager.h"
#include "support/GameplayFixture.h"

namespace save_tests {

// The save member is filled while Play builds the scene, after the controller it sits on exists.
struct Level {
  testing_support::Gameplay g;
  platform::Ref<game::SaveGameManager> save;
};

// Binary mode keeps line endings exact for whole-file comparisons. A missing file reads as an
// empty string.
inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces any earlier content; the temporary stream closes, and so flushes, at the end of the
// statement.
inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class SaveTest : public testing_support::GameplayTest {
 protected:
  using Add = std::function<void(platform::Scene&, testing_support::Gameplay&)>;

  SaveTest() {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // string literal.
    char pattern[] = "/tmp/nightsitter-save-XXXXXX";
    folder = mkdtemp(pattern);
    engine->app().paths.persistentData = folder;
  }
  ~SaveTest() override {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  std::string SavePath() const { return folder + "/save.xml"; }

  // Loads the gameplay scene with one feed task on level 0 and runs its Start frame.
  Level Play(Add add = {}) {
    platform::PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    Level level;
    level.g = BuildGameplay([&](platform::Scene& s, testing_support::Gameplay& g) {
      g.controller->Levelmanger.levelData.resize(1);
      g.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, {game::TaskState::feed, game::TaskState::clean});
      // Added before the callback runs, so a test can fetch the manager there and set its fields,
      // such as houseArea.
      level.save = g.controller->gameObject().AddComponent<game::SaveGameManager>();
      // Calling an empty std::function would throw, and Play() without arguments passes one.
      if (add) add(s, g);
    });
    engine->Frame();
    return level;
  }
  // Continues: "LoadGame" 1, then the scene starts.
  Level Continue(Add add = {}) {
    platform::PlayerPrefs::SetInt(game::keys::kLoadGame, 1);
    return Play(std::move(add));
  }

  static platform::GameObject& Saveable(platform::Scene& s, const std::string& name, int32_t id, game::ObjectType type,
                                        platform::Vector3 position = {}) {
    platform::GameObject& object = s.CreateObject(name);
    object.transform().SetPosition(position);
    game::ObjectSaveID& saveId = object.AddComponent<game::ObjectSaveID>();
    // Filled in after the component is added, so the id and type must be in place before the
    // object registers.
    saveId.objectID = id;
    saveId.objectType = type;
    return object;
  }

  platform::GameObject* Find(const std::string& name) { return engine->scenes().GetActiveScene().Find(name); }

  int Errors() const {
    int count = 0;
    for (const auto& line : platform::CurrentLog().lines()) count += line.level == platform::LogLevel::Error;
    return count;
  }
  // The level must match exactly, while the text may be any part of the line.
  bool LoggedContaining(const std::string& text, platform::LogLevel level) const {
    for (const auto& line : platform::CurrentLog().lines())
      if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::string folder;
};

}  // namespace save_tests
