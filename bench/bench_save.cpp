// Saving and continuing a gameplay scene with 10,000 registered objects of every kind.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>

#include "gamecontrol/GameControll.h"
#include "interaction/Door.h"
#include "interaction/Lock.h"
#include "interaction/Puzzle.h"
#include "interaction/TriggerEvents.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "save/ObjectSaveID.h"
#include "save/SaveGameManager.h"

using namespace platform;
using game::ObjectType;

namespace {

constexpr int kObjects = 10000;

// A fresh data folder, the scene, and its manager.
struct SavedScene {
  // Made by the constructor and deleted with everything in it by the destructor, so runs share no
  // save file.
  std::string folder;
  std::unique_ptr<Engine> engine;
  // Set by Build and owned by the scene, so it is valid only while the engine lives.
  game::SaveGameManager* manager = nullptr;

  SavedScene() {
    char pattern[] = "/tmp/nightsitter-bench-save-XXXXXX";
    // mkdtemp writes the unique suffix into its argument, which is why the pattern is a local
    // array and not a string literal.
    folder = mkdtemp(pattern);
    EngineOptions options;
    options.persistentPrefs = false;
    options.fileLog = false;
    options.consoleLog = false;
    engine = std::make_unique<Engine>(options);
    engine->app().paths.persistentData = folder;
    // The callback keeps this object's address, so a SavedScene has to stay where it was
    // constructed.
    engine->scenes().Register("Gameplay", [this](Scene& s) { Build(s); });
    engine->scenes().LoadScene("Gameplay");
    // The first frame brings the requested scene in and the second lets the components start, so
    // the timed loops begin with a settled scene and a manager that is set.
    engine->Frame();
    engine->Frame();
  }
  ~SavedScene() {
    // The engine goes first, so that nothing in it is still using the folder when it is deleted.
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  void Build(Scene& s) {
    GameObject& controllerObject = s.CreateObject("GameController");
    controllerObject.AddComponent<game::GameControll>().lifeCount = 3;
    manager = &controllerObject.AddComponent<game::SaveGameManager>();
    for (int i = 0; i < kObjects; ++i) {
      GameObject& o = s.CreateObject(fmt::format("o{}", i));
      o.transform().SetPosition({i * 0.37f, 0.25f * (i % 7), -i * 0.11f});
      o.transform().SetEulerAngles({0, float(i % 360), 0});
      game::ObjectSaveID& id = o.AddComponent<game::ObjectSaveID>();
      id.objectID = i;
      // The kinds take turns: object 10 gets kind 4, and over 10,000 objects each of the six
      // values comes up 1,666 or 1,667 times.
      id.objectType = ObjectType(i % 6);
      switch (id.objectType) {
        case ObjectType::door: o.AddComponent<game::Door>().locksCount = 1; break;
        case ObjectType::puzzle: o.AddComponent<game::PuzzleBlock>().ID = i % 9; break;
        case ObjectType::locks: o.AddComponent<game::Lock>(); break;
        case ObjectType::triggerEvent: o.AddComponent<game::TriggerEvents>(); break;
        // The remaining kinds carry only their ObjectSaveID.
        default: break;
      }
    }
  }
};

void BM_Save10000Objects(benchmark::State& state) {
  SavedScene scene;
  for (auto _ : state) scene.manager->Save();
  state.counters["objects"] = double(scene.manager->objectsToSave.size());
  state.counters["bytes"] = double(std::filesystem::file_size(scene.folder + "/save.xml"));
}
BENCHMARK(BM_Save10000Objects)->Unit(benchmark::kMillisecond);

void BM_Load10000Objects(benchmark::State& state) {
  SavedScene scene;
  // Saved once outside the timed loop, so that Load has a file to read.
  scene.manager->Save();
  // A failed load marks the run as an error, so its time is not taken for a real result.
  for (auto _ : state)
    if (!scene.manager->Load()) state.SkipWithError("the load failed");
  state.counters["objects"] = double(scene.manager->objectsToSave.size());
}
BENCHMARK(BM_Load10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
