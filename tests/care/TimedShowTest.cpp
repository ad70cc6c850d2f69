// The basin's running water and the chair's delayed show: three seconds each.
#include "care/BottleWash.h"
#include "care/ChairSit.h"
#include "platform/core/EventList.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class TimedShowTest : public testing_support::EngineTest {};

TEST_F(TimedShowTest, WaterRunsThreeSecondsAndOnObjectShowsAfterThree) {
  struct Case {
    const char* what;
    bool startsShown;
    // A plain function pointer, so the lambdas below capture nothing and get their objects as
    // arguments.
    void (*start)(GameObject& host, GameObject& target);
  } cases[] = {
      {"Washing", true,
       [](GameObject& host, GameObject& water) {
         auto& basin = host.AddComponent<game::BottleWash>();
         basin.waterParticles = water;
         basin.Washing();
       }},
      {"onObject", false,
       [](GameObject& host, GameObject& target) {
         // Bound in an event list with its object, as a scene does.
         EventList list;
         // The list is gone as soon as this lambda returns, while the target appears three seconds
         // later, so the delayed show must not depend on the list.
         list.Add(Ref<game::ChairSit>(host.AddComponent<game::ChairSit>()), &game::ChairSit::onObject,
                  Ref<GameObject>(target));
         list.Invoke();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene& s = LoadScene(c.what, [](Scene& scene) {
      scene.CreateObject("Host");
      // Hidden at first in both cases, so the water seen right after the start must have been
      // shown by Washing() itself.
      scene.CreateObject("Target").SetActive(false);
    });
    GameObject& target = *s.Find("Target");
    c.start(*s.Find("Host"), target);
    EXPECT_EQ(target.activeSelf(), c.startsShown);
    // The checks at 2.9 s and 3.1 s bracket the three seconds, leaving room for the switch to fall
    // on a frame boundary.
    engine->RunSeconds(2.9);
    EXPECT_EQ(target.activeSelf(), c.startsShown);
    engine->RunSeconds(0.2);
    EXPECT_EQ(target.activeSelf(), !c.startsShown);
  }
}

}  // namespace
