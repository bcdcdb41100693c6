// The scene container: what installers bind (types, and interfaces to the component behind them),
// what it reports when a binding cannot be made, and injection before the scene wakes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/DiContainer.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace di_test {

using engine::GameObject;
using engine::LogLevel;

struct Service : engine::Component {
  ENGINE_COMPONENT(Service)
};

// An interface a lower layer owns, and the higher layer's component behind it.
class IThing {
 public:
  virtual ~IThing() = default;
  virtual int Value() const = 0;
};
struct Thing : engine::Component, IThing {
  ENGINE_COMPONENT(Thing)
  int Value() const override { return 7; }
};

struct Client : engine::Component {
  ENGINE_COMPONENT(Client)
  Service* service = nullptr;
  engine::Ref<IThing> thing;
  bool hadBothAtAwake = false;
  int constructed = 0;
  void Inject(engine::DiContainer& c) override {
    Construct(c.Resolve<Service>());
    thing = c.Resolve<IThing>();
  }
  void Construct(Service* s) {
    service = s;
    ++constructed;
  }
  void Awake() override { hadBothAtAwake = service && thing; }
};

struct TestInstaller : engine::Installer {
  ENGINE_COMPONENT(TestInstaller)
  void InstallBindings(engine::DiContainer& c) override {
    c.Bind<Service>();
    c.Bind<IThing, Thing>();
  }
};

using DiContainerTest = testing_support::EngineTest;

// Builds "DI" with a scene context, a client, and the services that add puts in.
void LoadScene(engine::Engine& engine, std::function<void()> add) {
  engine::Engine::RegisterScene("DI", [add](engine::Scene&) {
    GameObject* context = GameObject::Create("SceneContext");
    context->AddComponent<engine::SceneContext>();
    context->AddComponent<TestInstaller>();
    GameObject::Create("client")->AddComponent<Client>();
    add();
  });
  engine.LoadSceneNow("DI");
}

TEST_F(DiContainerTest, InjectionHappensBeforeWakeAndFindsInactiveComponentsBehindInterfaces) {
  LoadScene(engine, [] {
    GameObject* inactive = GameObject::Create("services");
    inactive->SetActive(false);
    inactive->AddComponent<Service>();
    GameObject::Create("thing", inactive)->AddComponent<Thing>();
  });
  auto* client = engine.FindObjectOfType<Client>();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->hadBothAtAwake);
  EXPECT_EQ(client->constructed, 1);
  EXPECT_EQ(client->service, engine.FindObjectOfType<Service>(true));
  ASSERT_TRUE(client->thing);
  EXPECT_EQ(client->thing->Value(), 7);

  // The injected handle does not outlive the component behind the interface.
  engine.Destroy(engine.FindObject("thing", true));
  Frames(1);
  EXPECT_FALSE(client->thing);
}

TEST_F(DiContainerTest, NoneOrSeveralIsAnErrorNamingTheTypeAndTheScene) {
  engine::LogCapture log;
  LoadScene(engine, [] {
    GameObject::Create("a")->AddComponent<Service>();
    GameObject::Create("b")->AddComponent<Service>();
  });
  EXPECT_EQ(log.Count(LogLevel::Error, "Cannot bind di_test::Service: 2 instances in scene DI."), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Cannot bind di_test::IThing to di_test::Thing: 0 instances in scene DI."), 1);
  // Nothing is bound for either, so the client is told so and gets nothing.
  EXPECT_EQ(log.Count(LogLevel::Error, "Nothing bound for di_test::Service."), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Nothing bound for di_test::IThing."), 1);
  auto* client = engine.FindObjectOfType<Client>();
  EXPECT_EQ(client->service, nullptr);
  EXPECT_FALSE(client->thing);
  EXPECT_EQ(client->constructed, 1);
}

}  // namespace di_test
