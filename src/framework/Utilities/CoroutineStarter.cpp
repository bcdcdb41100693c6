// The host object's routine: the given one to its end, then the host goes.
#include "framework/Utilities/CoroutineStarter.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Tamsk {

engine::RoutineHandle CoroutineStarter::Start(engine::Routine routine) {
  auto* starter = engine::GameObject::Create("routine")->AddComponent<CoroutineStarter>();
  return starter->RunCoroutine(std::move(routine));
}

engine::RoutineHandle CoroutineStarter::RunCoroutine(engine::Routine routine) {
  return StartRoutine(Wrapper(std::move(routine)));
}

engine::Routine CoroutineStarter::Wrapper(engine::Routine routine) {
  // Caught here rather than by the scheduler, so a routine that throws still takes its host along.
  bool threw = false;
  std::string failure;
  try {
    co_await routine;
  } catch (const std::exception& e) {
    threw = true;
    failure = e.what();
  } catch (...) {
    threw = true;
    failure = "an unknown exception";
  }
  if (threw) engine::Log::Exception("A routine run by CoroutineStarter threw: " + failure);
  engine::Destroy(gameObject());
}

}  // namespace Tamsk
