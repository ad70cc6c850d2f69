// What the renderer is given: only shown renderers and lights, whatever hides them.
#include <algorithm>

#include "support/EngineFixture.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"

namespace {
using namespace platform;

// A fixture for tests that load small scenes into the test engine. The render world is looked up
// from that engine on each call, so the checks read its lists as they stand after the latest
// change.
class RenderWorldTest : public testing_support::EngineTest {
 protected:
  RenderWorld& world() { return RenderWorld::Of(*engine); }
  // A linear search by pointer identity, so it tells whether this very component is listed and not
  // merely one like it.
  template <class T, class List>
  static bool Has(const List& list, T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
};

TEST_F(RenderWorldTest, ShownRenderersAndLightsOnly) {
  MeshRenderer* lamp = nullptr;
  MeshRenderer* hiddenAtStart = nullptr;
  Light* bulb = nullptr;
  LoadScene("Room", [&](Scene& scene) {
    GameObject& room = scene.CreateObject("Room");
    lamp = &scene.CreateObject("Lamp", room).AddComponent<MeshRenderer>();
    // A light switch hides the object that holds a room's lights.
    GameObject& lights = scene.CreateObject("Lights", room);
    bulb = &scene.CreateObject("Bulb", lights).AddComponent<Light>();
    GameObject& glow = scene.CreateObject("Glow", room);
    hiddenAtStart = &glow.AddComponent<MeshRenderer>();
    // Switched off after the component is added but still inside the scene builder, so the
    // renderer must be absent from the first check on.
    glow.SetActive(false);
  });
  EXPECT_TRUE(Has(world().renderers(), lamp));
  EXPECT_FALSE(Has(world().renderers(), hiddenAtStart));
  EXPECT_TRUE(Has(world().lights(), bulb));

  // The bulb's own object stays active throughout. Hiding the parent alone must drop the light,
  // and showing it again must bring it back.
  GameObject& lights = bulb->transform().parent()->gameObject();
  lights.SetActive(false);
  EXPECT_FALSE(Has(world().lights(), bulb));
  lights.SetActive(true);
  EXPECT_TRUE(Has(world().lights(), bulb));

  // The second way to hide a light: the component is disabled while its whole chain of objects
  // stays active.
  bulb->SetEnabled(false);
  EXPECT_FALSE(Has(world().lights(), bulb));
  hiddenAtStart->gameObject().SetActive(true);
  EXPECT_TRUE(Has(world().renderers(), hiddenAtStart));

  Destroy(lamp->gameObject());
  // Destruction takes effect during a frame, so the count is read only after one. Of the two
  // renderers, lamp is gone and hiddenAtStart, shown by now, is left.
  engine->Frame();
  EXPECT_EQ(world().renderers().size(), 1u);
  EXPECT_EQ(world().renderers().front(), hiddenAtStart);
}

TEST_F(RenderWorldTest, LoadingAnotherSceneLeavesNothingBehind) {
  LoadScene("First", [](Scene& scene) {
    for (int i = 0; i < 20; ++i) {
      GameObject& o = scene.CreateObject("Thing");
      o.AddComponent<MeshRenderer>();
      o.AddComponent<Light>();
      o.AddComponent<ParticleSystem>();
    }
  });
  // Without this check the empty lists below would also pass if nothing had ever been listed.
  ASSERT_EQ(world().renderers().size(), 20u);
  LoadScene("Second", [](Scene& scene) { scene.CreateObject("Empty"); });
  EXPECT_TRUE(world().renderers().empty());
  EXPECT_TRUE(world().lights().empty());
  EXPECT_TRUE(world().particleSystems().empty());
}

TEST_F(RenderWorldTest, LightReachesWithinItsRangeAndCone) {
  struct Case {
    const char* what;
    LightType type;
    Vector3 point;
    bool lit;
  };
  // A light at the origin looking along +Z, range 5, cone 60 degrees.
  const Case cases[] = {
      {"point, near", LightType::Point, {0, 0, 1}, true},
      {"point, behind", LightType::Point, {0, 0, -1}, true},
      {"point, beyond the range", LightType::Point, {0, 0, 5.01f}, false},
      {"spot, on the axis", LightType::Spot, {0, 0, 3}, true},
      {"spot, behind", LightType::Spot, {0, 0, -1}, false},
      {"spot, outside the cone", LightType::Spot, {2, 0, 2}, false},
      {"spot, beyond the range", LightType::Spot, {0, 0, 6}, false},
  };
  Light* lightPointer = nullptr;
  LoadScene("Lights", [&](Scene& scene) { lightPointer = &scene.CreateObject("Light").AddComponent<Light>(); });
  Light& light = *lightPointer;
  light.range = 5;
  // The angle spans the whole cone, 30 degrees to each side of the axis. The point (2, 0, 2) is 45
  // degrees off and about 2.83 away, so it is inside the range and dark only because of the cone;
  // it would be lit if 60 were measured from the axis.
  light.spotAngle = 60;
  for (const Case& c : cases) {
    light.type = c.type;
    EXPECT_EQ(light.Attenuation(c.point) > 0, c.lit) << c.what;
  }
  // The loop ends on a spot case, so the type is set back before comparing two distances that are
  // both within range.
  light.type = LightType::Point;
  EXPECT_GT(light.Attenuation({0, 0, 1}), light.Attenuation({0, 0, 2}));
}

}  // namespace
