// What one camera is given to draw: shown renderers in view and on its layers, blended ones far
// to near, halos around glowing things, particles as billboards.
#include "support/EngineFixture.h"
#include "platform/core/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/DrawList.h"
#include "platform/window/Frustum.h"

namespace {
using namespace platform;
using window::DrawList;

// Each test builds a small scene through LoadScene, takes a draw list for its one camera and
// checks which lists the objects landed in and in what order. Build must run in the scene callback
// before Draw, which dereferences the camera that Build stores. The camera keeps its default
// transform at the origin looking along +Z, so an object's world z doubles as its depth. Draw
// fills a fresh list on each call, so one test can compare the scene before and after a change, or
// at two moments.
class DrawListTest : public testing_support::EngineTest {
 protected:
  MeshRenderer& Add(Scene& scene, Vector3 at, Material m = {}, PrimitiveType type = PrimitiveType::Box) {
    GameObject& o = scene.CreateObject("Thing");
    o.transform().SetPosition(at);
    return o.AddComponent<MeshRenderer>(type, m);
  }
  void Build(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    camera = &cam.AddComponent<Camera>();
  }
  // `seconds` is the clock handed to the list builder, so a test can pick a moment of an animation
  // without running frames.
  DrawList Draw(double seconds = 0) {
    DrawList list;
    window::Frustum f = window::Frustum::FromViewProjection(camera->projectionMatrix() * camera->viewMatrix());
    window::BuildDrawList(RenderWorld::Of(*engine), *camera, f, seconds, list);
    return list;
  }
  // Element 11 is row 2, column 3 of a row-major matrix: the z of the translation.
  static float Z(const window::MeshInstance& i) { return i.model[11]; }

  Camera* camera = nullptr;
};

TEST_F(DrawListTest, OnlyWhatTheCameraCanSee) {
  MeshRenderer *front = nullptr, *hidden = nullptr, *otherLayer = nullptr;
  LoadScene("View", [&](Scene& scene) {
    Build(scene);
    front = &Add(scene, {0, 0, 5});
    Add(scene, {0, 0, -5});  // behind the camera
    Add(scene, {50, 0, 5});  // far off to the side
    // This one and the next stand inside the view, so only the inactive object or the layer can
    // keep them out.
    hidden = &Add(scene, {0, 1, 5});
    hidden->gameObject().SetActive(false);
    otherLayer = &Add(scene, {0, -1, 5});
    otherLayer->gameObject().layer = 5;
  });
  // Of the five, the front box and the one on layer 5 remain; clearing bit 5 of the mask then
  // leaves one.
  EXPECT_EQ(Draw().solidCount(), 2u);
  camera->cullingMask = ~(1u << 5);
  EXPECT_EQ(Draw().solidCount(), 1u);
  // Here the renderer is switched off while its object stays active, a separate case from the
  // hidden object above.
  front->SetEnabled(false);
  EXPECT_EQ(Draw().solidCount(), 0u);
}

TEST_F(DrawListTest, SolidNearFirstShellsLastBlendedFarFirstMirroredApart) {
  LoadScene("Order", [&](Scene& scene) {
    Build(scene);
    for (float z : {9.0f, 3.0f, 6.0f}) Add(scene, {0, 0, z});
    Add(scene, {0, 1, 3.5f}, {}, PrimitiveType::Sphere);
    // A wall far off but wide, and a rug: their near edges are nearest, yet everything else
    // stands in front of them, so they go last, the smaller first.
    Add(scene, {0, 0, 12}, {}, PrimitiveType::Cylinder).transform().SetLocalScale({20, 4, 1});
    Add(scene, {0, -1, 4}).transform().SetLocalScale({6, 0.05f, 3});
    Material glass;
    glass.color.a = 0.5f;
    // The farthest pane is the only sphere, so its type alone identifies it at the head of the
    // blended list.
    for (float z : {4.0f, 8.0f, 2.0f}) Add(scene, {0, 0, z}, glass, z == 8.0f ? PrimitiveType::Sphere : PrimitiveType::Box);
    Add(scene, {1, 0, 5}).transform().SetLocalScale({-1, 1, 1});
  });
  DrawList list = Draw();
  ASSERT_EQ(list.solid.size(), 7u);
  size_t covered = 0;
  for (const window::MeshRun& run : list.solidRuns) {
    EXPECT_EQ(run.first, covered) << "runs cover the solid list in order";
    covered += run.count;
  }
  // Without this sum, instances left behind the last run would go unnoticed.
  EXPECT_EQ(covered, list.solid.size());
  // The fewest runs here: the box at 3, the sphere, the mirrored box, the boxes at 6 and 9 with
  // the rug, and the wall.
  ASSERT_GE(list.solidRuns.size(), 5u);
  // The small things near to far, to within the 2 m bands in which primitives are grouped.
  const size_t small = list.solid.size() - 2;
  // The sphere at 3.5 may precede the box at 3, but 6 after 9 fails, since 6 is less than 7.
  for (size_t i = 1; i < small; ++i) EXPECT_GE(Z(list.solid[i]), Z(list.solid[i - 1]) - 2.0f) << i;
  EXPECT_EQ(Z(list.solid[0]), 3.0f);
  EXPECT_EQ(Z(list.solid[small - 1]), 9.0f);
  EXPECT_EQ(Z(list.solid[small]), 4.0f) << "the rug before the wall";
  EXPECT_EQ(list.solidRuns.back().type, PrimitiveType::Cylinder);
  EXPECT_EQ(Z(list.solid.back()), 12.0f);
  int mirrored = 0;
  for (const window::MeshRun& run : list.solidRuns) mirrored += run.mirrored ? int(run.count) : 0;
  EXPECT_EQ(mirrored, 1) << "a negative scale turns the triangles round";
  ASSERT_EQ(list.transparent.size(), 3u);
  EXPECT_EQ(list.transparent[0].type, PrimitiveType::Sphere);
  EXPECT_GT(list.transparent[1].distance, list.transparent[2].distance);
}

// Round shapes drawn small get coarser meshes; flat ones have but one, and up close or in an
// orthographic view everything is drawn in full.
TEST(DrawListDetail, CoarserAsTheShapeGetsSmallOnScreen) {
  using window::DetailFor;
  // 1 / tan(30°), so radius * scale / distance is roughly the share of half the view's height that
  // a shape covers.
  const float scale = 1.732f;  // 60 degrees high
  struct Case {
    PrimitiveType type;
    float radius, distance, projectionScale;
    MeshDetail expected;
  };
  // By that measure the first three cover about 0.29, 0.04 and 0.013. The fifth has the camera
  // inside its radius, and a scale of 0 stands for the orthographic view.
  const Case cases[] = {
      {PrimitiveType::Sphere, 0.5f, 3.0f, scale, MeshDetail::Full},
      {PrimitiveType::Capsule, 0.25f, 11.0f, scale, MeshDetail::Reduced},
      {PrimitiveType::Cylinder, 0.03f, 4.0f, scale, MeshDetail::Least},
      {PrimitiveType::Box, 0.03f, 40.0f, scale, MeshDetail::Full},
      {PrimitiveType::Sphere, 2.0f, 1.0f, scale, MeshDetail::Full},
      {PrimitiveType::Sphere, 0.03f, 40.0f, 0.0f, MeshDetail::Full},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetailFor(c.type, c.radius, c.distance, c.projectionScale), c.expected)
        << PrimitiveName(c.type) << " radius " << c.radius << " at " << c.distance;
}

TEST_F(DrawListTest, GlowBreathesAndHasAHalo) {
  MeshRenderer* glow = nullptr;
  LoadScene("Glow", [&](Scene& scene) {
    Build(scene);
    glow = &Add(scene, {0, 0, 4}, Material::Glow({1, 0.7f, 0.3f, 1}), PrimitiveType::Sphere);
    Add(scene, {1, 0, 4});
  });
  DrawList atPeak = Draw(kGlowPeriod * 0.25), atRest = Draw(kGlowPeriod * 0.75);
  // The plain box beside it is solid, so the single blended entry is the glowing sphere.
  ASSERT_EQ(atPeak.transparent.size(), 1u);
  EXPECT_GT(atPeak.transparent[0].instance.emission[0], atRest.transparent[0].instance.emission[0]);
  ASSERT_EQ(atPeak.additive.size(), 1u);
  EXPECT_EQ(atPeak.additive[0].halo, 1.0f);
  EXPECT_GT(atPeak.additive[0].color[0], atRest.additive[0].color[0]);
  glow->gameObject().SetActive(false);
  EXPECT_TRUE(Draw().additive.empty()) << "a hidden highlight leaves no halo";
}

TEST_F(DrawListTest, ParticlesBecomeBillboards) {
  ParticleSystem* burst = nullptr;
  LoadScene("Particles", [&](Scene& scene) {
    Build(scene);
    GameObject& o = scene.CreateObject("Vanish");
    o.transform().SetPosition({0, 0, 3});
    burst = &o.AddComponent<ParticleSystem>();
    ParticleSystem::MakeVanishBurst(*burst);
    GameObject& f = scene.CreateObject("Flies");
    f.transform().SetPosition({0, 0, 3});
    ParticleSystem::MakeFlies(f.AddComponent<ParticleSystem>());
  });
  DrawList list = Draw();
  // The count matches the burst alone, so the flies must go to the blended list instead.
  EXPECT_EQ(int(list.additive.size()), burst->particleCount());
  EXPECT_FALSE(list.blended.empty());
  // Order is only checked to within 1 m: z 3.2 after 2.5 passes, 3.8 after 2.5 does not.
  for (size_t i = 1; i < list.blended.size(); ++i)
    EXPECT_GE(list.blended[i - 1].position[2], list.blended[i].position[2] - 1.0f);
}

}  // namespace
