// The sitter chosen in the garage is the one in the night: their sleeves round the hands in view
// and their flashlight's colour; an index the garage does not have plays as the first sitter.
#include "platform/core/Prefs.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/SceneList.h"
#include "scenes/prefabs/Sitters.h"
#include "common/PrefKeys.h"
#include "support/EngineFixture.h"

namespace {

using namespace platform;

class SitterInNightTest : public testing_support::EngineTest {};

TEST_F(SitterInNightTest, TheChosenSittersSleevesAndFlashlightAreInTheNight) {
  struct Case {
    int stored;
    int shown;  // the garage's sitter the night shows
  };
  scenes::RegisterAll(engine->scenes());
  for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{9, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetInt(game::keys::kDBSetCharacterIdex, c.stored);
    const size_t mark = CurrentLog().lines().size();
    engine->scenes().LoadScene("Gameplay");
    engine->Frame();
    const scenes::SitterLook& sitter = scenes::Sitters()[size_t(c.shown)];
    for (const char* sleeve : {"LeftForearm/Sleeve", "RightForearm/Sleeve"})
      EXPECT_EQ(GameObject::Find(sleeve)->GetComponent<MeshRenderer>()->material.color, sitter.shirt) << sleeve;
    EXPECT_EQ(GameObject::Find("Eye/Flashlight")->GetComponent<Light>()->color, sitter.flashlight);
    bool warned = false;
    for (size_t i = mark; i < CurrentLog().lines().size(); ++i)
      warned |= CurrentLog().lines()[i].text.find("not in the garage") != std::string::npos;
    EXPECT_EQ(warned, c.stored != c.shown) << "a stray index is named in the log";
  }
}

}  // namespace
