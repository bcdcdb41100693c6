// Component helpers that need the engine.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// Answers lookups through the owning object and hands enabling and routines to the current engine.
// A component without an owner has a null transform and an empty name, and starts no routine.
Component::~Component() = default;

Transform* Component::transform() const { return run_.owner ? run_.owner->transform() : nullptr; }

const std::string& Component::name() const {
  // Static because the name is returned by reference, which must outlive the call.
  static const std::string none;
  return run_.owner ? run_.owner->name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject::MarkHierarchyChanged();
  // The flag is already changed when the engine is told; with no current engine, only the flag and
  // the hierarchy mark change.
  if (Engine::HasCurrent()) Engine::Current().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && run_.owner && run_.owner->activeInHierarchy() && run_.awoken; }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!run_.owner || !run_.owner->activeInHierarchy()) {
    Log::Warning("Routine not started: " + name() + " is inactive.");
    return {};
  }
  // Passing this ties the routine to the component, which is how StopAllRoutines finds it.
  return Engine::Current().Routines().Start(std::move(routine), this, "routine");
}

void Component::StopRoutine(RoutineHandle& handle) {
  Engine::Current().Routines().Stop(handle.Lock());
  // Clears the caller's own handle, so it no longer refers to the stopped routine.
  handle = {};
}

void Component::StopAllRoutines() { Engine::Current().Routines().StopAllFor(this); }

}  // namespace engine
