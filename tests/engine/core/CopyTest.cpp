// Copying object trees with defaulted copy constructors: handles follow the copy wherever they sit
// in a component, per-instance state starts fresh, and copies made during a copy stay apart.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneAction.h"
#include "engine/core/Transient.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Transient;
using testing_support::EngineTest;

namespace {

struct Target : engine::Component {
  ENGINE_COMPONENT(Target)
  int clicks = 0;
  void Click() { ++clicks; }
};

// Data before the component base, so a handle to it points past the start of the object.
struct Padding {
  virtual ~Padding() = default;
  double pad[3] = {1, 2, 3};
};
struct Offset : Padding, engine::Component {
  ENGINE_COMPONENT(Offset)
  int value = 7;
};

// Builds its handles one by one, so copying it moves and drops handles while the copy runs.
struct GrowingRefs {
  std::vector<Ref<Target>> refs;
  GrowingRefs() = default;
  GrowingRefs(const GrowingRefs& other) {
    for (const auto& r : other.refs) refs.push_back(r);
  }
};

struct Holder : engine::Component {
  ENGINE_COMPONENT(Holder)
  struct Row {
    std::string name;
    Ref<Target> target;
  };
  Ref<Target> inside;
  Ref<Target> outside;
  Ref<GameObject> object;
  Ref<engine::Component> base;  // an Offset seen as a component
  Ref<Offset> offset;
  Ref<Padding> face;  // an Offset seen through a base that is no Object
  std::vector<Ref<Target>> list;
  std::map<std::string, Ref<Target>> byName;
  std::vector<Row> rows;
  std::optional<Ref<Target>> maybe;
  GrowingRefs growing;
  engine::SceneAction<> onClick;

  Transient<int, -1> slot;
  Transient<std::vector<int>> history;
  Transient<std::unique_ptr<int>> owned;
  Transient<std::function<void()>> finished;
  Transient<Ref<Target>> lastTouched;
  int settings = 0;
};

using CopyTest = EngineTest;

// root (Holder) ─ a (Target, Offset) ─ b (Target); "outside" is a separate object.
struct Tree {
  GameObject* root;
  Target* a;
  Target* b;
  Offset* offset;
  Target* out;
  Holder* holder;
};

Tree MakeTree() {
  Tree t;
  t.out = GameObject::Create("outside")->AddComponent<Target>();
  t.root = GameObject::Create("root");
  auto* a = GameObject::Create("a", t.root);
  t.a = a->AddComponent<Target>();
  t.offset = a->AddComponent<Offset>();
  t.b = GameObject::Create("b", a)->AddComponent<Target>();
  auto* h = t.holder = t.root->AddComponent<Holder>();
  h->inside = t.b;
  h->outside = t.out;
  h->object = a;
  h->base = t.offset;
  h->offset = t.offset;
  h->face = t.offset;
  h->list = {t.a, t.out, t.b};
  h->byName = {{"a", t.a}, {"out", t.out}};
  h->rows = {{"b", t.b}, {"out", t.out}};
  h->maybe = t.a;
  h->growing.refs = {t.b, t.out};
  h->onClick.AddPersistent(t.b, &Target::Click);
  h->onClick.AddPersistent(t.out, &Target::Click);
  h->slot = 3;
  h->history.push_back(1);
  h->owned = std::make_unique<int>(5);
  h->finished = [] {};
  h->lastTouched = t.b;
  h->settings = 42;
  return t;
}

struct Copied {
  Holder* holder;
  Target* a;
  Target* b;
  Offset* offset;
};

Copied Parts(GameObject* copy) {
  GameObject* a = copy->Child(0);
  return {copy->GetComponent<Holder>(), a->GetComponent<Target>(), a->Child(0)->GetComponent<Target>(),
          a->GetComponent<Offset>()};
}

void ExpectFollows(const Copied& c, Target* out) {
  const Holder& h = *c.holder;
  EXPECT_EQ(h.inside.Get(), c.b);
  EXPECT_EQ(h.outside.Get(), out) << "a handle to an object outside the tree keeps its target";
  EXPECT_EQ(h.object.Get(), c.a->gameObject());
  EXPECT_EQ(h.base.Get(), static_cast<engine::Component*>(c.offset));
  ASSERT_EQ(h.offset.Get(), c.offset);
  EXPECT_EQ(h.offset->value, 7);
  EXPECT_EQ(h.face.Get(), static_cast<Padding*>(c.offset));
  ASSERT_EQ(h.list.size(), 3u);
  EXPECT_EQ(h.list[0].Get(), c.a);
  EXPECT_EQ(h.list[1].Get(), out);
  EXPECT_EQ(h.list[2].Get(), c.b);
  EXPECT_EQ(h.byName.at("a").Get(), c.a);
  EXPECT_EQ(h.byName.at("out").Get(), out);
  EXPECT_EQ(h.rows[0].target.Get(), c.b);
  EXPECT_EQ(h.rows[1].target.Get(), out);
  ASSERT_TRUE(h.maybe.has_value());
  EXPECT_EQ(h.maybe->Get(), c.a);
  ASSERT_EQ(h.growing.refs.size(), 2u);
  EXPECT_EQ(h.growing.refs[0].Get(), c.b);
  EXPECT_EQ(h.growing.refs[1].Get(), out);
  EXPECT_EQ(h.settings, 42);
}

void ExpectFresh(const Holder& h) {
  EXPECT_EQ(h.slot, -1);
  EXPECT_TRUE(h.history.empty());
  EXPECT_TRUE(h.owned == nullptr);
  EXPECT_FALSE(h.finished);
  EXPECT_EQ(h.lastTouched.Get(), nullptr);
}

TEST_F(CopyTest, HandlesInsideTheTreeFollowTheCopyAndOthersKeepTheirTarget) {
  Tree t = MakeTree();
  Copied c = Parts(engine::Instantiate(t.root));
  ASSERT_NE(c.holder, nullptr);
  ExpectFollows(c, t.out);
  ExpectFresh(*c.holder);

  // The original is untouched by being copied.
  EXPECT_EQ(t.holder->inside.Get(), t.b);
  EXPECT_EQ(t.holder->list[0].Get(), t.a);
  EXPECT_EQ(t.holder->slot, 3);
  ASSERT_NE(t.holder->owned, nullptr);
  EXPECT_EQ(*t.holder->owned, 5);
  EXPECT_TRUE(t.holder->finished);

  // The copy's handles are its own: they stay valid when the original goes.
  engine::Destroy(t.root);
  Frames(1);
  EXPECT_EQ(c.holder->inside.Get(), c.b);
  EXPECT_EQ(c.holder->offset.Get(), c.offset);
  EXPECT_EQ(c.holder->outside.Get(), t.out);
}

TEST_F(CopyTest, SceneBoundListenersFollowTheCopyAndRunTimeListenersStayBehind) {
  Tree t = MakeTree();
  int runtimeCalls = 0;
  t.holder->onClick.AddListener([&] { ++runtimeCalls; });
  Copied c = Parts(engine::Instantiate(t.root));

  c.holder->onClick.Invoke();
  EXPECT_EQ(c.b->clicks, 1);
  EXPECT_EQ(t.b->clicks, 0);
  EXPECT_EQ(t.out->clicks, 1) << "a listener bound outside the tree still reaches its target";
  EXPECT_EQ(runtimeCalls, 0);

  t.holder->onClick.Invoke();
  EXPECT_EQ(t.b->clicks, 1);
  EXPECT_EQ(runtimeCalls, 1);
}

TEST_F(CopyTest, ACopyOfACopyFollowsTheSecondCopy) {
  Tree t = MakeTree();
  GameObject* first = engine::Instantiate(t.root);
  Parts(first).holder->slot = 9;
  Copied second = Parts(engine::Instantiate(first));
  ExpectFollows(second, t.out);
  ExpectFresh(*second.holder);
  EXPECT_EQ(Parts(first).holder->inside.Get(), Parts(first).b);
}

// Copies a template when it wakes, as a pool filling itself does.
struct CopiesOnAwake : engine::Component {
  ENGINE_COMPONENT(CopiesOnAwake)
  Ref<GameObject> templ;
  Ref<GameObject> made;
  void Awake() override {
    if (templ) made = engine::Instantiate(templ.Get());
  }
};

// Copies a template inside its own copy constructor: a copy begun while another is in progress.
// (A component has no reason to; the engine must still keep the two copies apart.)
struct CopiesWhileCopied : engine::Component {
  ENGINE_COMPONENT(CopiesWhileCopied)
  Ref<GameObject> templ;
  Ref<GameObject> made;
  Ref<Target> sibling;
  CopiesWhileCopied() = default;
  CopiesWhileCopied(const CopiesWhileCopied& other) : Component(other), templ(other.templ), sibling(other.sibling) {
    if (templ) made = engine::Instantiate(templ.Get());
  }
};

TEST_F(CopyTest, CopiesMadeDuringACopyFollowTheirOwnTrees) {
  Tree t = MakeTree();
  t.root->SetActive(false);  // the template itself does not wake

  auto* outerRoot = GameObject::Create("outer");
  outerRoot->SetActive(false);
  auto* sibling = GameObject::Create("sibling", outerRoot)->AddComponent<Target>();
  auto* onAwake = outerRoot->AddComponent<CopiesOnAwake>();
  onAwake->templ = t.root;
  auto* whileCopied = outerRoot->AddComponent<CopiesWhileCopied>();
  whileCopied->templ = t.root;
  whileCopied->sibling = sibling;

  GameObject* outerCopy = engine::Instantiate(outerRoot);
  outerCopy->SetActive(true);
  auto* copiedSibling = outerCopy->Child(0)->GetComponent<Target>();
  auto* copiedOnAwake = outerCopy->GetComponent<CopiesOnAwake>();
  auto* copiedWhile = outerCopy->GetComponent<CopiesWhileCopied>();

  EXPECT_EQ(copiedWhile->sibling.Get(), copiedSibling) << "the interrupted copy still remaps its own handles";
  for (GameObject* made : {copiedOnAwake->made.Get(), copiedWhile->made.Get()}) {
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made, t.root);
    ExpectFollows(Parts(made), t.out);
    ExpectFresh(*Parts(made).holder);
  }
  EXPECT_NE(copiedOnAwake->made.Get(), copiedWhile->made.Get());
  EXPECT_EQ(t.holder->inside.Get(), t.b);
}

struct Sliced : Target {
  int extra = 1;  // no ENGINE_COMPONENT: copies as a Target
};

TEST_F(CopyTest, AComponentWithoutItsOwnCloneIsReportedAndHandlesToItKeepTheOriginal) {
  auto* root = GameObject::Create("root");
  auto* sliced = GameObject::Create("sliced", root)->AddComponent<Sliced>();
  auto* holder = root->AddComponent<Holder>();
  holder->inside = sliced;
  engine::LogCapture log;
  Holder* copy = engine::Instantiate(root)->GetComponent<Holder>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(copy->inside.Get(), sliced);
}

struct Switch {
  int kept = 0;
  Transient<bool, true> on;
  Transient<std::vector<int>> cache;
  Transient<std::function<int()>> callback;
};

struct Switches : engine::Component {
  ENGINE_COMPONENT(Switches)
  std::vector<Switch> rows;
};

TEST_F(CopyTest, TransientMembersStartFreshOnlyInACopiedTree) {
  Switch row;
  row.kept = 4;
  row.on = false;
  row.cache.push_back(8);
  row.callback = [] { return 6; };

  // Run-time copies and moves are copies of the value.
  Switch copy = row;
  EXPECT_EQ(copy.kept, 4);
  EXPECT_FALSE(copy.on);
  EXPECT_EQ(copy.cache, std::vector<int>{8});
  std::function<int()> callback = copy.callback;
  ASSERT_TRUE(callback);
  EXPECT_EQ(callback(), 6);
  std::vector<Switch> grown(1, row);
  grown.reserve(grown.capacity() + 1);
  EXPECT_FALSE(grown[0].on);
  EXPECT_EQ(grown[0].cache, std::vector<int>{8});

  // In a copied tree they take the value they are declared with.
  auto* switches = GameObject::Create("switches")->AddComponent<Switches>();
  switches->rows = {row, row};
  auto* copied = engine::Instantiate(switches->gameObject())->GetComponent<Switches>();
  ASSERT_EQ(copied->rows.size(), 2u);
  for (const Switch& r : copied->rows) {
    EXPECT_EQ(r.kept, 4);
    EXPECT_TRUE(r.on);
    EXPECT_TRUE(r.cache.empty());
    EXPECT_FALSE(r.callback);
    std::function<int()> none = r.callback;
    EXPECT_FALSE(none) << "an empty callback reads as empty through the wrapper";
  }
  EXPECT_FALSE(switches->rows[0].on);
}

}  // namespace
