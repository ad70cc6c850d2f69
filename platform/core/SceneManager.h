#pragma once
// Scenes registered by name and build index, loaded synchronously (the switch happens after the
// frame that asked for it) or asynchronously (built step by step over frames, with progress).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace platform {

using SceneBuildStep = std::function<void(Scene&)>;

class AsyncOperation {
 public:
  // 0..0.9 while the scene is built, held at 0.9 until activation is allowed, 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
};

class Engine;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Build index = order of registration. A scene may be built in several steps; an async load
  // runs one step per frame.
  void Register(std::string name, SceneBuildStep build);
  void Register(std::string name, std::vector<SceneBuildStep> steps);
  int sceneCountInBuildSettings() const { return int(definitions_.size()); }
  bool Exists(const std::string& name) const { return IndexOf(name).has_value(); }
  std::optional<int> IndexOf(const std::string& name) const;
  std::string NameOf(int buildIndex) const;

  // An unknown name or index logs an error naming it and leaves the current scene running.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // nullptr for an unknown name or index (also logged).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  Scene& GetActiveScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  // The scenes whose objects live now: the active one and the persistent set.
  std::vector<Scene*> LoadedScenes();
  // Moves a root object into the persistent set that outlives scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // Frame loop: runs a step of a pending async load and performs a requested switch.
  void EndOfFrame();
  // Tears everything down (engine shutdown).
  void UnloadAll();

 private:
  struct Definition {
    std::string name;
    std::vector<SceneBuildStep> steps;
  };
  struct PendingLoad {
    int index;
    std::shared_ptr<AsyncOperation> operation;  // null for a synchronous load
    std::unique_ptr<Scene> scene;
    size_t nextStep = 0;
    bool built = false;
  };
  bool BuildNextStep(PendingLoad& load);
  void Switch(PendingLoad& load);
  void Unload(std::unique_ptr<Scene>& scene);
  std::shared_ptr<AsyncOperation> StartAsync(int index);
  void UpdateProgress(PendingLoad& load);

  Engine& engine_;
  std::vector<Definition> definitions_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<PendingLoad> pending_;
};

// Shortcuts to the running engine's scene manager.
namespace Scenes {
SceneManager& Manager();
Scene& Active();
}  // namespace Scenes
void DontDestroyOnLoad(GameObject& object);

}  // namespace platform
