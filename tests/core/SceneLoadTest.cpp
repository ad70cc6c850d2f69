/*
 * Exercises the scene manager's registration, switching and failure handling. Setup registers a
 * one-step scene and a three-step scene and loads the first, so each test begins with "First"
 * running. A synchronous load is a request that takes effect once the frame is over, while an
 * asynchronous one returns an operation that advances frame by frame and can be held before the
 * switch. That is why the tests run frames between a request and the checks on its result.
 */
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class SceneLoadTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    engine->scenes().Register("First", [](Scene& s) { s.CreateObject("first"); });
    engine->scenes().Register("Second", std::vector<SceneBuildStep>{
        [](Scene& s) { s.CreateObject("part one"); },
        [](Scene& s) { s.CreateObject("part two"); },
        [](Scene& s) { s.CreateObject("part three"); },
    });
    engine->scenes().LoadScene("First");
    // The load above is only queued, so "First" becomes the active scene after this frame.
    engine->Frame();
  }
  std::string Active() { return engine->scenes().GetActiveScene().name(); }
};

TEST_F(SceneLoadTest, BuildIndexFollowsRegistrationOrder) {
  EXPECT_EQ(engine->scenes().IndexOf("Second"), 1);
  EXPECT_EQ(engine->scenes().NameOf(0), "First");
  EXPECT_EQ(engine->scenes().GetActiveScene().buildIndex(), 0);
}

TEST_F(SceneLoadTest, SynchronousLoadReplacesTheSceneAfterTheFrame) {
  struct LoadsInUpdate : Component {
    bool sawOldSceneAfterRequest = false;
    void Update() override {
      SceneManager& scenes = Scenes::Manager();
      scenes.LoadScene("Second");
      sawOldSceneAfterRequest = scenes.GetActiveScene().name() == "First";
    }
  };
  // A Ref turns false once its component is destroyed, so it can still be tested after the switch,
  // when a plain pointer would dangle.
  Ref<LoadsInUpdate> loader(engine->scenes().GetActiveScene().Find("first")->AddComponent<LoadsInUpdate>());
  engine->Frame();  // starts
  engine->Frame();  // requests the load in Update; the switch follows the frame
  EXPECT_EQ(Active(), "Second");
  EXPECT_FALSE(loader) << "the old scene's objects are gone";
  EXPECT_NE(engine->scenes().GetActiveScene().Find("part three"), nullptr);
}

TEST_F(SceneLoadTest, AsyncLoadReportsProgressFromItsStepsAndHoldsAtNinetyPercent) {
  std::shared_ptr<AsyncOperation> op = engine->scenes().LoadSceneAsync("Second");
  ASSERT_TRUE(op);
  // Cleared before the first frame runs, so the load can't switch scenes before the hold is
  // observed.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    engine->Frame();
    progress.push_back(op->progress());
  }
  // Three authored steps and the systems' pass, one per frame, then held.
  std::vector<float> expected{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f};
  // Loading fills 0.9 in four equal parts, 0.9 / 4 = 0.225 a frame; the last 0.1 comes with
  // activation.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i + 1;
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Active(), "First");
  op->allowSceneActivation = true;
  engine->Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Active(), "Second");
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndTheCurrentSceneKeepsRunning) {
  engine->scenes().LoadScene("Nowhere");
  // Only indexes 0 and 1 were registered in setup, so 7 is out of range.
  engine->scenes().LoadScene(7);
  EXPECT_EQ(engine->scenes().LoadSceneAsync("Nowhere"), nullptr);
  engine->Frame();
  EXPECT_EQ(Active(), "First");
  EXPECT_TRUE(Logged("Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings"));
  EXPECT_TRUE(Logged("Scene with build index 7 couldn't be loaded because it is not in the build settings"));
}

}  // namespace
