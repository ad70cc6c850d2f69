/*
 * Switches between registered scenes at the end of a frame. Load requests only join a queue;
 * EndOfFrame works on its front entry and builds the new scene beside the running one. Once that
 * is complete, Switch tears down the old scene, puts the new one in place and activates its
 * objects. A second, persistent scene takes no part in switches, so objects moved into it outlive
 * them.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"

namespace platform {

// Neither scene comes from the build list, hence index -1, and both are marked loaded by hand
// because they do not pass through Switch.
SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  active_ = std::make_unique<Scene>("", -1);
  active_->loaded_ = true;
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuildStep build) {
  Register(std::move(name), std::vector<SceneBuildStep>{std::move(build)});
}

// Registering a known name again replaces its steps but keeps its build index.
void SceneManager::Register(std::string name, std::vector<SceneBuildStep> steps) {
  if (std::optional<int> existing = IndexOf(name)) {
    definitions_[*existing].steps = std::move(steps);
    return;
  }
  definitions_.push_back({std::move(name), std::move(steps)});
}

std::optional<int> SceneManager::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < definitions_.size(); ++i)
    if (definitions_[i].name == name) return int(i);
  return std::nullopt;
}

std::string SceneManager::NameOf(int buildIndex) const {
  return buildIndex >= 0 && buildIndex < int(definitions_.size()) ? definitions_[buildIndex].name : std::string();
}

void SceneManager::LoadScene(const std::string& name) {
  std::optional<int> index = IndexOf(name);
  if (!index) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return;
  }
  LoadScene(*index);
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= int(definitions_.size())) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it is not in the build settings");
    return;
  }
  // A synchronous load takes over from anything still pending.
  pending_.clear();
  pending_.push_back({buildIndex, nullptr, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  std::optional<int> index = IndexOf(name);
  if (!index) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return nullptr;
  }
  return StartAsync(*index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= int(definitions_.size())) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                    " couldn't be loaded because it is not in the build settings");
    return nullptr;
  }
  return StartAsync(buildIndex);
}

// The caller shares the operation with the queue entry, which is how it can watch progress and
// hold back activation.
std::shared_ptr<AsyncOperation> SceneManager::StartAsync(int index) {
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({index, operation, nullptr});
  return operation;
}

std::vector<Scene*> SceneManager::LoadedScenes() { return {active_.get(), persistent_.get()}; }

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().root();
  if (&root.gameObject().scene() == persistent_.get()) return;
  root.SetParent(nullptr);
  Scene& from = root.gameObject().scene();
  // Move the whole tree; the objects keep their state and hooks.
  std::vector<GameObject*> tree;
  // The whole tree is collected before anything moves. Links between parents and children stay as
  // they are; only the owning scene and the root lists change.
  std::vector<Transform*> stack{&root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    tree.push_back(&t->gameObject());
    for (Transform* child : t->children()) stack.push_back(child);
  }
  from.RemoveRoot(root);
  for (GameObject* o : tree) persistent_->Adopt(from.Release(*o));
  persistent_->AddRoot(root);
}

void SceneManager::UpdateProgress(PendingLoad& load) {
  if (!load.operation) return;
  // One unit per authored step plus one for the systems' work on the built scene.
  size_t total = definitions_[load.index].steps.size() + 1;
  // With three steps the total is 4: after the first step progress is 0.9 * 1 / 4 = 0.225, and it
  // reaches 0.9 only when the systems have done their part too.
  size_t done = load.built ? total : load.nextStep;
  load.operation->progress_ = 0.9f * float(done) / float(total);
}

// Does one unit of work per call: an authored step or, after the last of them, the systems' pass.
// Returns true once the systems' pass has run; a scene without steps is built by its first call.
bool SceneManager::BuildNextStep(PendingLoad& load) {
  if (!load.scene) load.scene = std::make_unique<Scene>(definitions_[load.index].name, load.index);
  const Definition& definition = definitions_[load.index];
  if (load.nextStep < definition.steps.size()) {
    Lifecycle::Guard([&] { definition.steps[load.nextStep](*load.scene); });
    ++load.nextStep;
  } else if (!load.built) {
    for (EngineSystem* system : engine_.systems()) Lifecycle::Guard([&] { system->OnSceneBuilt(*load.scene); });
    load.built = true;
  }
  UpdateProgress(load);
  return load.built;
}

// Systems hear of the unloading while the objects still exist. The roots are copied first, so the
// list being destroyed does not depend on the scene's own, which can change meanwhile.
void SceneManager::Unload(std::unique_ptr<Scene>& scene) {
  for (EngineSystem* system : engine_.systems()) Lifecycle::Guard([&] { system->OnSceneUnloading(*scene); });
  std::vector<GameObject*> roots;
  roots.reserve(scene->roots().size());
  for (Transform* root : scene->roots()) roots.push_back(&root->gameObject());
  Lifecycle::DestroyTrees(roots);
  scene.reset();
}

void SceneManager::Switch(PendingLoad& load) {
  Unload(active_);
  // A scene that locked the pointer for play takes the lock with it: the next one starts free.
  engine_.input().cursorLock = CursorLockMode::None;
  engine_.input().cursorVisible = true;
  active_ = std::move(load.scene);
  active_->loaded_ = true;
  // Held as Ref because waking one root may destroy a later one, which is then skipped.
  std::vector<Ref<GameObject>> roots;
  for (Transform* root : active_->roots()) roots.emplace_back(&root->gameObject());
  for (Ref<GameObject>& root : roots)
    if (GameObject* o = root.Get()) Lifecycle::ActivateTree(*o);
  if (load.operation) {
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
  }
  engine_.prefs().Checkpoint();
}

// A synchronous load is built whole within one call. An asynchronous one with three steps takes
// four calls to build and switches in the fifth at the earliest; while its activation is held
// back, the loads queued behind it wait as well.
void SceneManager::EndOfFrame() {
  if (pending_.empty()) return;
  PendingLoad& load = pending_.front();
  if (!load.operation) {
    while (!BuildNextStep(load)) {
    }
  } else if (!load.built) {
    BuildNextStep(load);
    return;  // the work of one frame
  }
  if (load.operation && !load.operation->allowSceneActivation) return;
  // Taken off the queue before the switch: a script that wakes up may call LoadScene, which clears
  // pending_ and would destroy an entry still in use there.
  PendingLoad ready = std::move(load);
  pending_.erase(pending_.begin());
  Switch(ready);
}

void SceneManager::UnloadAll() {
  pending_.clear();
  if (active_) Unload(active_);
  if (persistent_) Unload(persistent_);
}

namespace Scenes {
SceneManager& Manager() { return Engine::Current().scenes(); }
Scene& Active() { return Engine::Current().scenes().GetActiveScene(); }
}  // namespace Scenes

void DontDestroyOnLoad(GameObject& object) { Engine::Current().scenes().DontDestroyOnLoad(object); }

}  // namespace platform
