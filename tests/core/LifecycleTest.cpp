#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {

std::vector<std::string> calls;

struct Recorder : Component {
  std::string id;
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, LoadWakesActiveObjectsInHierarchyOrderThenStartsBeforeFirstUpdate) {
  LoadScene("A", [](Scene& s) {
    auto& parent = s.CreateObject("parent");
    parent.AddComponent<Recorder>().id = "p";
    auto& child = s.CreateObject("child", parent);
    child.AddComponent<Recorder>().id = "c";
    auto& hidden = s.CreateObject("hidden");
    hidden.AddComponent<Recorder>().id = "h";
    hidden.SetActive(false);
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  calls.clear();
  engine->Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update"}));
}

}  // namespace
