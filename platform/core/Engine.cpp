/*
 * Builds the engine's services, drives each frame through its phases and tears everything down in
 * dependency order. Components enter through TrackHooks and QueueStart, and the frame loop then
 * reaches them through weak Refs, so a destroyed one is skipped. Destruction is only marked during
 * a frame and carried out near its end, which keeps objects alive while hooks and systems still
 * use them.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
Engine* current = nullptr;
}

// Becomes current before the services are built, and remembers the engine it replaces so the
// destructor can put it back.
Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  previous_ = current;
  current = this;
  app_.headless = options_.headless;
  app_.paths = AppPaths::Resolve(options_.dataDir);
  app_.screenWidth = options_.screenWidth;
  app_.screenHeight = options_.screenHeight;
  app_.OverrideReachability(options_.online);
  app_.OverrideMemorySize(options_.memoryMegabytes);
  if (options_.persistentPrefs || options_.fileLog) app_.paths.Create();
  CurrentLog().SetConsole(options_.consoleLog);
  if (options_.fileLog) CurrentLog().OpenFile(app_.paths.state + "/player.log");
  prefs_ = std::make_unique<PrefStore>();
  prefs_->Open(options_.persistentPrefs ? app_.paths.persistentData + "/prefs.sqlite3" : "");
  scheduler_ = std::make_unique<Scheduler>();
  scenes_ = std::make_unique<SceneManager>(*this);
}

// Scenes are unloaded first, while the systems, scheduler and preferences still exist and
// Current() still returns this engine for components being torn down. systemOrder_ holds plain
// pointers into systems_, so it is emptied before their owners go.
Engine::~Engine() {
  scenes_->UnloadAll();
  scenes_.reset();
  systemOrder_.clear();
  // Systems go in reverse order of creation: later ones may use earlier ones.
  while (!systems_.empty()) systems_.pop_back();
  scheduler_.reset();
  prefs_.reset();
  if (options_.fileLog) CurrentLog().CloseFile();
  current = previous_;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  EngineSystem* raw = system.get();
  systems_.emplace_back(type, std::move(system));
  // upper_bound places a new system after those of equal order, so ties keep creation order:
  // adding an order 0 to 0, 10 gives 0, new 0, 10.
  systemOrder_.insert(std::upper_bound(systemOrder_.begin(), systemOrder_.end(), raw,
                                       [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); }),
                      raw);
}

void Engine::TrackHooks(Component& component, unsigned hooks) {
  if (hooks & hooks::kUpdate) updaters_.emplace_back(&component);
  if (hooks & hooks::kLateUpdate) lateUpdaters_.emplace_back(&component);
  if (hooks & hooks::kFixedUpdate) fixedUpdaters_.emplace_back(&component);
}

// The flag keeps a component from being queued twice; RunStarts clears it.
void Engine::QueueStart(Component& component) {
  if (component.startQueued_) return;
  component.startQueued_ = true;
  pendingStarts_.emplace_back(&component);
}

void Engine::MarkForDestroy(GameObject& object) {
  if (object.destroyMarked_) return;
  object.destroyMarked_ = true;
  destroyObjects_.emplace_back(&object);
}

void Engine::MarkForDestroy(Component& component) {
  // The object keeps a pointer to its transform for its whole life, so the transform can only go
  // with it.
  if (&component == &component.gameObject().transform()) {
    Debug::LogWarning("a Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  if (component.destroyMarked_) return;
  component.destroyMarked_ = true;
  destroyComponents_.emplace_back(&component);
}

void Engine::RunStarts() {
  // Starts queued by these Starts run in the next frame.
  std::vector<Ref<Component>> queue;
  queue.swap(pendingStarts_);
  for (Ref<Component>& ref : queue) {
    Component* c = ref.Get();
    if (!c) continue;
    c->startQueued_ = false;
    // A component hidden before its turn is dropped here, but with startQueued_ cleared it can be
    // queued again.
    if (c->started_ || !c->enableDelivered_ || !c->gameObject().activeInHierarchy()) continue;
    // Set before the call, so a Start that throws is not tried again.
    c->started_ = true;
    Lifecycle::Guard(*c, &Component::Start);
  }
}

void Engine::RunHook(std::vector<Ref<Component>>& list, unsigned hook) {
  // Components added during the pass wait for the next frame.
  size_t count = list.size();
  // Uses an index because a hook that adds a component can reallocate the list, which would break
  // iterators.
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i].Get();
    if (!c || !c->started_ || !c->enableDelivered_ || c->destroyMarked_) continue;
    try {
      if (hook == hooks::kUpdate)
        c->Update();
      else if (hook == hooks::kLateUpdate)
        c->LateUpdate();
      else
        c->FixedUpdate();
    } catch (const std::exception& e) {
      Debug::LogError(e.what());
    }
  }
}

void Engine::RunFixedSteps() {
  // The cap bounds the catch-up steps after a long frame; time beyond it is dropped.
  time_.fixedAccumulator = std::min<double>(time_.fixedAccumulator + time_.deltaTime, time_.maximumDeltaTime);
  // With a step of 0.02 s and frames of 1/60 s, the first frame runs no step and the next five run
  // one each. The sixth reaches 0.02 only up to rounding, which the 1e-9 absorbs.
  while (time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    RunHook(fixedUpdaters_, hooks::kFixedUpdate);
    for (EngineSystem* system : systems()) Lifecycle::Guard([&] { system->FixedStep(time_.fixedDeltaTime); });
    time_.inFixedStep = false;
  }
}

// Each list is swapped out just before its loop. Objects marked while components are being
// destroyed therefore still go in this pass, while other marks made meanwhile wait for the next
// frame.
void Engine::FlushDestroyed() {
  std::vector<Ref<Component>> components;
  components.swap(destroyComponents_);
  for (Ref<Component>& ref : components)
    if (Component* c = ref.Get()) Lifecycle::DestroyComponent(*c);
  std::vector<Ref<GameObject>> objects;
  objects.swap(destroyObjects_);
  for (Ref<GameObject>& ref : objects)
    if (GameObject* o = ref.Get()) Lifecycle::DestroyTree(*o);
}

// Entries are erased only here, after the hook passes, because RunHook relies on the list not
// shrinking under its stored count.
void Engine::CompactLists() {
  auto dead = [](const Ref<Component>& r) { return !r; };
  for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) std::erase_if(*list, dead);
}

// Makes this engine current for the frame, then restores the one before. Each phase asks for
// systems() afresh, so a system created in one phase joins from the next.
void Engine::Frame(double realSeconds) {
  Engine* outer = current;
  current = this;
  time_.Advance(realSeconds);
  scheduler_->BeginFrame(time_.time, time_.unscaledTime, time_.frameCount);
  input_.Sample();
  for (EngineSystem* system : systems()) Lifecycle::Guard([&] { system->EarlyUpdate(); });
  RunStarts();
  RunFixedSteps();
  RunHook(updaters_, hooks::kUpdate);
  scheduler_->RunDue();
  for (EngineSystem* system : systems()) Lifecycle::Guard([&] { system->LateSimulation(time_.deltaTime); });
  RunHook(lateUpdaters_, hooks::kLateUpdate);
  for (EngineSystem* system : systems()) Lifecycle::Guard([&] { system->PreRender(); });
  for (EngineSystem* system : systems()) Lifecycle::Guard([&] { system->Render(); });
  scheduler_->RunEndOfFrame();
  for (EngineSystem* system : systems()) Lifecycle::Guard([&] { system->EndFrame(); });
  FlushDestroyed();
  scenes_->EndOfFrame();
  CompactLists();
  current = outer;
}

// A quit requested during a frame lets that frame finish.
void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !app_.quitRequested(); ++i) Frame();
}

// 0.51 s is 30.6 frames and runs 31; the 1e-9 keeps rounding just above a whole number from adding
// a frame.
void Engine::RunSeconds(double seconds) { RunFrames(int(std::ceil(seconds * 60.0 - 1e-9))); }

}  // namespace platform
