// Whatever a scene builder, a resource builder or an injected component throws, even something that
// is not a std::exception, is logged and the frame loop goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DiContainer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class ThrowsOnInject : public Component {
  ENGINE_COMPONENT(ThrowsOnInject)
 public:
  // An int has no what() to report, and a handler for std::exception does not match it.
  void Inject(DiContainer&) override { throw 7; }
};

class ExceptionGuardTest : public testing_support::EngineTest {};

TEST_F(ExceptionGuardTest, BuildersThatThrowAnythingAreLoggedAndTheLoopGoesOn) {
  LogCapture log;
  Engine::RegisterScene("ThrowsAnInt", [](Scene&) {
    GameObject::Create("built before the throw");
    // Thrown after an object was made, to show that a half-built scene keeps what it already has.
    throw 42;
  });
  // Throws a const char*, which is no std::exception either. The resource is still returned below,
  // as far as it was built.
  Engine::RegisterResource("Prefabs/ThrowsAString", [](GameObject&) { throw "no"; });
  engine.LoadSceneNow("ThrowsAnInt");
  EXPECT_EQ(log.Count(LogLevel::Exception, "Building scene 'ThrowsAnInt' threw an unknown exception"), 1);
  EXPECT_NE(engine.FindObject("built before the throw"), nullptr);
  EXPECT_NE(engine.LoadResource("Prefabs/ThrowsAString"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Exception, "Building resource 'Prefabs/ThrowsAString' threw an unknown exception"), 1);
  Frames(2);
}

TEST_F(ExceptionGuardTest, AComponentWhoseInjectionThrowsAnythingIsLoggedAndTheSceneWakes) {
  LogCapture log;
  // Static, so the builder lambda can use it without a capture. It then outlives the test, which
  // is why it is cleared before use.
  static std::vector<std::string> journal;
  journal.clear();
  Engine::RegisterScene("InjectThrows", [](Scene&) {
    // Created ahead of the recorder, so the failed injection comes from an object built earlier
    // than the one expected to wake.
    GameObject::Create("first")->AddComponent<ThrowsOnInject>();
    GameObject::Create("later")->AddComponent<testing_support::Recorder>(&journal);
    GameObject::Create("context")->AddComponent<SceneContext>();
  });
  engine.LoadSceneNow("InjectThrows");
  EXPECT_EQ(log.Count(LogLevel::Exception, "Injecting into first threw an unknown exception"), 1);
  Frames(1);
  // The first entry is the wake of the other object, so the exception stopped neither the scene's
  // wake nor the frame after it.
  EXPECT_EQ(journal.front(), "later.Awake");
}

}  // namespace
}  // namespace engine
