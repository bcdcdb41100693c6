// Runs a routine for code that is not a scene component (a list handler, say) on a host object of
// its own, and destroys the host when the routine ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tamsk {

class CoroutineStarter : public engine::Component {
  ENGINE_COMPONENT(CoroutineStarter)

 public:
  CoroutineStarter() = default;

  // A new object "routine" in the active scene that runs routine; it goes with that scene.
  static engine::RoutineHandle Start(engine::Routine routine);
  // Runs routine on this component, whose object is destroyed when the routine ends.
  engine::RoutineHandle RunCoroutine(engine::Routine routine);

 private:
  engine::Routine Wrapper(engine::Routine routine);
};

}  // namespace Tamsk
