// Navigation figures: baking a 30 x 30 house and a path across it.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"

using namespace platform;

namespace {

std::unique_ptr<Engine> QuietEngine() {
  EngineOptions options;
  options.persistentPrefs = false;
  options.fileLog = false;
  options.consoleLog = false;
  return std::make_unique<Engine>(options);
}

void AddBox(Scene& s, const Vector3& position, const Vector3& size) {
  GameObject& o = s.CreateObject("Box");
  o.transform().SetPosition(position);
  o.AddComponent<BoxCollider>().size = size;
}

// Nine 10 x 10 rooms in a 30 x 30 house, a 1.5 wide doorway in every inner wall, and a bed, a
// table and a cupboard in each room.
void House(Scene& s) {
  AddBox(s, {0, -0.5f, 0}, {30, 1, 30});
  for (float edge : {-15.0f, 15.0f}) {
    AddBox(s, {edge, 1.5f, 0}, {0.3f, 3, 30});
    AddBox(s, {0, 1.5f, edge}, {30, 3, 0.3f});
  }
  for (float line : {-5.0f, 5.0f})
    for (float room : {-10.0f, 0.0f, 10.0f}) {
      // Two wall pieces either side of a doorway at the middle of each room's side.
      AddBox(s, {line, 1.5f, room - 2.875f}, {0.2f, 3, 4.25f});
      AddBox(s, {line, 1.5f, room + 2.875f}, {0.2f, 3, 4.25f});
      AddBox(s, {room - 2.875f, 1.5f, line}, {4.25f, 3, 0.2f});
      AddBox(s, {room + 2.875f, 1.5f, line}, {4.25f, 3, 0.2f});
    }
  for (float x : {-10.0f, 0.0f, 10.0f})
    for (float z : {-10.0f, 0.0f, 10.0f}) {
      AddBox(s, {x - 2.5f, 0.25f, z + 2.5f}, {2, 0.5f, 3});  // bed
      AddBox(s, {x + 2.0f, 0.4f, z - 2.0f}, {1.2f, 0.8f, 1.2f});  // table
      AddBox(s, {x + 4.0f, 1.0f, z + 3.5f}, {0.8f, 2, 2});  // cupboard
    }
  s.Extension<NavMesh>().settings.agentRadius = 0.4f;
}

Scene& LoadHouse(Engine& engine) {
  engine.scenes().Register("House", House);
  engine.scenes().LoadScene("House");
  engine.Frame();
  return engine.scenes().GetActiveScene();
}

void BM_BakeHouse(benchmark::State& state) {
  auto engine = QuietEngine();
  NavMesh& mesh = LoadHouse(*engine).Extension<NavMesh>();
  for (auto _ : state) benchmark::DoNotOptimize(mesh.Bake());
  state.counters["triangles"] = double(mesh.Triangles().size() / 3);
}
BENCHMARK(BM_BakeHouse)->Unit(benchmark::kMillisecond);

void BM_PathAcrossHouse(benchmark::State& state) {
  auto engine = QuietEngine();
  LoadHouse(*engine);
  NavMeshPath path;
  for (auto _ : state) {
    NavMesh::CalculatePath({-13, 0, -13}, {13, 0, 13}, path);
    benchmark::DoNotOptimize(path);
  }
  state.counters["corners"] = double(path.corners.size());
  state.counters["complete"] = path.complete;
}
BENCHMARK(BM_PathAcrossHouse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
