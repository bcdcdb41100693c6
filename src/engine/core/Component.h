// A behaviour attached to a scene object, with the lifecycle callbacks the frame loop drives.
//
// How a component class copies (copying an object tree copies each component):
// - It says ENGINE_COMPONENT(T) and has no hand-written copy constructor: the defaulted one
//   copies every field, so a field added later cannot be forgotten.
// - State that belongs to one instance (run state, caches, pools, routine handles, callbacks added
//   at run time) is declared Transient<T> (engine/core/Transient.h) and starts fresh in a copy;
//   Transient<int, -1> when fresh is not T's default.
// - References to other scene objects are Ref<T> members, also inside vectors, maps and structs:
//   after the whole tree is copied, those pointing into it point at the copies, the others keep
//   their target. Scene-bound listeners (SceneAction::AddPersistent) follow the same way.
// A hand-written copy constructor is kept only where it does work no field can, and says why.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transient.h"

namespace engine {

class GameObject;
class Transform;
class DiContainer;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return run_.owner; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsAwake() const { return run_.awoken; }
  // Kinds a higher layer marks on its base classes (the UI's graphics, canvas groups, masks), so
  // the walks that run every frame can test a component without a cast.
  unsigned kindFlags() const { return kindFlags_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Copying an object tree clones each component; see ENGINE_COMPONENT.
  virtual std::unique_ptr<Component> Clone() const = 0;

  // The per-frame steps a class overrides, so the frame loop calls only those (most components
  // have none, and an empty call for each would cost more than the game's own work).
  enum FrameStep : unsigned { FixedStep = 1u << 0, UpdateStep = 1u << 1, LateUpdateStep = 1u << 2 };
  static constexpr unsigned AllFrameSteps = FixedStep | UpdateStep | LateUpdateStep;
  // ENGINE_COMPONENT answers from the class's own declarations; a hand-written Clone gets every step.
  virtual unsigned FrameSteps() const { return AllFrameSteps; }
  // When the loop may sleep (the real clock only, after each frame): the real seconds from this
  // frame's start until this component's per-frame steps next have work, asked of every enabled
  // component that has such a step (see engine::Time for the conversions). 0, the default, asks
  // for the next frame at the frame rate, as a step may poll anything; Time::kNever means only
  // input, a routine or another component can give it work. Early costs a frame; late leaves
  // the screen stale until something else wakes the loop.
  virtual double SecondsUntilDue() const { return 0; }
  // Runs before the scene wakes when a scene context injects dependencies.
  virtual void Inject(DiContainer&) {}

  // Routines run on this component; they stop when it is destroyed or its object deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Hierarchy and geometry notifications, sent by the hierarchy and the UI layer.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  // The rect of this object's transform changed size (checked once a frame by the UI).
  virtual void OnRectTransformDimensionsChange() {}

 protected:
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = delete;
  void AddKindFlags(unsigned flags) { kindFlags_ |= flags; }

  friend class GameObject;
  friend class Engine;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  // A copy carries the enabled flag and the kinds; its lifecycle is its own.
  bool enabled_ = true;
  unsigned kindFlags_ = 0;
  // The lifecycle: where it is, what has run and its places in the engine's lists.
  struct RunState {
    GameObject* owner = nullptr;
    bool awoken = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not since
    bool started = false;
    bool startPending = false;
    bool destroyQueued = false;
    int activeSlot = -1;  // index in the engine's list of enabled components
    // Index in the engine's list for each per-frame step this class overrides.
    int stepSlot[3] = {-1, -1, -1};
  };
  Transient<RunState> run_;
};

namespace detail {
// A step is overridden when the member named through the class is no longer the base's.
template <class FixedMember, class UpdateMember, class LateMember>
constexpr unsigned FrameStepsOf() {
  using Base = void (Component::*)();
  return (std::is_same_v<FixedMember, Base> ? 0u : Component::FixedStep) |
         (std::is_same_v<UpdateMember, Base> ? 0u : Component::UpdateStep) |
         (std::is_same_v<LateMember, Base> ? 0u : Component::LateUpdateStep);
}
}  // namespace detail

// Gives a component class its Clone (a copy through its copy constructor) and the list of
// per-frame steps it overrides.
#define ENGINE_COMPONENT(T)                                                                   \
 public:                                                                                      \
  std::unique_ptr<::engine::Component> Clone() const override {                               \
    return std::make_unique<T>(*this);                                                        \
  }                                                                                           \
  unsigned FrameSteps() const override {                                                      \
    return ::engine::detail::FrameStepsOf<decltype(&T::FixedUpdate), decltype(&T::Update),   \
                                          decltype(&T::LateUpdate)>();                        \
  }

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return run_.owner ? run_.owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return run_.owner ? run_.owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return run_.owner ? run_.owner->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
