// Which lights light the picture: the flashlight always, then the nearest lamps in view.
#include "support/EngineFixture.h"
#include "platform/core/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Models.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/Frustum.h"
#include "platform/window/LightPicker.h"

namespace {
using namespace platform;
using platform::window::Frustum;
using platform::window::PickLights;

// The scene is built so that creation order and distance order differ: lamps are made at z 6, 2, 8
// and 4, so a picker that skipped sorting would hand them back in the wrong order.
class LightPickerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("Lamps", [this](Scene& scene) {
      GameObject& cam = scene.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      camera = &cam.AddComponent<Camera>();
      flashlight = &Models::Flashlight(cam);
      // Lamps straight ahead at 2, 4, 6 and 8 m, one behind the camera far out of reach.
      for (float z : {6.0f, 2.0f, 8.0f, 4.0f}) Lamp(scene, {0, 0, z});
      // Kept apart from the loop because its range of 5 around z = -30 ends at z = -25, well short
      // of anything a camera looking along +z can see.
      behind = Lamp(scene, {0, 0, -30});
    });
  }
  Light* Lamp(Scene& scene, Vector3 at) {
    GameObject& o = scene.CreateObject("Lamp");
    o.transform().SetPosition(at);
    Light& l = o.AddComponent<Light>();
    l.range = 5;
    return &l;
  }
  window::PickedLights Pick(int lamps) {
    // Projection times view takes world points to clip space, so the frustum's planes come out in
    // world space, where the lamps' positions are. It is rebuilt on each call and follows the
    // camera.
    Frustum frustum = Frustum::FromViewProjection(camera->projectionMatrix() * camera->viewMatrix());
    return PickLights(RenderWorld::Of(*engine).lights(), *camera, frustum, lamps);
  }
  static std::vector<float> Distances(const window::PickedLights& picked) {
    std::vector<float> d;
    // The z coordinate stands in for the distance, which holds only while the lamps sit on the
    // camera's forward axis; the order of the picked list is kept.
    for (const Light* l : picked.lamps) d.push_back(l->transform().position().z);
    return d;
  }

  Camera* camera = nullptr;
  Light* flashlight = nullptr;
  Light* behind = nullptr;
};

TEST_F(LightPickerTest, FlashlightThenNearestLampsInView) {
  window::PickedLights picked = Pick(3);
  EXPECT_EQ(picked.flashlight, flashlight);
  EXPECT_EQ(Distances(picked), (std::vector<float>{2, 4, 6}));
  EXPECT_EQ(Pick(10).lamps.size(), 4u) << "the lamp behind, out of reach of the view, is left out";
  EXPECT_TRUE(Pick(0).lamps.empty());
}

TEST_F(LightPickerTest, SwitchedOffLightsAreNotPicked) {
  flashlight->gameObject().SetActive(false);
  // The picker hands out const lights, so the cast is needed to switch one off. With one lamp
  // allowed, this is the lamp at z = 2.
  auto* nearest = const_cast<Light*>(Pick(1).lamps.front());
  nearest->gameObject().SetActive(false);
  window::PickedLights picked = Pick(2);
  EXPECT_EQ(picked.flashlight, nullptr);
  EXPECT_EQ(Distances(picked), (std::vector<float>{4, 6}));
  // A light with no strength is as good as off.
  const_cast<Light*>(picked.lamps.front())->intensity = 0;
  // The lamp at 2 is inactive and the one at 4 has intensity 0, so neither uses up a place and the
  // two places go to 6 and 8.
  EXPECT_EQ(Distances(Pick(2)), (std::vector<float>{6, 8}));
}

}  // namespace
