// Copying object trees, component lookup, events, curves, boxed values and random.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Boxed.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneAction.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Ref;
using testing_support::EngineTest;

namespace {

// Counts its clicks so that a test can tell which copy of a component a listener reached.
struct Target : engine::Component {
  ENGINE_COMPONENT(Target)
  int clicks = 0;
  void Click() { ++clicks; }
};

// Holds one of each link that copying a tree has to treat differently: references into the tree
// and out of it, a reference to an object rather than a component, an action with bound listeners,
// and a plain event.
struct Linker : engine::Component {
  ENGINE_COMPONENT(Linker)
  Ref<Target> inside;
  Ref<Target> outside;
  Ref<GameObject> childObject;
  engine::SceneAction<> onClick;
  engine::Event<int> runtimeEvent;
};

using ObjectModelTest = EngineTest;

// A reference to something under root must lead to its counterpart under the copy, while a
// reference to something elsewhere stays as it is.
TEST_F(ObjectModelTest, CopyRemapsInternalReferencesAndBoundListeners) {
  auto* external = GameObject::Create("external")->AddComponent<Target>();
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", root);
  auto* inner = child->AddComponent<Target>();
  auto* linker = root->AddComponent<Linker>();
  linker->inside = inner;
  linker->outside = external;
  linker->childObject = child;
  // Bound as an object and a member function, so the copy can swap inner for its own counterpart.
  // The lambda added below names no such object.
  linker->onClick.AddPersistent(inner, &Target::Click);
  int runtimeCalls = 0;
  linker->onClick.AddListener([&] { ++runtimeCalls; });
  linker->runtimeEvent.Add([](int) {});

  auto* copy = engine::Instantiate(root);
  auto* copyLinker = copy->GetComponent<Linker>();
  auto* copyInner = copy->Child(0)->GetComponent<Target>();
  ASSERT_NE(copyLinker, nullptr);
  EXPECT_EQ(copyLinker->inside.Get(), copyInner);
  EXPECT_EQ(copyLinker->outside.Get(), external);
  EXPECT_EQ(copyLinker->childObject.Get(), copy->Child(0));
  EXPECT_EQ(copyLinker->runtimeEvent.Count(), 0u);

  // Invoking the copy's action must click copyInner alone. A click on inner would mean that the
  // copy still drives the original tree.
  copyLinker->onClick.Invoke();
  EXPECT_EQ(copyInner->clicks, 1);
  EXPECT_EQ(inner->clicks, 0);
  EXPECT_EQ(runtimeCalls, 0) << "listeners added at run time are not copied";
}

TEST_F(ObjectModelTest, ComponentLookupRespectsInactiveFlag) {
  auto* root = GameObject::Create("root");
  auto* hidden = GameObject::Create("hidden", root);
  hidden->SetActive(false);
  hidden->AddComponent<Target>();
  EXPECT_EQ(root->GetComponentInChildren<Target>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Target>(true), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Target>(), nullptr);
  EXPECT_NE(engine.FindObjectOfType<Target>(true), nullptr);
  // The search upward starts at the object itself, so it finds hidden's own transform and not
  // root's, and hidden being inactive does not matter here.
  EXPECT_EQ(hidden->GetComponentInParent<engine::Transform>(), hidden->transform());
}

// Moving an object takes it out of its old parent's children, and a move that would close a loop
// is refused without changing anything.
TEST_F(ObjectModelTest, ReparentAndSiblingOrder) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  auto* c1 = GameObject::Create("c1", a);
  auto* c2 = GameObject::Create("c2", a);
  c2->transform()->SetAsFirstSibling();
  EXPECT_EQ(a->Child(0), c2);
  c1->SetParent(b);
  EXPECT_EQ(b->Child(0), c1);
  EXPECT_EQ(a->ChildCount(), 1u);
  a->SetParent(c1);  // fine: c1 is not under a any more
  EXPECT_EQ(a->parent(), c1);
  engine::LogCapture log;
  // The chain is now b, c1, a from the top down. Putting b under a would make it its own ancestor,
  // so b stays a root and one error is logged.
  b->SetParent(a);  // a is under b: refused
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// An invocation calls the listeners present when it began. Removing or adding one from inside a
// listener counts from the next invocation on.
TEST_F(ObjectModelTest, EventDispatchesOverSnapshot) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  int second = 0;
  event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    // Captured by reference because the id is known only once the later Add returns. The second
    // and third invocations remove the same id again, which must do no harm.
    event.Remove(second);
    event.Add([&](int) { calls.push_back("late"); });
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Invoke(1);
  EXPECT_THAT(calls, testing::ElementsAre("first 1", "second"));
  calls.clear();
  {
    auto sub = event.Subscribe([&](int) { calls.push_back("scoped"); });
    event.Invoke(2);
  }
  event.Invoke(3);
  // Only the scoped calls are counted, since every invocation adds one more late listener. The
  // subscription ended with its block, so Invoke(3) does not reach it.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "scoped"), 1);
}

// Times outside the keys take the nearest end value: the linear curve gives 0 at -1 and 2 at 3. An
// empty curve gives 0.
TEST(AnimationCurveTest, HermiteEvaluation) {
  struct Case {
    engine::AnimationCurve curve;
    float t;
    float expected;
  };
  auto linear = engine::AnimationCurve::Linear(0, 0, 1, 2);
  auto ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The last number of a key is its outgoing slope. At 0.25 the rise from 0 to 1 gives 0.15625, as
  // in the ease curve, and the slope of 4 adds 4 * 0.140625 = 0.5625, so 0.71875 in all.
  engine::AnimationCurve overshoot({{0, 0, 0, 4}, {1, 1, 0, 0}});
  std::vector<Case> cases = {
      {linear, 0.5f, 1.0f},   {linear, -1, 0},        {linear, 3, 2},        {ease, 0.5f, 0.5f},
      {ease, 0.25f, 0.15625f}, {overshoot, 0.25f, 0.71875f}, {engine::AnimationCurve(), 0.5f, 0},
  };
  for (auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5) << "t=" << c.t;
  EXPECT_TRUE(engine::AnimationCurve().Empty());
}

TEST(BoxedTest, CheckedReadsLogAndFallBack) {
  engine::LogCapture log;
  engine::BoxedArray values{42, std::string("text"), true};
  EXPECT_EQ(engine::BoxedAt<int>(values, 0, -1, "popup"), 42);
  // Item 1 is a string read as an int, and index 5 below is past the three items. Each read
  // returns the caller's fallback and logs one error that carries the given context, "popup".
  EXPECT_EQ(engine::BoxedAt<int>(values, 1, -1, "popup"), -1);
  EXPECT_EQ(engine::BoxedAt<std::string>(values, 5, "none", "popup"), "none");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "popup"), 2);
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
  engine::Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(0, 5));
  engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(0, 5), first[i]);
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int v) { return v >= 0 && v < 5; }));
  // The upper bound of an int range is excluded, yet an empty range returns its lower bound. The
  // float range below may reach both ends.
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
  for (int i = 0; i < 50; ++i) {
    float f = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
}

// The builder runs on the first load only, and later loads return the same object. That object is
// a template whose components stay asleep; only what is instantiated from it wakes.
TEST_F(ObjectModelTest, ResourcesBuildOnceAndNeverWake) {
  int builds = 0;
  engine::Engine::RegisterResource("Templates/Thing", [&](GameObject& root) {
    ++builds;
    root.AddComponent<Target>();
  });
  auto* t1 = engine.LoadResource("Templates/Thing");
  auto* t2 = engine.LoadResource("Templates/Thing");
  EXPECT_EQ(t1, t2);
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(t1->GetComponent<Target>()->IsAwake());
  auto* copy = engine::Instantiate(t1);
  EXPECT_TRUE(copy->GetComponent<Target>()->IsAwake());
  engine::LogCapture log;
  EXPECT_EQ(engine.LoadResource("Missing"), nullptr);
  EXPECT_TRUE(log.Contains("Missing"));
}

}  // namespace
