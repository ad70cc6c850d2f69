// The house's last net: a thing that somehow ends up under the floor or outside the walls comes
// back to where it last lay still, with a log line saying so.
#include <string>

#include "common/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/gameplay/GameplayScene.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class LostThingsTest : public testing_support::EngineTest {
 protected:
  bool LoggedContaining(const std::string& text) const {
    for (const auto& line : CurrentLog().lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(LostThingsTest, AThingUnderTheFloorOrOutsideTheWallsComesBackToWhereItLastLay) {
  PlayerPrefs::SetInt(game::keys::k1stTime, 1);
  Scene& scene = LoadScene("Gameplay", scenes::BuildGameplay);
  engine->RunSeconds(1);
  GameObject& key = *scene.Find("SmallKey");
  Rigidbody& body = *key.GetComponent<Rigidbody>();
  // Dropped in the hall first: that is where it lies now.
  const Vector3 hall{2.0f, 0.3f, 0.2f};
  key.transform().SetPosition(hall);
  engine->RunSeconds(1.5);
  const Vector3 lay = key.transform().position();
  ASSERT_LT(lay.y, 0.1f) << "on the hall floor";

  struct Case {
    const char* where;
    Vector3 lost, velocity;
  } cases[] = {
      {"under the floor", {2.0f, -1.0f, 0.2f}, {0, -8, 0}},
      {"beyond the outer wall", {2.0f, 1.0f, -7.5f}, {0, 0, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    CurrentLog().ClearCapture();
    key.transform().SetPosition(c.lost);
    body.SetVelocity(c.velocity);
    engine->RunSeconds(0.5);
    EXPECT_LT(Vector3::Distance(key.transform().position(), lay), 0.05f);
    EXPECT_TRUE(LoggedContaining("SmallKey left the house at (")) << "and says so";
    EXPECT_TRUE(LoggedContaining("where it last lay"));
  }
}

}  // namespace
