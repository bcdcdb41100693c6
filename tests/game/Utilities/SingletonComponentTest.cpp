// The singleton bases: registration on wake, search on first use, what is logged, and the two
// copies keeping their instances apart.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/Utilities/MonoSingleton.h"
#include "framework/Utilities/SingletonComponent.h"
#include "game/Utilities/SingletonComponent.h"
#include "support/EngineFixture.h"

namespace singleton_test {

// The class passes itself to its base as the template argument, which gives each manager type its
// own instance.
class FrameworkManager : public Tamsk::SingletonComponent<FrameworkManager> {
  ENGINE_COMPONENT(FrameworkManager)
 public:
  FrameworkManager() = default;
};

class GameManager : public Vellum::SingletonComponent<GameManager> {
  ENGINE_COMPONENT(GameManager)
 public:
  GameManager() = default;
};

// The parameter is used only to make distinct types: Service<A> and Service<B> have separate bases
// and so separate instances. LogStr is re-exported to let the tests call it directly.
template <class Base>
class Service : public Utility::MonoSingleton<Service<Base>> {
  ENGINE_COMPONENT(Service)
 public:
  Service() = default;
  using Utility::MonoSingleton<Service<Base>>::LogStr;
  // The base depends on the template parameter, so its member is found only through this->.
  void Override() { this->InstanceOverride(); }
};
struct A {};
struct B {};

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using testing_support::EngineTest;

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ExistsBeforeWakeDiffersBetweenTheCopies) {
  // Both flags start as the opposite of what is expected, so the test cannot pass if the scene
  // builder never runs.
  bool frameworkExists = true, gameExists = false;
  FrameworkManager* framework = nullptr;
  FrameworkManager* foundBeforeWake = nullptr;
  engine::Engine::RegisterScene("Managers", [&](engine::Scene&) {
    framework = GameObject::Create("screens")->AddComponent<FrameworkManager>();
    GameObject::Create("game")->AddComponent<GameManager>();
    // Waking is held while the scene is built: the framework copy only answers from its cache.
    frameworkExists = Tamsk::SingletonComponent<FrameworkManager>::Exists();
    gameExists = Vellum::SingletonComponent<GameManager>::Exists();
    // Comes after the Exists calls, because this lookup does search the scene, and a search that
    // stored its result would change what Exists answers.
    foundBeforeWake = FrameworkManager::TryInstance();
  });
  engine.LoadSceneNow("Managers");
  EXPECT_FALSE(frameworkExists);
  EXPECT_TRUE(gameExists);
  EXPECT_EQ(foundBeforeWake, framework);
  EXPECT_TRUE(Tamsk::SingletonComponent<FrameworkManager>::Exists());
  EXPECT_EQ(FrameworkManager::Instance(), framework);
}

TEST_F(SingletonTest, SecondInstanceWarnsAndTheFirstStays) {
  LogCapture log;
  auto* first = GameObject::Create("first")->AddComponent<FrameworkManager>();
  EXPECT_TRUE(first->SetInstance());
  // Registering the same component again succeeds and logs nothing; only a different one is
  // refused.
  EXPECT_TRUE(first->SetInstance());
  EXPECT_TRUE(log.Lines().empty());

  auto* second = GameObject::Create("second")->AddComponent<FrameworkManager>();
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "[SingletonComponent] Instance already set for type singleton_test.FrameworkManager"),
            1);
  EXPECT_FALSE(second->SetInstance());
  Frames(1);
  EXPECT_EQ(FrameworkManager::Instance(), first);
  // The refused component is left enabled and its object stays in the scene, unlike the
  // MonoSingleton case below, where the latecomer removes itself.
  EXPECT_TRUE(second->enabled());
  EXPECT_NE(engine.FindObject("second"), nullptr);

  auto* game1 = GameObject::Create("g1")->AddComponent<GameManager>();
  GameObject::Create("g2")->AddComponent<GameManager>();
  EXPECT_EQ(log.Count(LogLevel::Warning, "Instance already set for type singleton_test.GameManager"), 1);
  EXPECT_EQ(GameManager::Instance(), game1);
}

TEST_F(SingletonTest, MissingInstanceWarnsOnlyInTheFrameworkCopy) {
  LogCapture log;
  EXPECT_EQ(FrameworkManager::TryInstance(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(FrameworkManager::Instance(), nullptr);
  EXPECT_EQ(FrameworkManager::Instance(), nullptr);
  // Two calls give two warnings: the message is repeated for each failed Instance call, while
  // TryInstance stays silent.
  EXPECT_EQ(log.Count(LogLevel::Warning, "[SingletonComponent] Returning null instance for component of type "
                                         "singleton_test.FrameworkManager."),
            2);
  // Cleared so that the final check covers the game copy alone, which must return null without
  // logging.
  log.Clear();
  // A registered framework manager is nothing to the game's copy, and the other way round.
  GameObject::Create("screens")->AddComponent<FrameworkManager>();
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_FALSE(GameManager::Exists());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, AfterASceneReloadInstanceIsTheNewOne) {
  // One pair is added each time the builder runs, so built[0] and built[1] belong to the first and
  // second load.
  std::vector<std::pair<FrameworkManager*, GameManager*>> built;
  engine::Engine::RegisterScene("Main", [&](engine::Scene&) {
    auto* o = GameObject::Create("managers");
    built.emplace_back(o->AddComponent<FrameworkManager>(), o->AddComponent<GameManager>());
  });
  engine.LoadSceneNow("Main");
  EXPECT_EQ(FrameworkManager::Instance(), built[0].first);
  EXPECT_EQ(GameManager::Instance(), built[0].second);
  engine.LoadSceneNow("Main");
  ASSERT_EQ(built.size(), 2u);
  // The first load's managers went with their scene, so an instance still cached from it would be
  // a dangling pointer here.
  EXPECT_EQ(FrameworkManager::Instance(), built[1].first);
  EXPECT_EQ(GameManager::Instance(), built[1].second);
}

TEST_F(SingletonTest, MonoSingletonFindsLogsWithItsPrefixAndKeepsTheFirst) {
  LogCapture log;
  EXPECT_EQ(Service<A>::Instance(), nullptr);
  EXPECT_FALSE(Service<A>::IsAlive());
  EXPECT_TRUE(log.Lines().empty());

  auto* first = GameObject::Create("ads")->AddComponent<Service<A>>();
  auto* other = GameObject::Create("strings")->AddComponent<Service<B>>();
  // Both services expect the same "T. " prefix, so it does not tell one type argument from
  // another.
  EXPECT_EQ(first->LogStr("x"), "T. x");
  EXPECT_EQ(other->LogStr("loaded"), "T. loaded");
  first->Log("info");
  first->LogWarning("warn");
  first->LogError("error");
  EXPECT_EQ(log.Count(LogLevel::Info, "T. info"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "T. warn"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "T. error"), 1);
  log.Clear();

  // Registration is explicit here: the first Override claims the instance, and the second finds it
  // taken and logs the error.
  first->Override();
  auto* second = GameObject::Create("ads2")->AddComponent<Service<A>>();
  second->Override();
  EXPECT_EQ(log.Count(LogLevel::Error, "T. An instance of this singleton already exists."), 1);
  // The removal takes effect by the end of the frame, so the component is looked up only after one
  // has run.
  Frames(1);
  // The second removes itself, not its object; the first survives a scene load.
  EXPECT_EQ(engine.FindObject("ads2")->GetComponent<Service<A>>(), nullptr);
  // Loading another scene separates the two objects: the registered service is carried over, while
  // the object that lost its component is dropped with the old scene.
  engine.LoadSceneNow("Test");
  EXPECT_EQ(Service<A>::Instance(), first);
  EXPECT_TRUE(Service<A>::IsAlive());
  EXPECT_EQ(engine.FindObject("ads2"), nullptr);
}

}  // namespace singleton_test
