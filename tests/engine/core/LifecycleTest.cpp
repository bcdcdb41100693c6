// Lifecycle order over activation changes, deferred destroy and scene building.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using testing::ElementsAre;
using testing_support::EngineTest;
using testing_support::Recorder;

namespace {

class LifecycleTest : public EngineTest {
 public:
  std::vector<std::string> journal;
  // Every recorder made here writes to the one journal, so its entries show the order of calls
  // across objects.
  Recorder* Add(GameObject* o) { return o->AddComponent<Recorder>(&journal); }
};

TEST_F(LifecycleTest, AddingToActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate) {
  auto* o = GameObject::Create("a");
  Add(o);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
  // Two frames, to show that Start comes once, ahead of the first Update, and is not repeated in
  // the second frame.
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                   "a.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationChangesTable) {
  struct Case {
    const char* name;
    // Takes the fixture as an argument, so the lambdas in the table need no capture to reach Add
    // and the journal.
    std::function<void(LifecycleTest&)> act;
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {"under inactive parent: nothing until the parent activates",
       [](LifecycleTest& t) {
         auto* parent = GameObject::Create("p");
         parent->SetActive(false);
         auto* child = GameObject::Create("c", parent);
         t.Add(child);
         // A marker: a wake that came too early would stand before it in the journal, and one at
         // the right time stands after it.
         t.journal.push_back("--");
         parent->SetActive(true);
       },
       {"--", "c.Awake", "c.OnEnable"}},
      {"deactivating the parent disables the child; reactivating does not wake again",
       [](LifecycleTest& t) {
         auto* parent = GameObject::Create("p");
         auto* child = GameObject::Create("c", parent);
         t.Add(child);
         parent->SetActive(false);
         parent->SetActive(true);
       },
       {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}},
      {"inactive child of an activated parent stays asleep",
       [](LifecycleTest& t) {
         auto* parent = GameObject::Create("p");
         parent->SetActive(false);
         auto* child = GameObject::Create("c", parent);
         // The child's own flag is off, so activating the parent is not enough to wake it and the
         // journal stays empty.
         child->SetActive(false);
         t.Add(child);
         parent->SetActive(true);
       },
       {}},
      {"a copy made under an inactive parent wakes when the parent activates",
       [](LifecycleTest& t) {
         auto* templ = GameObject::Create("t");
         templ->SetActive(false);
         // The template is inactive, so its recorder does not wake here and any entry must come
         // from the copy.
         t.Add(templ);
         auto* holder = GameObject::Create("h");
         holder->SetActive(false);
         auto* copy = engine::Instantiate(templ, holder);
         // The copy takes over the template's inactive flag and needs its own activation. That
         // alone wakes nothing, since the holder is still inactive.
         copy->SetActive(true);
         t.journal.push_back("--");
         holder->SetActive(true);
       },
       {"--", "t.Awake", "t.OnEnable"}},
      {"deactivating during wake stops the rest of the object's wake",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("o");
         o->SetActive(false);
         auto* first = t.Add(o);
         // Switches the object off from inside its first component's Awake. Neither that
         // component's OnEnable nor the second component's Awake may follow.
         first->onAwake = [](Recorder& r) { r.gameObject()->SetActive(false); };
         // Given its own label, so that a wrongly woken second component could be told from the
         // first.
         o->AddComponent<Recorder>(&t.journal, "second");
         o->SetActive(true);
       },
       {"o.Awake"}},
      {"disabling a component calls only its OnDisable",
       [](LifecycleTest& t) {
         auto* o = GameObject::Create("o");
         auto* r = t.Add(o);
         r->SetEnabled(false);
         r->SetEnabled(true);
       },
       {"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Objects of earlier cases are still in the engine, but no case runs a frame, so they add
    // nothing to the next case's journal.
    journal.clear();
    c.act(*this);
    EXPECT_EQ(journal, c.expected);
  }
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToFrameEnd) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* ra = Add(a);
  Add(b);
  engine::Ref<GameObject> bref(b);
  // Runs in a's Update, before b has had its own. b still gets Update and LateUpdate in this
  // frame, and only then OnDisable and OnDestroy.
  ra->onUpdate = [b](Recorder&) { engine::Destroy(b); };
  // Drops the Awake and OnEnable entries written when the recorders were added.
  journal.clear();
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                   "b.OnDisable", "b.OnDestroy"));
  EXPECT_FALSE(bref);
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyOfObjectOrComponent) {
  auto* o = GameObject::Create("o");
  auto* child = GameObject::Create("child", o);
  engine::Ref<GameObject> ro(o), rc(child);
  engine::Ref<Recorder> comp(Add(child));
  // Only the parent is destroyed; the handles to the child and to the child's component must read
  // null as well.
  engine::Destroy(o);
  EXPECT_TRUE(ro) << "still alive until the frame ends";
  Frames(1);
  EXPECT_FALSE(ro);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(comp);
  EXPECT_EQ(comp.Get(), nullptr);
}

TEST_F(LifecycleTest, SceneBuilderHoldsWakeThenWakesInBuildOrderDepthFirst) {
  std::vector<std::string>* j = &journal;
  engine::Engine::RegisterScene("Built", [j](engine::Scene&) {
    auto* root1 = GameObject::Create("r1");
    root1->AddComponent<Recorder>(j);
    auto* child = GameObject::Create("r1c", root1);
    child->AddComponent<Recorder>(j);
    auto* root2 = GameObject::Create("r2");
    root2->AddComponent<Recorder>(j);
    // The builder's last act. It comes first in the journal because no object wakes until the
    // builder has returned; r1 then wakes with its child before r2.
    j->push_back("built");
  });
  engine.LoadSceneNow("Built");
  EXPECT_THAT(journal, ElementsAre("built", "r1.Awake", "r1.OnEnable", "r1c.Awake", "r1c.OnEnable", "r2.Awake",
                                   "r2.OnEnable"));
}

TEST_F(LifecycleTest, SceneLoadIsDeferredAndKeepsPersistentObjects) {
  engine::Engine::RegisterScene("Next", [](engine::Scene&) { GameObject::Create("fresh"); });
  auto* old = GameObject::Create("old");
  Add(old);
  auto* kept = GameObject::Create("kept");
  engine.DontDestroyOnLoad(kept);
  Add(kept);
  Frames(1);
  auto* r = old->GetComponent<Recorder>();
  // Asks for the new scene in the middle of a frame. The old scene is replaced within the single
  // frame run below, but after the updates.
  r->onUpdate = [this](Recorder&) { engine.LoadScene("Next"); };
  journal.clear();
  Frames(1);
  // The last entry is old's end: the kept recorder is not destroyed, and the fresh object has no
  // recorder to write anything.
  EXPECT_EQ(journal.back(), "old.OnDestroy");
  EXPECT_EQ(engine.ActiveScene().name(), "Next");
  EXPECT_NE(engine.FindObject("fresh"), nullptr);
  EXPECT_NE(engine.FindObject("kept"), nullptr);
  EXPECT_EQ(engine.FindObject("old"), nullptr);
}

TEST_F(LifecycleTest, ShutdownPausesBeforeDestroyingAnything) {
  Add(GameObject::Create("a"));
  Frames(1);
  journal.clear();
  engine.Shutdown();
  // Pause comes while the object is still whole, so a component can act on it before it is
  // disabled and destroyed.
  EXPECT_THAT(journal, ElementsAre("a.Pause", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersRun) {
  engine::LogCapture log;
  auto* a = GameObject::Create("thrower");
  // Created before b, so its exception is thrown ahead of b's Update, which must run all the same.
  Add(a)->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  Add(GameObject::Create("b"));
  journal.clear();
  Frames(1);
  EXPECT_THAT(journal, testing::Contains("b.Update"));
  EXPECT_EQ(log.Count(engine::LogLevel::Exception, "thrower"), 1);
}

TEST_F(LifecycleTest, StartRunsBeforeTheFramesInputReachesTheComponent) {
  Add(GameObject::Create("a"));
  // The registration is kept in a local so that the hook is still in place when the frame runs.
  engine::Registration hook = engine.AddPhaseHook(engine::FramePhase::Input, [this] { journal.push_back("input"); });
  journal.clear();
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("a.Start", "input", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, FixedStepsAccumulate) {
  struct Fixed : engine::Component {
    ENGINE_COMPONENT(Fixed)
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* f = GameObject::Create("f")->AddComponent<Fixed>();
  Frames(60);  // one second at 60 fps: fifty 0.02 s steps
  // A frame of 1/60 s is shorter than a step of 0.02 s, so no frame needs more than one step and
  // ten of the sixty have none: 60 / 60 / 0.02 = 50.
  EXPECT_EQ(f->steps, 50);
}

TEST_F(LifecycleTest, QuitRequestEndsRunAfterTheFrame) {
  auto* o = GameObject::Create("o");
  int frames = 0;
  Add(o)->onUpdate = [&](Recorder&) {
    // Asked for in the third Update. That frame is finished and no fourth one starts, so the count
    // stays at 3, well short of the 100 passed to Run.
    if (++frames == 3) engine.Quit();
  };
  engine.Run(100);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(frames, 3);
}

}  // namespace
