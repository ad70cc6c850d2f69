#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/core/Application.h"
#include "platform/core/Camera.h"

using namespace platform;
using namespace physics_test;

namespace {

struct TapCounter : Component {
  int taps = 0;
  void OnMouseDown() override { ++taps; }
};

class TapTest : public testing_support::EngineTest {
 protected:
  // A main camera at the origin looking along +Z at a page button 5 units away, behind which
  // stands a wall.
  Scene& Load() {
    return LoadScene("Book", [](Scene& s) {
      GameObject& camera = s.CreateObject("Camera");
      camera.tag = "MainCamera";
      camera.AddComponent<Camera>();
      AddBox(s, "Page", {0, 0, 5}, {1, 1, 0.1f}).gameObject().AddComponent<TapCounter>();
      AddBox(s, "Wall", {0, 0, 8}, {10, 10, 1}).gameObject().AddComponent<TapCounter>();
    });
  }
  void Press(const Vector2& at) {
    engine->input().SetPointerPosition(at);
    engine->input().SetPointerButton(0, true);
    engine->Frame();
    engine->input().SetPointerButton(0, false);
    engine->Frame();
  }
  int Taps(Scene& scene, const char* name) { return scene.Find(name)->GetComponent<TapCounter>()->taps; }
  Vector2 Center() const { return {float(Screen::width()) / 2, float(Screen::height()) / 2}; }
};

TEST_F(TapTest, APressNobodyTookReachesTheFirstColliderUnderThePointer) {
  Scene& scene = Load();
  Press(Center());
  EXPECT_EQ(Taps(scene, "Page"), 1);
  EXPECT_EQ(Taps(scene, "Wall"), 0);
  Press({400, 300});  // left of the page: the wall behind it
  EXPECT_EQ(Taps(scene, "Page"), 1);
  EXPECT_EQ(Taps(scene, "Wall"), 1);
}

TEST_F(TapTest, APressTheInterfaceTookIsNotCastIntoTheWorld) {
  Scene& scene = Load();
  engine->input().SetPointerPosition(Center());
  engine->input().SetPointerButton(0, true);
  // The interface marks the press during its own early update; stand in for it here.
  struct TakeEveryPress : EngineSystem {
    explicit TakeEveryPress(Engine& e) : engine(e) {}
    int order() const override { return 50; }
    void EarlyUpdate() override { engine.input().pointerPressTaken = engine.input().GetMouseButtonDown(0); }
    Engine& engine;
  };
  engine->System<TakeEveryPress>();
  engine->Frame();
  EXPECT_EQ(Taps(scene, "Page"), 0);
}

}  // namespace
