// Physics figures: a ray cast among 500 boxes, and a fixed step with 100 dynamic bodies.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// Preferences on disk and both logs are off, so neither storage nor log output adds to the timed
// figures.
std::unique_ptr<Engine> QuietEngine() {
  EngineOptions options;
  options.persistentPrefs = false;
  options.fileLog = false;
  options.consoleLog = false;
  return std::make_unique<Engine>(options);
}

// The frame must run between the load request and GetActiveScene, so that the new scene is in
// place when it is returned. The build step is moved into the registry, and the name is what ties
// the two calls together.
Scene& Load(Engine& engine, const std::string& name, SceneBuildStep build) {
  engine.scenes().Register(name, std::move(build));
  engine.scenes().LoadScene(name);
  engine.Frame();
  return engine.scenes().GetActiveScene();
}

void AddBox(Scene& s, const Vector3& position, const Vector3& size) {
  GameObject& o = s.CreateObject("Box");
  o.transform().SetPosition(position);
  o.AddComponent<BoxCollider>().size = size;
}

// 500 boxes of 0.3 to 1.5 units scattered over 30 x 30 units, under 3 units high.
void Clutter(Scene& s) {
  // A fixed seed gives the same clutter on every run, so figures from the same build can be
  // compared.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-15.0f, 15.0f), up(0.0f, 3.0f), size(0.3f, 1.5f);
  // The floor counts as one of the 500 boxes, which is why the loop adds 499. It is 1 unit thick
  // and centred at -0.5, so its top lies at y = 0.
  AddBox(s, {0, -0.5f, 0}, {30, 1, 30});
  for (int i = 0; i < 499; ++i) {
    float x = across(random), z = across(random);
    AddBox(s, {x, up(random), z}, {size(random), size(random), size(random)});
  }
}

void BM_RaycastAmong500Boxes(benchmark::State& state) {
  auto engine = QuietEngine();
  Load(*engine, "Clutter", Clutter);
  engine->RunSeconds(1);  // a live scene: its static colliders have settled in Bullet's trees
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-15.0f, 15.0f), angle(0.0f, 2.0f * Mathf::PI);
  std::vector<std::pair<Vector3, Vector3>> rays;
  for (int i = 0; i < 1024; ++i) {
    // The rays start 1.2 up and sink 0.05 per unit, so after 20 units they have dropped about 1
    // and end near 0.2. They stay above the floor, and a hit can only come from the clutter.
    float a = angle(random);
    rays.push_back({{across(random), 1.2f, across(random)}, {std::cos(a), -0.05f, std::sin(a)}});
  }
  size_t next = 0, hits = 0;
  for (auto _ : state) {
    // The 1024 rays are drawn before the loop, so the random generator is not timed; the modulo
    // starts the list again when it runs out.
    const auto& [origin, direction] = rays[next++ % rays.size()];
    RaycastHit hit;
    hits += Physics::Raycast(origin, direction, hit, 20.0f);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit share"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_RaycastAmong500Boxes);

// 100 bodies dropped into a heap on a floor; timed while they are still moving.
void DropHeap(Scene& s) {
  AddBox(s, {0, -0.5f, 0}, {30, 1, 30});
  for (int i = 0; i < 100; ++i) {
    GameObject& o = s.CreateObject("Body");
    // A 5 by 5 grid in four layers: i = 37 gives column 2, row 2, layer 1, which is (0, 1.3, 0).
    // The spacing of 0.7 and 0.8 exceeds the 0.6 sphere and 0.5 box widths, so no bodies overlap
    // at the start.
    o.transform().SetPosition({float(i % 5) * 0.7f - 1.4f, 0.5f + float(i / 25) * 0.8f, float((i / 5) % 5) * 0.7f - 1.4f});
    if (i % 2)
      o.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    else
      o.AddComponent<SphereCollider>().radius = 0.3f;
    o.AddComponent<Rigidbody>();
  }
}

void BM_StepWith100DynamicBodies(benchmark::State& state) {
  auto engine = QuietEngine();
  PhysicsSystem& physics = engine->System<PhysicsSystem>();
  int steps = 0;
  Load(*engine, "Heap", DropHeap);
  for (auto _ : state) {
    // A settled heap would be cheaper to step, so a new one is dropped at every hundredth step,
    // after at most 2 simulated seconds of timed steps. The step count makes a fresh scene name,
    // such as Heap100, and the pause keeps the rebuild out of the figure.
    if (++steps % 100 == 0) {
      state.PauseTiming();
      Load(*engine, "Heap" + std::to_string(steps), DropHeap);
      state.ResumeTiming();
    }
    // Stepping the system directly, not through Frame, leaves the rest of the engine's work out of
    // the time.
    physics.FixedStep(0.02f);
  }
}
BENCHMARK(BM_StepWith100DynamicBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
