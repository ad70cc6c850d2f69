// Which instances cast into the flashlight's map, and where the map's volume lies.
#include "support/EngineFixture.h"
#include "platform/core/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/DrawList.h"
#include "platform/window/SpotShadow.h"

namespace {
using namespace platform;

// Builds small scenes around a camera with a spot light on it and checks the shadow code's results
// as data, with no picture drawn. One test follows objects from the scene through the camera's
// draw list to the chosen casters; the other projects points through the light's view. Build has
// to run first, since it sets the camera and light pointers used afterwards.
class SpotShadowTest : public testing_support::EngineTest {
 protected:
  void Build(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
    GameObject& torch = scene.CreateObject("Torch");
    // As a child of the camera the light moves and turns with it, which the volume test relies on.
    torch.transform().SetParent(&cam.transform(), false);
    spot = &torch.AddComponent<Light>();
    spot->type = LightType::Spot;
    // The full opening, 30 degrees to each side: AsideBox at x = 5, z = 4 is about 51 degrees off
    // the axis.
    spot->spotAngle = 60;
    spot->range = 14;
  }
  GameObject& Add(Scene& scene, const char* name, Vector3 at, PrimitiveType type = PrimitiveType::Box) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<MeshRenderer>(type, Material{});
    return o;
  }
  // Candidates come from the camera's draw list and are then narrowed by the light's view. Both
  // are worked out at the call, so everything must be in place before it.
  window::ShadowCasters Casters() {
    window::DrawList list;
    auto f = window::Frustum::FromViewProjection(camera->projectionMatrix() * camera->viewMatrix());
    window::BuildDrawList(RenderWorld::Of(*engine), *camera, f, 0, list);
    window::ShadowCasters out;
    window::SelectShadowCasters(list, window::SpotShadowOf(*spot), out);
    return out;
  }
  Camera* camera = nullptr;
  Light* spot = nullptr;
};

TEST_F(SpotShadowTest, SolidShapesInTheConeAndNearEnoughCastGroupedByPrimitiveButNotWhatIsHeld) {
  LoadScene("Casters", [&](Scene& scene) {
    Build(scene);
    Add(scene, "NearBox", {0, 0, 3});
    Add(scene, "Ball", {0.3f, 0, 4}, PrimitiveType::Sphere);
    Add(scene, "OtherBox", {-0.3f, 0, 5});
    Add(scene, "Floor", {0, -1, 4}, PrimitiveType::Plane);   // receives only
    Add(scene, "Decal", {0, 0.5f, 4}, PrimitiveType::Quad);   // receives only
    Add(scene, "FarBox", {0, 0, 12});                         // beyond the caster reach
    Add(scene, "AsideBox", {5, 0, 4});                        // in view, outside the cone
    // Held in front of the light: what the sitter carries casts nothing.
    Add(scene, "Carried", {0, -0.2f, 0.6f}).transform().SetParent(&camera->transform());
  });
  window::ShadowCasters casters = Casters();
  ASSERT_EQ(casters.instances.size(), 3u);
  ASSERT_EQ(casters.runs.size(), 2u);
  EXPECT_EQ(casters.runs[0].type, PrimitiveType::Box);
  EXPECT_EQ(casters.runs[0].count, 2u);
  EXPECT_EQ(casters.runs[1].type, PrimitiveType::Sphere);
  // Ball was added between the two boxes, but the boxes are grouped into slots 0 and 1, so the
  // sphere's run starts at 2.
  EXPECT_EQ(casters.runs[1].first, 2u);
}

TEST_F(SpotShadowTest, TheMapLooksAlongTheLightFromItsPlace) {
  LoadScene("Volume", [&](Scene& scene) { Build(scene); });
  camera->transform().SetPosition({1, 1.5f, 2});
  camera->transform().SetEulerAngles({0, 90, 0});  // along +X
  window::SpotShadowView view = window::SpotShadowOf(*spot);
  auto clip = [&](Vector3 p) {
    glm::vec4 c = view.viewProjection * glm::vec4(p.x, p.y, p.z, 1);
    // Dividing by w gives normalised coordinates, in which the light's axis lies at x = 0, y = 0.
    return glm::vec3(c) / c.w;
  };
  // Points 3 and 8 units ahead of the light, which stands at x = 1.
  glm::vec3 ahead = clip({4, 1.5f, 2}), farther = clip({9, 1.5f, 2});
  EXPECT_NEAR(ahead.x, 0, 1e-4);
  EXPECT_NEAR(ahead.y, 0, 1e-4);
  EXPECT_LT(ahead.z, farther.z);
  EXPECT_GT(clip({4, 2.5f, 2}).y, 0.1f) << "up stays up";
  // Facing +X, right is towards -Z, so z = 1 is one unit to the right of the light at z = 2.
  EXPECT_GT(clip({4, 1.5f, 1}).x, 0.1f) << "right stays right";
  EXPECT_FALSE(view.frustum.Intersects({-2, 1.5f, 2}, 0.2f)) << "behind the light";
  EXPECT_TRUE(view.frustum.Intersects({12, 1.5f, 2}, 0.2f));
}

}  // namespace
