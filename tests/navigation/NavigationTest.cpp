/*
 * Bakes a navigation mesh from small box scenes and checks the paths, agents and point queries
 * that use it. The walking tests load a walled yard, give its agent a destination and run frames,
 * then read the agent's position, velocity and remaining distance. The mesh queries are static
 * calls that answer for the loaded scene, so a scene must be loaded before them. Expected
 * distances follow from the box sizes and an agent radius of 0.5, which the mesh keeps clear of
 * edges and walls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// The position is the centre of the box, so a floor 1 thick placed at y = -0.5 has its top at 0.
BoxCollider& AddBox(Scene& scene, const std::string& name, const Vector3& position, const Vector3& size) {
  GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(position);
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.size = size;
  return box;
}

// A 20 x 20 floor (top at y = 0) split by a wall along z = 0 from x = -6 to 6; the way round is
// past either end of the wall.
void Yard(Scene& s) {
  AddBox(s, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  // The wall fills z = -0.25 to 0.25, and the floor ends at x = -10 and 10, which leaves a gap 4
  // wide at either end.
  AddBox(s, "Wall", {0, 1, 0}, {12, 2, 0.5f});
}

NavMeshAgent& AddAgent(Scene& s, const Vector3& at) {
  GameObject& object = s.CreateObject("Enemy");
  object.transform().SetPosition(at);
  NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
  agent.stoppingDistance = 0.5f;
  return agent;
}

class NavigationTest : public testing_support::EngineTest {
 protected:
  NavMeshAgent& LoadYard(const Vector3& start = {0, 0, -5}) {
    // `start` is captured by value so that the build step does not depend on the lifetime of the
    // reference parameter.
    Scene& scene = LoadScene("Yard", [start](Scene& s) {
      Yard(s);
      AddAgent(s, start);
    });
    return *scene.Find("Enemy")->GetComponent<NavMeshAgent>();
  }
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndStopsWithinItsStoppingDistance) {
  NavMeshAgent& agent = LoadYard();
  Transform& body = agent.transform();
  Vector3 goal(0, 0, 5);
  ASSERT_TRUE(agent.SetDestination(goal));
  // The straight line is 10 long. Round the wall's end at x = 6 it is at least 2 x sqrt(6 x 6 + 5
  // x 5), about 15.6, so 12 tells the two apart.
  EXPECT_GT(agent.remainingDistance(), 12.0f) << "the path goes round, not through";
  bool crossedTheWall = false;
  Vector3 lastHeading;
  // 900 frames are 15 seconds at 60 frames a second, long enough for the agent to arrive and come
  // to rest before the final checks.
  for (int frame = 0; frame < 60 * 15; ++frame) {
    engine->Frame();
    Vector3 p = body.position();
    // The band is 0.25 deeper than the wall on each side. An agent that keeps its radius away from
    // the wall stays outside it.
    if (std::abs(p.x) < 6.0f && std::abs(p.z) < 0.5f) crossedTheWall = true;
    Vector3 v = agent.velocity();
    // The heading is kept from frames with real speed, because the direction of a velocity near
    // zero means nothing once the agent has stopped. Height is dropped as the agent turns about
    // the vertical.
    if (Vector3(v.x, 0, v.z).magnitude() > 1.0f) lastHeading = Vector3(v.x, 0, v.z);
  }
  EXPECT_FALSE(crossedTheWall);
  EXPECT_LT(Vector3::Angle(body.forward(), lastHeading), 10.0f) << "the agent turns towards where it walks";
  EXPECT_LE(Vector3::Distance(body.position(), goal), agent.stoppingDistance + 0.05f);
  EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance + 0.05f);
  EXPECT_LT(agent.velocity().magnitude(), 0.01f);
  EXPECT_NEAR(body.position().y, 0.0f, 0.1f);
}

TEST_F(NavigationTest, ADestinationOffTheMeshLeadsToTheNearestReachablePoint) {
  NavMeshAgent& agent = LoadYard();
  ASSERT_TRUE(agent.SetDestination({0, 0, -40}));  // beyond the floor's edge at z = -10
  // destination() reports the point on the mesh that was chosen, not the one asked for: -10 + 0.5
  // = -9.5.
  EXPECT_NEAR(agent.destination().z, -9.5f, 0.3f) << "the edge, less the agent's radius";
  engine->RunSeconds(5);
  EXPECT_LE(Vector3::Distance(agent.transform().position(), agent.destination()), agent.stoppingDistance + 0.05f);
}

TEST_F(NavigationTest, SamplePositionFindsTheNearestMeshPointWithinItsDistance) {
  LoadYard();
  struct Case {
    Vector3 point;
    float maxDistance;
    bool found;
  };
  const Case cases[] = {
      {{3, 1, 4}, 2.0f, true},    // just above the floor
      {{3, 5, 4}, 2.0f, false},   // too high above it
      {{15, 0, 4}, 2.0f, false},  // beside the floor
      {{15, 0, 4}, 6.0f, true},   // the edge is about 5.5 away
      {{3, 0, 4}, 0.0f, false},   // no distance at all
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    bool found = NavMesh::SamplePosition(c.point, hit, c.maxDistance);
    EXPECT_EQ(found, c.found) << ToString(c.point) << " within " << c.maxDistance;
    // A failed query promises nothing about `hit`, so its fields are read after a success alone.
    if (!found) continue;
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    // Both overloads must give the same point. The fallback (99, 99, 99) lies far outside the
    // yard, so an empty result cannot match by chance.
    EXPECT_EQ(NavMesh::SamplePosition(c.point, c.maxDistance).value_or(Vector3(99, 99, 99)), hit.position);
  }
}

TEST_F(NavigationTest, ADisabledAgentStaysAndIsPutBackOnTheMeshWhenEnabled) {
  NavMeshAgent& agent = LoadYard();
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  engine->RunFrames(10);
  agent.SetEnabled(false);
  Vector3 stopped = agent.transform().position();
  engine->RunFrames(30);
  EXPECT_EQ(agent.transform().position(), stopped);
  // A disabled agent refuses a destination instead of storing it for later.
  EXPECT_FALSE(agent.SetDestination({0, 0, 5}));

  agent.transform().SetPosition({3, 1.5f, -4});  // in the air beside the bed, say
  engine->Frame();
  // Enabling acts at once, with no frame before the checks: the agent drops from y = 1.5 to the
  // floor and keeps its x. Its earlier path is gone, so it needs a new destination.
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_NEAR(agent.transform().position().x, 3.0f, 0.01f);
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.1f);
  EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavigationTest, MovingAnEnabledAgentsTransformWarpsIt) {
  NavMeshAgent& agent = LoadYard();
  ASSERT_TRUE(agent.SetDestination({-8, 0, -8}));
  engine->RunFrames(5);
  agent.transform().SetPosition({8, 0, 8});
  engine->Frame();
  // The slack of 0.2 covers the walking the agent may already do in the frame that applies the
  // warp.
  EXPECT_NEAR(Vector3::Distance(agent.transform().position(), {8, 0, 8}), 0.0f, 0.2f);
  // From (8, 8) to (-8, -8) the straight line alone is 16 x sqrt(2), about 22.6. From the first
  // position it was about 8.5, so an old path would fail this.
  EXPECT_GT(agent.remainingDistance(), 20.0f) << "replanned from where it was put";
}

TEST_F(NavigationTest, DoorsItemsAndThePlayerAreLeftOutOfTheMesh) {
  // Two rooms joined by a doorway at x = 0 in a wall along z = 0; something stands in the doorway.
  enum class Blocker { Marked, DynamicBody, Mover, Plain };
  struct Case {
    const char* what;
    Blocker blocker;
    bool through;
  };
  const Case cases[] = {{"marked not walkable", Blocker::Marked, true},
                        {"dynamic body", Blocker::DynamicBody, true},
                        {"capsule mover", Blocker::Mover, true},
                        {"plain static box", Blocker::Plain, false}};
  for (const Case& c : cases) {
    LoadScene("Rooms", [c](Scene& s) {
      AddBox(s, "Floor", {0, -0.5f, 0}, {20, 1, 20});
      // The walls span x = -10 to -1.5 and 1.5 to 10. The opening is 3 wide, exactly the width of
      // the box placed in it.
      AddBox(s, "WallLeft", {-5.75f, 1, 0}, {8.5f, 2, 0.5f});
      AddBox(s, "WallRight", {5.75f, 1, 0}, {8.5f, 2, 0.5f});
      GameObject& door = s.CreateObject("Door");
      door.transform().SetPosition({0, 1, 0});
      if (c.blocker == Blocker::Mover) {
        door.AddComponent<CharacterController>();
      } else {
        door.AddComponent<BoxCollider>().size = {3, 2, 0.5f};
        if (c.blocker == Blocker::Marked) door.AddComponent<NavMeshIgnore>();
        if (c.blocker == Blocker::DynamicBody) door.AddComponent<Rigidbody>();
      }
    });
    NavMeshPath path;
    // CalculatePath succeeds even when the doorway is blocked, giving a path that stops short;
    // `complete` is what tells whether the far room was reached.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path)) << c.what;
    EXPECT_EQ(path.complete, c.through) << c.what;
  }
}

}  // namespace

namespace {

TEST_F(NavigationTest, DebugTrianglesCoverTheWalkableFloor) {
  LoadYard();
  std::vector<Vector3> triangles = NavMesh::DebugTriangles();
  ASSERT_FALSE(triangles.empty());
  ASSERT_EQ(triangles.size() % 3, 0u);
  float area = 0.0f;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    EXPECT_NEAR(triangles[i].y, 0.0f, 0.1f);
    // Half the length of the cross product of two edges is the area of the triangle, whichever way
    // it is wound.
    area += 0.5f * Vector3::Cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]).magnitude();
  }
  // 19 x 19 once the agent's radius is kept from the edges, less about 20 round the wall.
  EXPECT_GT(area, 310.0f);
  // The wall's hole is (12 + 1) x (0.5 + 1) = 19.5, which leaves about 341.5. A mesh that ignored
  // the wall would come to 361 and fail here.
  EXPECT_LT(area, 361.0f);
}

}  // namespace
