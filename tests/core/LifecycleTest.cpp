/*
 * Runs small scenes through an engine and checks when component hooks fire, how long objects live
 * and when handles to them go empty. Recorder components append "id.Hook" to the shared list
 * `calls`; a test acts on the scene or runs a frame, then compares the list with the exact order
 * expected. Objects made inside the builder given to LoadScene are set up before they wake, while
 * later changes act on a live scene. Taking the list empties it, so a comparison covers just the
 * hooks run since the last take.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Prefabs.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Shared by the fixture and by components that tests define locally, so it outlives a test and has
// to be cleared in SetUp.
std::vector<std::string> calls;

struct Recorder : Component {
  explicit Recorder(std::string id) : id(std::move(id)) {}
  std::string id;
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Returns the new component so that a caller can go on with it, for example to disable it while
// the scene is still being built.
Recorder& AddRecorder(GameObject& object, const std::string& id) { return object.AddComponent<Recorder>(id); }

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { calls.clear(); }
  // std::exchange hands over the list and leaves an empty one behind. A test also calls it without
  // using the result, to drop the hooks of loading before the step it is about.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, LoadWakesActiveObjectsInHierarchyOrderThenStartsBeforeFirstUpdate) {
  LoadScene("A", [](Scene& s) {
    GameObject& parent = s.CreateObject("parent");
    AddRecorder(parent, "p");
    AddRecorder(s.CreateObject("child", parent), "c");
    GameObject& hidden = s.CreateObject("hidden");
    AddRecorder(hidden, "h");
    // Hidden while the builder still runs, so "h" gets no hook at all, not even Awake.
    hidden.SetActive(false);
  });
  EXPECT_EQ(TakeCalls(), (Calls{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  engine->Frame();
  // Both Starts come before either Update: the frame finishes starting components before it
  // updates the first one.
  EXPECT_EQ(TakeCalls(), (Calls{"p.Start", "c.Start", "p.Update", "c.Update"}));
}

TEST_F(LifecycleTest, ObjectBuiltInactiveWakesWhenFirstShownAndStartsNextFrame) {
  Scene& scene = LoadScene("A", [](Scene& s) {
    GameObject& hidden = s.CreateObject("hidden");
    AddRecorder(hidden, "h");
    hidden.SetActive(false);
  });
  engine->Frame();
  EXPECT_TRUE(TakeCalls().empty());

  scene.Find("hidden")->SetActive(true);
  // Awake and OnEnable run inside SetActive itself, before any frame; Start waits for the next
  // frame.
  EXPECT_EQ(TakeCalls(), (Calls{"h.Awake", "h.OnEnable"}));
  engine->Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"h.Start", "h.Update"}));

  // No frame runs between these two calls and the check, so the list holds exactly what SetActive
  // triggers at once.
  scene.Find("hidden")->SetActive(false);
  scene.Find("hidden")->SetActive(true);
  EXPECT_EQ(TakeCalls(), (Calls{"h.OnDisable", "h.OnEnable"})) << "Awake and Start run once";
}

TEST_F(LifecycleTest, HidingAParentHidesChildrenButKeepsTheirOwnFlag) {
  Scene& scene = LoadScene("A", [](Scene& s) {
    GameObject& parent = s.CreateObject("parent");
    AddRecorder(s.CreateObject("child", parent), "c");
  });
  GameObject& parent = *scene.Find("parent");
  GameObject& child = *scene.Find("child");
  TakeCalls();
  parent.SetActive(false);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(TakeCalls(), (Calls{"c.OnDisable"}));
  // The child is already inactive through its parent, so this changes only its own flag and calls
  // no hook. Showing the parent again then finds that flag off and leaves the child alone.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_TRUE(TakeCalls().empty()) << "a child hidden itself stays hidden";
}

TEST_F(LifecycleTest, DisabledComponentIsAwakenedButNotEnabledOrUpdated) {
  // Disabled inside the builder, before waking. Awake depends on the object being active, while
  // OnEnable, Start and Update also need the component enabled.
  LoadScene("A", [](Scene& s) { AddRecorder(s.CreateObject("o"), "r").SetEnabled(false); });
  engine->Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"r.Awake"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesGoNull) {
  struct SelfDestruct : Component {
    void Update() override {
      calls.push_back("update");
      // Destroy only marks the object here. The component can still be found on the next line, and
      // the child still gets its Update in this frame.
      Destroy(gameObject());
      calls.push_back(GetComponent<SelfDestruct>() ? "still here" : "gone");
    }
  };
  Scene& scene = LoadScene("A", [](Scene& s) {
    GameObject& o = s.CreateObject("o");
    o.AddComponent<SelfDestruct>();
    AddRecorder(s.CreateObject("child", o), "c");
  });
  Ref<GameObject> handle(scene.Find("o"));
  Ref<Recorder> childRecorder(scene.Find("child")->GetComponent<Recorder>());
  TakeCalls();
  engine->Frame();
  // Start runs first, then the parent's Update with its two entries, then the child's Update. Only
  // after that does the destruction of the parent reach the child, with OnDisable before
  // OnDestroy.
  EXPECT_EQ(TakeCalls(), (Calls{"c.Start", "update", "still here", "c.Update", "c.OnDisable", "c.OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childRecorder);
  EXPECT_THROW(handle->SetActive(true), NullReference);
  EXPECT_EQ(scene.objectCount(), 0u);
}

// A handle names its slot and the slot's generation: once its object is gone and a new object
// has taken the slot, the old handle still tests empty instead of reaching the newcomer.
TEST_F(LifecycleTest, AHandleToADestroyedObjectStaysEmptyWhenANewObjectTakesItsSlot) {
  Scene& scene = LoadScene("A", [](Scene& s) { AddRecorder(s.CreateObject("old"), "old"); });
  GameObject& old = *scene.Find("old");
  Ref<GameObject> staleObject(old);
  Ref<Recorder> staleRecorder(old.GetComponent<Recorder>());
  // Noted before Destroy, because after the next frame neither the object nor its recorder may be
  // touched any more.
  const uint32_t oldSlots[] = {old.handle().index, old.GetComponent<Recorder>()->handle().index};
  Destroy(old);
  engine->Frame();

  // Four objects with a recorder each take eight slots, so the test need not know in which order
  // freed slots are handed out.
  std::vector<uint32_t> newSlots;
  for (int i = 0; i < 4; ++i) {
    GameObject& fresh = scene.CreateObject("new" + std::to_string(i));
    newSlots.push_back(fresh.handle().index);
    newSlots.push_back(AddRecorder(fresh, "new").handle().index);
  }
  // An assertion, not an expectation: if the old slots were not taken again, the checks on the
  // stale handles would prove nothing about generations.
  for (uint32_t slot : oldSlots)
    ASSERT_NE(std::find(newSlots.begin(), newSlots.end(), slot), newSlots.end()) << "slot " << slot << " not reused";
  EXPECT_FALSE(staleObject);
  EXPECT_FALSE(staleRecorder);
  EXPECT_EQ(staleRecorder.Get(), nullptr);
  EXPECT_THROW(staleObject->SetActive(true), NullReference);
  EXPECT_TRUE(scene.Find("new0") != nullptr);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Throws : Component {
    // Never assigned, so it is empty and the arrow in Update throws NullReference on the first
    // frame.
    Ref<GameObject> missing;
    void Update() override { missing->SetActive(true); }
  };
  LoadScene("A", [](Scene& s) {
    s.CreateObject("bad").AddComponent<Throws>();
    AddRecorder(s.CreateObject("good"), "g");
  });
  TakeCalls();
  engine->Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"g.Start", "g.Update"}));
  ASSERT_FALSE(CurrentLog().lines().empty());
  // The last log line must name the type the empty handle refers to, which helps to find the
  // failing member.
  EXPECT_NE(CurrentLog().lines().back().text.find("platform::GameObject"), std::string::npos);
}

TEST_F(LifecycleTest, RuntimeAddComponentWakesAtOnceAndInstantiateWakesTheWholeTree) {
  Scene& scene = LoadScene("A", [](Scene& s) { s.CreateObject("host"); });
  TakeCalls();
  // Unlike in a builder, the scene is live here, so the recorder wakes during AddComponent and no
  // frame is needed.
  AddRecorder(*scene.Find("host"), "late");
  EXPECT_EQ(TakeCalls(), (Calls{"late.Awake", "late.OnEnable"}));

  // The builder returns the root it made. Waking waits until the whole tree stands, then goes
  // parent first, each object getting Awake and OnEnable before its child does.
  Prefabs::Register("Panel", [](Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("Panel");
    AddRecorder(root, "root");
    AddRecorder(s.CreateObject("Label", root), "label");
    return root;
  });
  GameObject& panel = Instantiate(Resources::Load("Panel"));
  EXPECT_EQ(panel.name, "Panel");
  EXPECT_EQ(TakeCalls(), (Calls{"root.Awake", "root.OnEnable", "label.Awake", "label.OnEnable"}));
  EXPECT_THROW(Instantiate(Resources::Load("NoSuchPrefab")), std::runtime_error);
}

TEST_F(LifecycleTest, MessagesReachTheObjectAndItsAncestors) {
  struct Listener : Component {
    int got = 0;
    Listener() { RegisterMessage("TurnPage", [this](int v) { got = v; }); }
  };
  Scene& scene = LoadScene("A", [](Scene& s) {
    GameObject& book = s.CreateObject("book");
    book.AddComponent<Listener>();
    // "leaf" lies between the two and has no listener, so the message from "page" has to pass over
    // it to reach "book".
    s.CreateObject("page", s.CreateObject("leaf", book));
  });
  EXPECT_TRUE(scene.Find("page")->SendMessageUpwards("TurnPage", -1));
  EXPECT_EQ(scene.Find("book")->GetComponent<Listener>()->got, -1);
  EXPECT_FALSE(scene.Find("page")->SendMessage("TurnPage", 1)) << "SendMessage stays on its object";
}

TEST_F(LifecycleTest, LeavingASceneRetiresItsObjectsInHierarchyOrderAndFreesThemAll) {
  engine->scenes().Register("B", [](Scene&) {});
  Scene& a = LoadScene("A", [](Scene& s) {
    GameObject& first = s.CreateObject("first");
    AddRecorder(first, "1");
    AddRecorder(s.CreateObject("child", first), "1c");
    AddRecorder(s.CreateObject("second"), "2");
    GameObject& third = s.CreateObject("third");
    AddRecorder(third, "3");
    AddRecorder(s.CreateObject("child", third), "3c");
  });
  // Handles rather than pointers, since they are tested after the scene has freed its objects.
  std::vector<Ref<GameObject>> objects;
  for (GameObject* o : a.ObjectsInHierarchyOrder()) objects.emplace_back(o);
  engine->Frame();
  TakeCalls();
  // Only asks for the switch; the scene changes at the end of the next frame, so A is updated once
  // more. Those Updates are removed from the list below because only the order of leaving matters.
  engine->scenes().LoadScene("B");
  engine->Frame();  // the last frame of A, then the switch
  std::erase_if(calls, [](const std::string& c) { return c.ends_with(".Update"); });
  // One root's tree is retired completely before the next begins: OnDisable for the whole tree,
  // then OnDestroy for the whole tree, parent first in both passes.
  EXPECT_EQ(TakeCalls(), (Calls{"1.OnDisable", "1c.OnDisable", "1.OnDestroy", "1c.OnDestroy", "2.OnDisable",
                                "2.OnDestroy", "3.OnDisable", "3c.OnDisable", "3.OnDestroy", "3c.OnDestroy"}));
  for (const Ref<GameObject>& o : objects) EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASceneLoad) {
  engine->scenes().Register("B", [](Scene& s) { s.CreateObject("b"); });
  Scene& a = LoadScene("A", [](Scene& s) { AddRecorder(s.CreateObject("keeper"), "k"); });
  DontDestroyOnLoad(*a.Find("keeper"));
  Ref<GameObject> keeper(GameObject::Find("keeper"));
  engine->scenes().LoadScene("B");
  engine->Frame();
  EXPECT_EQ(engine->scenes().GetActiveScene().name(), "B");
  EXPECT_TRUE(keeper);
  // The object survives by belonging to the persistent scene, not to the newly loaded B.
  EXPECT_EQ(&keeper->scene(), &engine->scenes().persistentScene());
}

}  // namespace
