/*
 * Checks rays, sphere casts and overlaps against small scenes whose distances can be worked out
 * from positions and sizes. A test loads a scene through a builder function, casts into it, mostly
 * along +Z from the origin, and compares the object, distance or normal of the hit. Several tests
 * then change, hide, disable or destroy something and cast again, to see that queries follow the
 * live scene. The last test looks at the lines and triangles a box gives out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"

using namespace platform;
using namespace physics_test;

namespace {

class QueryTest : public testing_support::EngineTest {
 protected:
  // Layer 8 needs its name before GetMask("Wall") can find it; Corridor puts WallBox on the same
  // number.
  void SetUp() override { LayerMask::SetLayerName(8, "Wall"); }
};

// Boxes along +Z at z = 3 (layer 2), 5 (default), 7 (a trigger), 9 ("Wall").
void Corridor(Scene& s) {
  // The boxes are one unit deep, so a ray from the origin meets their near faces at 2.5, 4.5, 6.5
  // and 8.5.
  AddBox(s, "IgnoredBox", {0, 0, 3}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);
  AddBox(s, "NearBox", {0, 0, 5}, {1, 1, 1});
  AddBox(s, "Volume", {0, 0, 7}, {1, 1, 1}).isTrigger = true;
  AddBox(s, "WallBox", {0, 0, 9}, {1, 1, 1}, 8);
}

TEST_F(QueryTest, RaycastReturnsNearestHitThatPassesMaskAndTriggerFilter) {
  LoadScene("Corridor", Corridor);
  struct Case {
    const char* what;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const char* expected;
  };
  // The ray is the same in all rows and the mask alone decides: all layers stop at 2.5, the
  // default mask passes on to 4.5, and the Wall mask goes through to 8.5.
  const Case cases[] = {
      {"default mask skips layer 2", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "NearBox"},
      {"all layers", Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, "IgnoredBox"},
      {"named layer only", LayerMask::GetMask("Wall"), QueryTriggerInteraction::UseGlobal, "WallBox"},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers)) << c.what;
    EXPECT_EQ(hit.gameObject->name, c.expected) << c.what;
  }
  // With the near box hidden the trigger volume is next.
  engine->scenes().GetActiveScene().Find("NearBox")->SetActive(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, LayerMask::GetMask("Default"),
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject->name, "Volume");
  // Without Collide the trigger is passed over, and WallBox is on layer 8, outside this mask, so
  // nothing remains to hit.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, LayerMask::GetMask("Default")));
}

TEST_F(QueryTest, RaycastHitDescribesPointNormalDistanceAndBody) {
  LoadScene("Corridor", [](Scene& s) {
    Corridor(s);
    // Its front is at 4 - 0.25 = 3.75, ahead of NearBox at 4.5.
    AddBall(s, "Ball", {0, 0, 4}, 0.25f).isKinematic = true;
  });
  RaycastHit hit;
  // The direction has length 2 on purpose: the distance must still come out as 3.75 in world
  // units, not as half of that.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
  EXPECT_EQ(hit.gameObject->name, "Ball");
  EXPECT_NEAR(hit.distance, 3.75f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 3.75f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  ASSERT_NE(hit.rigidbody, nullptr);
  // For a collider that belongs to a body, the hit's transform is the body's.
  EXPECT_EQ(hit.transform, &hit.rigidbody->transform());
  EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<SphereCollider>());
}

TEST_F(QueryTest, AColliderOnAChildOfABodyIsHitAsPartOfThatBody) {
  // A door body with a side panel on a child object, ahead of the ray at z = 4.
  Scene& scene = LoadScene("Door", [](Scene& s) {
    GameObject& door = AddBox(s, "Door", {0, 0, 6}, {1, 1, 1}).gameObject();
    door.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& side = s.CreateObject("Side", door);
    // Puts the panel at z = 6 - 1.75 = 4.25; being 0.5 deep, it has its front at 4.0, ahead of the
    // door's own at 5.5.
    side.transform().SetLocalPosition({0, 0, -1.75f});
    side.AddComponent<BoxCollider>().size = {1, 1, 0.5f};
  });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject->name, "Side");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_EQ(hit.rigidbody, scene.Find("Door")->GetComponent<Rigidbody>());
  // gameObject names the object that carries the collider, while transform and rigidbody name the
  // body above it.
  EXPECT_EQ(hit.transform->gameObject().name, "Door");
  scene.Find("Door/Side")->GetComponent<BoxCollider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "the body's own box is still there";
  EXPECT_EQ(hit.gameObject->name, "Door");
}

TEST_F(QueryTest, RaysMeetTurnedBoxesOnTheirTurnedFaces) {
  LoadScene("Turned", [](Scene& s) {
    AddBox(s, "Diamond", {0, 0, 5}, {1, 1, 1}).transform().SetRotation(Quaternion::Euler(0, 45, 0));
  });
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // Turned by 45 degrees, the unit box reaches half its diagonal towards the ray, about 0.707, so
  // the hit is at about 4.293.
  EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f), 1e-3f) << "the corner points at the ray";
  // Moved 0.2 aside to meet a flat face, as the normal at the corner itself would be ambiguous.
  // Which way x points depends on the side, so its size alone is compared.
  ASSERT_TRUE(Physics::Raycast({0.2f, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(std::abs(hit.normal.x), std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-3f);
}

TEST_F(QueryTest, AShapeChangedAfterItWasBuiltIsWhatTheNextRayMeets) {
  // A unit box at z = 5 on a holder, and a ball of radius 0.5 at z = 5 beside it at x = 3; rays
  // along +Z meet each at 4.5 until something changes.
  struct Case {
    const char* what;
    float x;
    // Applied after a first ray has met the unchanged shape, so a shape kept from that first query
    // would give the old 4.5 and fail.
    std::function<void(Scene&)> change;
    float distance;
  };
  auto box = [](Scene& s) { return s.Find("Holder/Box")->GetComponent<BoxCollider>(); };
  // The near face follows from the change: size 3 gives 5 - 1.5 = 3.5, a centre moved by 1 gives
  // 5.5, and a holder scaled by 2 gives 5 - 1 = 4. A radius of -2 shrinks to about 0.001, hence
  // 4.999; taken as 2 it would give 3.
  const Case cases[] = {
      {"box size", 0, [&](Scene& s) { box(s)->size = {1, 1, 3}; }, 3.5f},
      {"box center", 0, [&](Scene& s) { box(s)->center = {0, 0, 1}; }, 5.5f},
      {"holder scale", 0, [](Scene& s) { s.Find("Holder")->transform().SetLocalScale({1, 1, 2}); }, 4.0f},
      {"ball radius", 3, [](Scene& s) { s.Find("Ball")->GetComponent<SphereCollider>()->radius = 1; }, 4.0f},
      {"a size that needs a clamp", 3, [](Scene& s) { s.Find("Ball")->GetComponent<SphereCollider>()->radius = -2; },
       4.999f},
  };
  for (const Case& c : cases) {
    Scene& scene = LoadScene("Shapes", [](Scene& s) {
      GameObject& holder = s.CreateObject("Holder");
      holder.transform().SetPosition({0, 0, 5});
      GameObject& child = s.CreateObject("Box", holder);
      child.AddComponent<BoxCollider>();
      GameObject& ball = s.CreateObject("Ball");
      ball.transform().SetPosition({3, 0, 5});
      ball.AddComponent<SphereCollider>().radius = 0.5f;
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({c.x, 0, 0}, {0, 0, 1}, hit)) << c.what;
    ASSERT_NEAR(hit.distance, 4.5f, 1e-3f) << c.what;
    c.change(scene);
    // Repeated over three frames so that the new shape has to hold, not just appear once.
    for (int frame = 0; frame < 3; ++frame) {
      engine->Frame();
      ASSERT_TRUE(Physics::Raycast({c.x, 0, 0}, {0, 0, 1}, hit)) << c.what;
      EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << c.what << ", frame " << frame;
    }
  }
}

TEST_F(QueryTest, BadRaysHitNothing) {
  LoadScene("Corridor", Corridor);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "zero direction";
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 0.0f)) << "zero distance";
  // NearBox begins at 4.5, half a unit past the end of this ray.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f)) << "too short";
  // The ray runs from z = 5 to 6.5 and WallBox begins at 8.5, so the only solid box it could
  // report is the one it starts in.
  EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, hit, 1.5f)) << "starts inside the box";
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 0}, hit, 10.0f)) << "zero sphere direction";
}

TEST_F(QueryTest, DestroyedAndHiddenObjectsAreNeverReturned) {
  Scene& scene = LoadScene("Corridor", Corridor);
  GameObject* near = scene.Find("NearBox");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  Destroy(*near);
  engine->Frame();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The ray goes on to WallBox because Volume, which comes before it, is a trigger.
  EXPECT_EQ(hit.gameObject->name, "WallBox");
  scene.Find("WallBox")->SetActive(false);
  // IgnoredBox is still there, but the default mask leaves its layer out.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(QueryTest, SphereCastFromTheFloorFindsTheCeilingAbove) {
  // A floor and a ceiling whose underside is at y = 1.5: the free height above the floor.
  LoadScene("Room", [](Scene& s) {
    AddFloor(s);
    AddBox(s, "Ceiling", {0, 2, 0}, {10, 1, 10});
  });
  RaycastHit hit;
  // The sphere starts half sunk in the floor, which must not count as a hit. The distance is how
  // far its centre travels: 1.5 - 0.4 = 1.1.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.4f, {0, 1, 0}, hit, 10.0f));
  EXPECT_EQ(hit.gameObject->name, "Ceiling");
  EXPECT_NEAR(hit.distance, 1.1f, 0.01f);
  EXPECT_NEAR(hit.normal.y, -1.0f, 1e-3f);
  // The ceiling ends at x = 5, so at x = 20 nothing is overhead.
  EXPECT_FALSE(Physics::SphereCast({20, 0, 0}, 0.4f, {0, 1, 0}, hit, 10.0f)) << "open sky beside the room";
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.4f, {0, 1, 0}, hit, 1.0f)) << "ceiling beyond the distance";
}

TEST_F(QueryTest, OverlapSphereListsTouchingColliders) {
  LoadScene("Corridor", Corridor);
  // The sphere spans z = 2.8 to 5.2, touching the boxes at 2.5 to 3.5 and 4.5 to 5.5 but not
  // Volume at 6.5. Unlike a default ray, the overlap also lists the box on layer 2.
  std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 4}, 1.2f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->name(), "IgnoredBox");
  EXPECT_EQ(found[1]->name(), "NearBox");
}

TEST_F(QueryTest, PersistentObjectsStayQueryableAfterASceneChange) {
  Scene& first = LoadScene("Corridor", [](Scene& s) {
    AddBox(s, "Keeper", {0, 0, 20}, {1, 1, 1}).gameObject().AddComponent<Rigidbody>().isKinematic = true;
  });
  engine->Frame();
  // Called while the first scene is still loaded, since the next LoadScene would otherwise take
  // Keeper away with it.
  DontDestroyOnLoad(*first.Find("Keeper"));
  LoadScene("Empty", [](Scene&) {});
  // Leaves time for the scene change to settle, so the ray tests what physics holds afterwards.
  engine->RunFrames(3);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject->name, "Keeper");
}

}  // namespace

namespace {

TEST_F(QueryTest, DebugViewListsEveryColliderAsLinesAndTriangles) {
  Scene& scene = LoadScene("One", [](Scene& s) { AddBox(s, "Box", {0, 0, 5}, {2, 2, 2}); });
  std::vector<Vector3> lines = Physics::DebugLines();
  // Two points for each edge make 24.
  EXPECT_EQ(lines.size(), 24u) << "a box is twelve edges";
  // The box is 2 deep around z = 5, so its corners lie at 4 or 6.
  for (const Vector3& v : lines) EXPECT_NEAR(std::abs(v.z - 5.0f), 1.0f, 1e-4f);
  std::vector<Vector3> triangles;
  scene.Find("Box")->GetComponent<BoxCollider>()->AppendTriangles(triangles);
  // Six faces of two triangles with three corners make 36 points.
  ASSERT_EQ(triangles.size(), 36u);
  for (size_t i = 0; i < triangles.size(); i += 3) {
    // The cross product's direction depends on the order of the corners. It is compared with the
    // line from the box's centre to the triangle's middle, so a triangle wound the wrong way gives
    // a negative product.
    Vector3 normal = Vector3::Cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]);
    Vector3 outward = (triangles[i] + triangles[i + 1] + triangles[i + 2]) / 3.0f - Vector3(0, 0, 5);
    EXPECT_GT(Vector3::Dot(normal, outward), 0.0f) << "wound outwards, as baking expects";
  }
}

}  // namespace
