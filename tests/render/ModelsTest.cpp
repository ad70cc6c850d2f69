// The composite models: drawable, standing on the floor, with the named parts that scenes animate.
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"

namespace {
using namespace platform;

// Adds nothing to the engine fixture; it only gives these tests their suite name.
class ModelsTest : public testing_support::EngineTest {};

// Builds each model in a scene of its own, looks up the listed parts from the model's root, then
// takes the world height of every vertex to find the lowest point.
TEST_F(ModelsTest, EachModelHasItsPartsAndStandsOnTheFloor) {
  struct Case {
    const char* name;
    std::function<GameObject&(Scene&)> build;
    std::vector<std::string> parts;  // paths below the root that scenes rely on
  };
  // An empty parts list means that only the mesh count and the floor are checked for that model.
  // The book is built with 6, so its paths name both ends of the range, Leaf0 and Leaf5.
  const std::vector<Case> cases = {
      {"Baby", [](Scene& s) -> GameObject& { return Models::Baby(s); }, {"Figure", "Figure/Head"}},
      {"Enemy", [](Scene& s) -> GameObject& { return Models::Enemy(s); },
       {"Head", "Head/LeftEye", "Head/RightEye", "LeftArm", "RightArm", "LeftLeg", "RightLeg"}},
      {"Crib", [](Scene& s) -> GameObject& { return Models::Crib(s); }, {"Mattress"}},
      {"Chair", [](Scene& s) -> GameObject& { return Models::Chair(s); }, {"Seat"}},
      {"BabyChair", [](Scene& s) -> GameObject& { return Models::BabyChair(s); }, {"Seat"}},
      {"ChangingTable", [](Scene& s) -> GameObject& { return Models::ChangingTable(s); }, {"Top"}},
      {"Bed", [](Scene& s) -> GameObject& { return Models::Bed(s); }, {"Blanket"}},
      {"Chest", [](Scene& s) -> GameObject& { return Models::Chest(s); }, {"Lid"}},
      {"Piano", [](Scene& s) -> GameObject& { return Models::Piano(s); }, {"Keys", "Keys/Key0"}},
      {"Basin", [](Scene& s) -> GameObject& { return Models::Basin(s); }, {"Spout"}},
      {"Sofa", [](Scene& s) -> GameObject& { return Models::Sofa(s); }, {}},
      {"Armchair", [](Scene& s) -> GameObject& { return Models::Armchair(s); }, {}},
      {"Bench", [](Scene& s) -> GameObject& { return Models::Bench(s); }, {}},
      {"Book", [](Scene& s) -> GameObject& { return Models::Book(s, nullptr, 6); },
       {"Leaf0/Page", "Leaf5/Page"}},
      {"Door", [](Scene& s) -> GameObject& { return Models::Door(s); }, {"Leaf", "Leaf/Panel", "Leaf/Handle"}},
      {"TableLamp", [](Scene& s) -> GameObject& { return Models::TableLamp(s); }, {"Light"}},
      {"CeilingLamp", [](Scene& s) -> GameObject& { return Models::CeilingLamp(s); }, {"Light"}},
      {"LightSwitch", [](Scene& s) -> GameObject& { return Models::LightSwitch(s); }, {"Rocker"}},
      {"Bottle", [](Scene& s) -> GameObject& { return Models::Bottle(s); }, {}},
      {"Nappy", [](Scene& s) -> GameObject& { return Models::Nappy(s); }, {}},
  };
  for (const Case& c : cases) {
    GameObject* root = nullptr;
    // The builder's reference is handed out through the captured pointer, which stays null if the
    // callback never runs. The assertion after it would then end the whole test, skipping the
    // remaining models.
    LoadScene(c.name, [&](Scene& scene) { root = &c.build(scene); });
    ASSERT_NE(root, nullptr);
    std::vector<MeshRenderer*> meshes = root->GetComponentsInChildren<MeshRenderer>();
    EXPECT_GE(meshes.size(), 2u) << c.name;
    for (const std::string& path : c.parts) EXPECT_NE(root->transform().Find(path), nullptr) << c.name << " has " << path;
    // Nothing but a ceiling lamp hangs below its root.
    if (std::string(c.name) == "CeilingLamp") continue;
    // Starts far above any model so that the first vertex replaces it. With no meshes it would
    // stay there and pass the floor check, which is one reason the mesh count is checked as well.
    float lowest = 1e9f;
    // Mesh vertices are in the part's own space, so each goes through its part's transform before
    // heights are compared; a part's scale, turn and parents all count.
    for (MeshRenderer* m : meshes)
      for (const MeshVertex& v : PrimitiveMesh(m->mesh).vertices)
        lowest = std::min(lowest, m->transform().TransformPoint(v.position).y);
    EXPECT_GT(lowest, -0.001f) << c.name << " reaches below the floor";
  }
}

// Finds the highest vertex of each leg in world space and expresses it in the seat's space, so the
// check holds wherever the chair stands and however its legs lean.
TEST_F(ModelsTest, TheHighChairsLegsMeetItsSeat) {
  GameObject* chair = nullptr;
  LoadScene("HighChair", [&](Scene& scene) { chair = &Models::BabyChair(scene); });
  Transform* seat = chair->transform().Find("Seat");
  ASSERT_NE(seat, nullptr);
  int legs = 0;
  for (MeshRenderer* part : chair->GetComponentsInChildren<MeshRenderer>()) {
    if (part->gameObject().name != "Leg") continue;
    ++legs;
    // Only a strictly higher vertex replaces the current one, so of several equally high ones the
    // first is kept.
    Vector3 top(0, -1e9f, 0);
    for (const MeshVertex& v : PrimitiveMesh(part->mesh).vertices) {
      Vector3 p = part->transform().TransformPoint(v.position);
      if (p.y > top.y) top = p;
    }
    // The leg's top end lies in the seat board (0.4 x 0.05 x 0.4 around the seat's centre).
    Vector3 inSeat = seat->InverseTransformPoint(top);
    // The seat's space undoes its scale, so the board runs from -0.5 to 0.5 on each axis. A leg
    // top 0.1 off the centre on a 0.4 wide board gives 0.25 and passes; 0.3 off gives 0.75 and
    // fails.
    EXPECT_LE(std::abs(inSeat.x), 0.5f) << "leg " << legs;
    EXPECT_LE(std::abs(inSeat.z), 0.5f) << "leg " << legs;
    // -0.5 is the underside of the board.
    EXPECT_GE(inSeat.y, -0.5f) << "leg " << legs << " stops below the seat";
  }
  // Without this count the test would pass if no part were named "Leg", since the loop would then
  // check nothing.
  EXPECT_EQ(legs, 4);
}

TEST_F(ModelsTest, LampLightsGoOutWithTheirObject) {
  GameObject* lamp = nullptr;
  LoadScene("Lamp", [&](Scene& scene) { lamp = &Models::CeilingLamp(scene); });
  Light* light = lamp->GetComponentInChildren<Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(light->isActiveAndEnabled());
  // Only the child object is switched off. The light component itself is not touched, so its
  // change of state comes from its object.
  lamp->transform().Find("Light")->gameObject().SetActive(false);
  EXPECT_FALSE(light->isActiveAndEnabled());
}

// The wall runs 4 along X and is 2.6 high, so its surface must be centred at x = (0 + 4) / 2 = 2
// and y = 2.6 / 2 = 1.3, and be scaled to 4 along its length.
TEST_F(ModelsTest, WallSpansItsTwoPoints) {
  GameObject* wall = nullptr;
  LoadScene("Wall", [&](Scene& scene) { wall = &Models::Wall(scene, nullptr, {0, 0, 0}, {4, 0, 0}, 2.6f); });
  Transform* surface = wall->transform().Find("Surface");
  ASSERT_NE(surface, nullptr);
  EXPECT_NEAR(surface->position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(surface->position().y, 1.3f, 1e-4f);
  EXPECT_NEAR(surface->lossyScale().x, 4.0f, 1e-4f);
  // Its thin side is across the wall's line.
  Vector3 across = surface->TransformDirection(Vector3::forward());
  // The absolute value accepts a surface turned either way, towards +Z or -Z.
  EXPECT_NEAR(std::abs(across.z), 1.0f, 1e-4f);
}

}  // namespace
