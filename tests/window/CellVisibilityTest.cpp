// Rooms as cells, doorways as portals: the camera's room and what its open doorways show.
#include <algorithm>

#include "support/EngineFixture.h"
#include "platform/core/Camera.h"
#include "platform/render/CellPlan.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/CellVisibility.h"
#include "platform/window/DrawList.h"
#include "platform/window/Frustum.h"

namespace {
using namespace platform;

// Three rooms in a row along +Z, 4 m each, joined by 1 m doorways: A [0,4] | B [4,8] | C [8,12].
// The doorway A-B is at x = 0, the doorway B-C at x = 1.5: only from some places in A does the
// first doorway show the second.
class CellVisibilityTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadScene("Rooms", [&](Scene& scene) {
      GameObject& cam = scene.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      camera = &cam.AddComponent<Camera>();
      plan = &scene.CreateObject("Cells").AddComponent<CellPlan>();
      // Room i reaches from z = 4i to 4i + 4, so B (i = 1) is [4, 8]. The portals refer to rooms
      // by their index in this list.
      for (int i = 0; i < 3; ++i)
        plan->cells.push_back({std::string(1, char('A' + i)), {-2, 0, 4.0f * float(i)}, {2, 3, 4.0f * float(i + 1)}});
      // The four corners of an opening 1 m wide and 2 m high across the z axis, listed in order
      // round its edge.
      auto doorway = [](float x, float z) {
        return std::array<Vector3, 4>{Vector3(x - 0.5f, 0, z), Vector3(x + 0.5f, 0, z), Vector3(x + 0.5f, 2, z),
                                      Vector3(x - 0.5f, 2, z)};
      };
      // The function is asked when visibility is worked out, so a test can flip doorOpen without
      // rebuilding the scene. The second doorway has no such function and counts as open.
      plan->portals.push_back({0, 1, doorway(0, 4), [this] { return doorOpen; }});
      plan->portals.push_back({1, 2, doorway(1.5f, 8), {}});
      // One object in the middle of each room; their different z values identify them in the draw
      // list test.
      for (float z : {2.0f, 6.0f, 10.0f}) {
        GameObject& thing = scene.CreateObject("Thing");
        thing.transform().SetPosition({0, 1, z});
        thing.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        thing.AddComponent<MeshRenderer>();
      }
      GameObject& wall = scene.CreateObject("WallBetween");  // spans A and B
      wall.transform().SetPosition({1.2f, 1, 4});
      wall.AddComponent<MeshRenderer>();
    });
  }
  // Places the camera and returns the letters of the seen rooms in order, or "all" when the view
  // reports that nothing may be culled.
  std::string Seen(Vector3 eye, Vector3 euler) {
    camera->transform().SetPosition(eye);
    camera->transform().SetEulerAngles(euler);
    window::CellView view =
        window::SeenCells(plan, eye, camera->projectionMatrix() * camera->viewMatrix());
    if (view.everything) return "all";
    std::string seen;
    for (size_t i = 0; i < view.seen.size(); ++i)
      if (view.seen[i]) seen += char('A' + i);
    return seen;
  }

  Camera* camera = nullptr;
  CellPlan* plan = nullptr;
  bool doorOpen = true;
};

// The first two cases differ only in x. From x = -0.5, the line to the second doorway's near edge
// (1, 8) crosses z = 4 at x = 0.2, inside the first doorway's -0.5 to 0.5. From x = 1.5, the lines
// to its edges cross at about 1.27 and 1.73, both in the wall.
TEST_F(CellVisibilityTest, TheRoomsSeenFromWhereTheCameraStands) {
  struct Case {
    const char* what;
    Vector3 eye, euler;
    bool doorOpen;
    const char* seen;
  } cases[] = {
      {"through the open door and the next doorway in line", {-0.5f, 1.5f, 0.5f}, {0, 0, 0}, true, "ABC"},
      {"off the line the second doorway is hidden behind the wall", {1.5f, 1.5f, 0.5f}, {0, 0, 0}, true, "AB"},
      {"a shut door hides the rest", {-0.5f, 1.5f, 0.5f}, {0, 0, 0}, false, "A"},
      {"turned away from the doorway", {0, 1.5f, 2}, {0, 180, 0}, true, "A"},
      {"from the middle room both neighbours", {0.5f, 1.5f, 6}, {0, 0, 0}, true, "BC"},
      {"from the middle room looking back", {0.5f, 1.5f, 6}, {0, 180, 0}, true, "AB"},
      {"outside every room: no culling", {0, 1.5f, -3}, {0, 0, 0}, true, "all"},
  };
  // The expected letters include the camera's own room, which is seen even with the door shut or
  // the camera turned away.
  for (const Case& c : cases) {
    doorOpen = c.doorOpen;
    EXPECT_EQ(Seen(c.eye, c.euler), c.seen) << c.what;
  }
}

TEST_F(CellVisibilityTest, WhatLiesWhollyInAnUnseenRoomIsNotDrawnWhatSpansTwoIs) {
  // With the door shut only A is seen. The camera stands in A and keeps its unturned direction,
  // looking along +Z towards B and C.
  doorOpen = false;
  camera->transform().SetPosition({-0.5f, 1.5f, 0.5f});
  window::DrawList list;
  // Builds the list afresh from the present door state and returns the z of each solid object's
  // bounds. The same `list` is used twice, so a build must replace what the last one left;
  // otherwise the second result would hold extra values.
  auto draw = [&] {
    window::Frustum f = window::Frustum::FromViewProjection(camera->projectionMatrix() * camera->viewMatrix());
    window::BuildDrawList(RenderWorld::Of(*engine), *camera, f, 0, list);
    std::vector<float> z;
    for (const glm::vec4& b : list.solidBounds) z.push_back(b.z);
    // Sorted because the test is about which objects are drawn, not in what order.
    std::sort(z.begin(), z.end());
    return z;
  };
  // 2 is the object in A and 4 the wall, kept because it also reaches into A; 6 and 10 lie wholly
  // in unseen rooms.
  EXPECT_EQ(draw(), (std::vector<float>{2, 4})) << "the thing in A and the wall between";
  // Opening the door brings back B, and through it C, as in the "ABC" case above from the same eye
  // position.
  doorOpen = true;
  EXPECT_EQ(draw(), (std::vector<float>{2, 4, 6, 10}));
}

}  // namespace
