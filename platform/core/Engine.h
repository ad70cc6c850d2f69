#pragma once
// The running game: owns the scenes, the frame loop, time, routines, input, preferences, the log
// and the machine services. One engine is current at a time; the static shortcuts (Time::,
// Input::, PlayerPrefs::, Application::) reach it.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace platform {

struct EngineOptions {
  bool headless = true;
  std::string dataDir;              // empty: the XDG folders
  std::optional<bool> online;       // empty: the machine's own reachability
  std::optional<int> memoryMegabytes;
  bool consoleLog = true;
  bool fileLog = true;
  bool persistentPrefs = true;      // false keeps preferences in memory (unit tests)
  int screenWidth = 1280;
  int screenHeight = 720;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // One frame of `realSeconds` (the window host's measured frame time).
  void Frame(double realSeconds);
  // One headless frame of 1/60 s.
  void Frame() { Frame(1.0 / 60.0); }
  void RunFrames(int count);
  // ceil(seconds * 60) headless frames.
  void RunSeconds(double seconds);

  const EngineOptions& options() const { return options_; }
  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return *scheduler_; }
  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  PrefStore& prefs() { return *prefs_; }
  AppServices& app() { return app_; }

  template <class S> S& System();
  template <class S> S* FindSystem() const;
  // A copy: a module's system may be created inside another system's phase (its first
  // component added from a callback), which must not disturb the loop over them.
  std::vector<EngineSystem*> systems() const { return systemOrder_; }

  // Frame-loop bookkeeping used by GameObject and the lifecycle.
  void TrackHooks(Component& component, unsigned hooks);
  void QueueStart(Component& component);
  void MarkForDestroy(GameObject& object);
  void MarkForDestroy(Component& component);

 private:
  void RunStarts();
  void RunFixedSteps();
  void RunHook(std::vector<Ref<Component>>& list, unsigned hook);
  void FlushDestroyed();
  void CompactLists();
  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);

  EngineOptions options_;
  Engine* previous_ = nullptr;
  TimeState time_;
  InputState input_;
  AppServices app_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  std::vector<EngineSystem*> systemOrder_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<Ref<Component>> updaters_, lateUpdaters_, fixedUpdaters_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
};

template <class S>
S& Engine::System() {
  if (S* existing = FindSystem<S>()) return *existing;
  auto system = std::make_unique<S>(*this);
  S& ref = *system;
  AddSystem(std::type_index(typeid(S)), std::move(system));
  return ref;
}

template <class S>
S* Engine::FindSystem() const {
  for (const auto& [type, system] : systems_)
    if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
  return nullptr;
}

}  // namespace platform
