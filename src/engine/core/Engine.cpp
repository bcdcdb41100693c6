// The frame loop, lifecycle dispatch, scene loading, resources and deferred destruction.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/BackgroundWork.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Component.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

// The map is built on the first call, so a registration that runs during static initialization
// finds it ready whatever order the translation units start in. The resource registry below works
// the same way.
std::map<std::string, Engine::SceneBuilder>& SceneRegistry() {
  static std::map<std::string, Engine::SceneBuilder> registry;
  return registry;
}

std::map<std::string, Engine::ResourceBuilder>& ResourceRegistry() {
  static std::map<std::string, Engine::ResourceBuilder> registry;
  return registry;
}

// A real frame that took very long (a breakpoint, a stall) must not fast-forward the game.
constexpr double kMaxRealDelta = 0.25;
// Steps beyond this are dropped, not carried over: with 30 steps due and no idle wait granted, 16
// run and Step still marks all 30 as done.
constexpr int kMaxFixedStepsPerFrame = 16;
// Far beyond any job's honest run even under sanitizers: past it a job is taken to be stuck, not slow.
constexpr std::chrono::seconds kBackgroundWaitLimit(60);

}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SimulatedClock>(60)),
      active_(std::make_unique<Scene>("Untitled", true)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      resources_(std::make_unique<Scene>("Resources", false)) {
  // Asked before this engine registers itself below; afterwards the answer would be yes for a
  // first engine too.
  if (HasCurrent()) Log::Error("A second engine was created while one exists; the newer one is current.");
  current_ = Slot<Engine>::Register(*this);
  WallClock::Follow(clock_.get());
}

Engine::~Engine() {
  Shutdown();
  // The hooks own the systems they drive (the UI pass, the event system): they end with the engine.
  hooks_.reset();
  // Read before the registration is given up, since the slot no longer names this engine
  // afterwards. The wall clock must let go of clock_, which dies with the engine, but when a newer
  // engine is current the wall clock follows that one and is left alone.
  const bool wasCurrent = Slot<Engine>::Find() == this;
  current_.Reset();
  if (wasCurrent) WallClock::Follow(HasCurrent() ? &Current().GetClock() : nullptr);
}

// Dereferences without a check, so a caller that may run with no engine asks HasCurrent first, as
// the Time functions do.
Engine& Engine::Current() { return *Slot<Engine>::Find(); }
bool Engine::HasCurrent() { return Slot<Engine>::Find() != nullptr; }

void Engine::ReportException(Component* component, const char* what, const char* message) {
  Log::Exception(std::string(what) + " of " + (component ? component->name() : std::string("?")) + " threw: " + message);
}

// ---------------------------------------------------------------- frame loop

Registration Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook, std::function<double()> due) {
  auto entry = std::make_shared<Hook>(Hook{phase, std::move(hook), std::move(due)});
  hooks_->push_back(entry);
  // The registration holds weak pointers, so it neither keeps the hook alive nor depends on the
  // engine outliving it; ending it after either is gone does nothing.
  std::weak_ptr<HookList> weakList = hooks_;
  std::weak_ptr<Hook> weakEntry = entry;
  return Registration([weakList, weakEntry] {
    std::shared_ptr<Hook> ended = weakEntry.lock();
    if (!ended) return;
    // Erasing from the list is not enough in the middle of a phase: RunHooks walks its own copy,
    // and this flag is what makes it skip the entry there.
    ended->ended = true;
    if (std::shared_ptr<HookList> list = weakList.lock()) std::erase(*list, ended);
  });
}

bool Engine::RunAtEndOfFrame(std::function<void()> work) {
  // The queue has no lock, so work from another thread is refused instead of queued.
  if (shutDown_ || std::this_thread::get_id() != thread_) return false;
  endOfFrameWork_.push_back(std::move(work));
  return true;
}

void Engine::RunEndOfFrameWork() {
  // Work may queue more while it runs; that runs too, in this frame.
  while (!endOfFrameWork_.empty()) {
    // The batch is moved out first because work that queues more would otherwise grow the vector
    // being iterated. The outer loop then picks up the new batch.
    std::vector<std::function<void()>> work = std::exchange(endOfFrameWork_, {});
    for (auto& fn : work) Log::Guarded("End-of-frame work", fn);
  }
}

void Engine::RunHooks(FramePhase phase) {
  // Over a copy: a hook may add or end hooks, and one it ends must not run later in this phase.
  const HookList snapshot = *hooks_;
  // The copy shares ownership of each entry, so a hook that ends its own registration does not
  // destroy the function it is still running in.
  for (const auto& hook : snapshot) {
    if (hook->phase != phase || hook->ended) continue;
    // A hook runs inside the frame; nothing it throws may end the frame loop.
    Log::Guarded("Frame hook", hook->fn);
  }
}

void Engine::CallStep(int step, void (Component::*method)(), const char* what) {
  // Index loop over a length taken first: a component enabled by a call waits for the next frame.
  std::vector<Component*>& list = stepComponents_[step];
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Component* c = list[i];
    // Null entries are holes left by DisableComponent. A component enabled but not yet started is
    // passed over until RunPendingStarts has called its Start.
    if (!c || !c->run_.started || !c->run_.enabledCalled) continue;
    Guard(c, what, [c, method] { (c->*method)(); });
  }
}

void Engine::Step() {
  if (shutDown_) return;
  inFrame_ = true;
  double now = clock_->BeginFrame();
  // unscaledElapsed still holds the start of the previous frame here; it is overwritten a few
  // lines down.
  double unscaledDelta = now - time_.unscaledElapsed;
  // A frame after an idle wait is as long as the wait was meant to be, and that is no stall.
  const double granted = std::exchange(idleGranted_, 0.0);
  // On a real clock a 3 s stall counts as 0.25 s, while a 10.1 s frame after a granted wait of 10
  // s counts in full, its limit being 10.25 s. A simulated clock is taken at its word.
  if (!clock_->Simulated()) unscaledDelta = std::min(unscaledDelta, kMaxRealDelta + granted);
  time_.frame++;
  time_.unscaledDelta = unscaledDelta;
  time_.unscaledElapsed = now;
  time_.delta = unscaledDelta * time_.scale;
  time_.elapsed += time_.delta;
  WaitForBackgroundWork();
  // A result that lands during this frame is taken over by the next one, which must come soon.
  backgroundOut_ = BackgroundWork::Outstanding() > 0;

  // Components that came to life since the last frame start before this frame's input reaches
  // them, so a tap in the first frame meets a set-up screen.
  RunPendingStarts();
  RunHooks(FramePhase::Input);

  // Starts are drained again before the fixed steps and before the updates, because the phase just
  // run may have enabled components, and CallStep skips those that have not started.
  RunPendingStarts();
  // Counts steps from total game time, so rounding does not build up from frame to frame. The
  // small addition keeps a quotient such as 4.99999999 from being floored to 4 when the fifth step
  // is due.
  int64_t due = static_cast<int64_t>(std::floor(time_.elapsed / Time::FixedDeltaTime() + 1e-7));
  // Raises the cap by the steps an idle wait accounts for: a wait of 2 s with a fixed step of 0.02
  // s allows 100 more.
  const int64_t idleSteps = static_cast<int64_t>(std::ceil(granted / Time::FixedDeltaTime()));
  int64_t steps = std::min<int64_t>(due - time_.fixedSteps, kMaxFixedStepsPerFrame + idleSteps);
  // While this is set, Time::DeltaTime returns the fixed step instead of the frame's delta.
  time_.inFixedStep = true;
  for (int64_t i = 0; i < steps; ++i) CallStep(kFixedList, &Component::FixedUpdate, "FixedUpdate");
  time_.inFixedStep = false;
  // Moves to the full due count even when the cap cut the steps short, so a long frame leaves no
  // backlog for the next one.
  time_.fixedSteps = std::max(due, time_.fixedSteps);

  RunPendingStarts();
  CallStep(kUpdateList, &Component::Update, "Update");
  // Routines waiting on a frame resume between the two steps, so LateUpdate already sees what they
  // changed.
  routines_.ResumeFrameWaits();
  CallStep(kLateUpdateList, &Component::LateUpdate, "LateUpdate");

  RunHooks(FramePhase::Layout);
  RunHooks(FramePhase::Render);

  // Kept as two separate statements because both calls must run; joined by a short-circuiting or,
  // a resumed routine would skip the destroys.
  const bool resumed = routines_.ResumeEndOfFrame() > 0;
  const bool destroyed = FlushDestroys();
  changedAfterRender_ = resumed || destroyed;
  // Done after the step loops have finished, since CallStep walks these lists by index and
  // compacting moves the entries.
  CompactActive();
  if (!pendingScene_.empty()) {
    // The name is cleared before loading, so a LoadScene made while the new scene is built or
    // wakes is kept for the end of the next frame.
    std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
  }
  RunEndOfFrameWork();
  // Still set during the end-of-frame work above, so a scene load requested there is deferred
  // rather than done in the middle of the queue.
  inFrame_ = false;
  WaitForNextFrame();
}

double Engine::IdleSeconds() const {
  if (!idleWait_ || clock_->Simulated() || quitRequested_ || shutDown_) return 0;
  if (backgroundOut_ || BackgroundWork::Outstanding() > 0) return 0;
  if (!pendingStart_.empty() || !pendingScene_.empty() || changedAfterRender_) return 0;
  double idle = kIdleLongest;
  if (!routines_.OnlyTimedWaits(&idle)) return 0;
  // OnlyTimedWaits writes its own figure into idle, so the upper limit is applied again.
  idle = std::min(idle, kIdleLongest);
  for (const auto& hook : *hooks_) {
    // A hook without a due time has no work of its own and does not shorten the wait.
    if (hook->ended || !hook->due) continue;
    idle = std::min(idle, hook->due());
    if (!(idle > 0)) return 0;
  }
  // Asks the components on the per-frame lists; one that takes part in no step has no say in the
  // wait. One in two lists is asked twice, which does not change the minimum.
  for (const auto& list : stepComponents_) {
    for (const Component* c : list) {
      if (!c || !c->run_.enabledCalled) continue;
      idle = std::min(idle, c->SecondsUntilDue());
      if (!(idle > 0)) return 0;
    }
  }
  return idle;
}

void Engine::WaitForNextFrame() {
  const double idle = IdleSeconds();
  if (idle > 0) {
    // Measured from the frame's start, and never past the run's end.
    double until = time_.unscaledElapsed + idle;
    if (runLimit_ >= 0) until = std::min(until, runLimit_);
    // For a frame begun at 100 s with 5 s idle and a run limit of 103 s, 3 s are granted; if the
    // clock already reads 100.02, the wait itself is 2.98 s. The grant only raises the next
    // frame's limits, so a wait cut short by an event adds no time.
    idleGranted_ = until - time_.unscaledElapsed;
    const double wait = until - clock_->Now();
    if (wait > 0) idleWait_(wait);
  }
  // Also after a wait that an event ended early: frames never come faster than the frame rate.
  clock_->EndFrame(targetFrameRate_);
}

void Engine::WaitForBackgroundWork() {
  // On the real clock results arrive when they are ready; a simulated frame must not depend on how
  // fast this machine is, so what was handed off before it is finished before it begins.
  if (!clock_->Simulated() || backgroundWaitGivenUp_) return;
  if (BackgroundWork::WaitUntilIdle(kBackgroundWaitLimit)) return;
  // Remembered for the rest of the engine's life, so a stuck job costs the long wait once and not
  // on each frame.
  backgroundWaitGivenUp_ = true;
  Log::Error("Background work has been running for " + std::to_string(kBackgroundWaitLimit.count()) +
             " s; frames no longer wait for it, so this simulated run is not repeatable");
}

void Engine::Run(double maxSeconds) {
  // Shared with WaitForNextFrame so an idle wait cannot sleep past the end of the run. The limit
  // is compared with the engine's total unscaled time: Run(10) begun at 4 s stops at 10 s.
  runLimit_ = maxSeconds;
  while (!quitRequested_ && !shutDown_) {
    Step();
    if (maxSeconds >= 0 && time_.unscaledElapsed >= maxSeconds - 1e-9) break;
  }
  runLimit_ = -1;
}

void Engine::StepFor(double seconds) {
  // The small margin absorbs rounding, so a sum that lands a hair under the target does not cost
  // an extra frame. At least one frame runs, even for zero seconds.
  double target = time_.elapsed + seconds - 1e-9;
  do {
    Step();
  } while (time_.elapsed < target && !shutDown_);
}

void Engine::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    // Moved out because a Start may enable other components, which queue themselves; the outer
    // loop starts those in the same call. Handles are used because an earlier Start may have
    // removed a later component.
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : list) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared even when the component turns out to be inactive and is skipped: EnableComponent
      // queues it again the next time it is enabled.
      c->run_.startPending = false;
      if (c->run_.started || !c->isActiveAndEnabled()) continue;
      // Set before the call, so a Start that throws still counts as done and is not repeated.
      c->run_.started = true;
      Guard(c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::CompactActive() {
  if (activeHoles_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < activeComponents_.size(); ++i) {
    if (Component* c = activeComponents_[i]) {
      // Each survivor learns its new index, because DisableComponent finds entries by slot. From
      // A, hole, B, the second survivor B moves from slot 2 to slot 1 and the order is kept.
      c->run_.activeSlot = static_cast<int>(out);
      activeComponents_[out++] = c;
    }
  }
  activeComponents_.resize(out);
  for (int step = 0; step < kStepLists; ++step) {
    std::vector<Component*>& list = stepComponents_[step];
    out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (Component* c = list[i]) {
        c->run_.stepSlot[step] = static_cast<int>(out);
        list[out++] = c;
      }
    }
    list.resize(out);
  }
  activeHoles_ = 0;
}

namespace {
// Indexed by list number, so the order must match kFixedList, kUpdateList and kLateUpdateList.
constexpr unsigned kStepBits[] = {Component::FixedStep, Component::UpdateStep, Component::LateUpdateStep};
}  // namespace

// ---------------------------------------------------------------- lifecycle

void Engine::EnableComponent(Component* c) {
  // All bookkeeping comes before OnEnable, so a callback that disables the component again finds
  // it fully registered and gets a matching OnDisable.
  c->run_.enabledCalled = true;
  c->run_.activeSlot = static_cast<int>(activeComponents_.size());
  activeComponents_.push_back(c);
  const unsigned steps = c->FrameSteps();
  for (int step = 0; step < kStepLists; ++step) {
    if (!(steps & kStepBits[step])) continue;
    c->run_.stepSlot[step] = static_cast<int>(stepComponents_[step].size());
    stepComponents_[step].push_back(c);
  }
  // Start runs once in a component's life: enabling it again after it has started queues nothing,
  // and the pending flag prevents a second entry while it waits.
  if (!c->run_.started && !c->run_.startPending) {
    c->run_.startPending = true;
    pendingStart_.emplace_back(c);
  }
  Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::DisableComponent(Component* c) {
  c->run_.enabledCalled = false;
  if (c->run_.activeSlot >= 0 && c->run_.activeSlot < static_cast<int>(activeComponents_.size()) &&
      activeComponents_[c->run_.activeSlot] == c) {
    // Leaves a hole instead of erasing, so the indices of a CallStep loop now running and the
    // slots of other components stay valid. CompactActive closes the holes at the end of the
    // frame.
    activeComponents_[c->run_.activeSlot] = nullptr;
    ++activeHoles_;
  }
  c->run_.activeSlot = -1;
  for (int step = 0; step < kStepLists; ++step) {
    std::vector<Component*>& list = stepComponents_[step];
    const int slot = c->run_.stepSlot[step];
    if (slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == c) {
      list[slot] = nullptr;
      ++activeHoles_;
    }
    c->run_.stepSlot[step] = -1;
  }
  Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::OnObjectActivated(GameObject* object) {
  // While a scene is being built and injected nothing wakes; WakeScene walks the whole tree once
  // the hold is released.
  if (WakeHeld() || !object->activeInHierarchy_) return;
  for (size_t i = 0; i < object->components_.size(); ++i) {
    if (!object->activeInHierarchy_) return;  // deactivated by an earlier component's callback
    Component* c = object->components_[i].get();
    if (c->run_.destroyQueued) continue;
    if (!c->run_.awoken) {
      // Marked before the call, so Awake cannot run twice if it leads back here by switching the
      // object off and on.
      c->run_.awoken = true;
      Guard(c, "Awake", [c] { c->Awake(); });
    }
    // Everything is checked again because Awake may have deactivated the object or already caused
    // this component to be enabled.
    if (object->activeInHierarchy_ && c->enabled_ && !c->run_.enabledCalled) EnableComponent(c);
  }
  // Loops by index with the size read anew on each pass, since callbacks may add components or
  // children.
  for (size_t i = 0; i < object->children_.size(); ++i) {
    if (!object->activeInHierarchy_) return;
    OnObjectActivated(object->children_[i].get());
  }
}

void Engine::OnObjectDeactivated(GameObject* object) {
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    // Routines stop for disabled components too, and before OnDisable runs. The awoken mark stays,
    // so a later activation enables the component without a second Awake.
    routines_.StopAllFor(c);
    if (c->run_.enabledCalled) DisableComponent(c);
  }
  for (size_t i = 0; i < object->children_.size(); ++i) OnObjectDeactivated(object->children_[i].get());
}

void Engine::OnComponentAdded(Component* c) {
  GameObject* o = c->run_.owner;
  if (WakeHeld() || !o->activeInHierarchy_) return;
  c->run_.awoken = true;
  Guard(c, "Awake", [c] { c->Awake(); });
  if (o->activeInHierarchy_ && c->enabled_ && !c->run_.enabledCalled) EnableComponent(c);
}

void Engine::OnComponentEnabledChanged(Component* c) {
  GameObject* o = c->run_.owner;
  // Before Awake a change of the enabled flag is merely stored; OnObjectActivated reads it when
  // the component wakes.
  if (WakeHeld() || !o || !o->activeInHierarchy_ || !c->run_.awoken) return;
  if (c->enabled_ && !c->run_.enabledCalled) EnableComponent(c);
  else if (!c->enabled_ && c->run_.enabledCalled) DisableComponent(c);
}

void Engine::SendApplicationPause(bool paused) {
  // Handles in a copy, since a callback may enable, disable or destroy components while the list
  // is walked.
  std::vector<Ref<Component>> snapshot(activeComponents_.begin(), activeComponents_.end());
  for (auto& ref : snapshot) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  }
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Sent before shutDown_ is set, so pause callbacks can still queue work with RunAtEndOfFrame; it
  // is run at the end of this function.
  SendApplicationPause(true);
  shutDown_ = true;
  FlushDestroys();
  UnloadScene(*active_);
  UnloadScene(*persistent_);
  routines_.StopAll();
  // Templates are dropped directly, without the OnDisable and OnDestroy passes that scene objects
  // get. The path map holds plain pointers to them and is cleared along with them.
  resources_->roots_.clear();
  loadedResources_.clear();
  // What the pause and the destroys changed, or a frame queued and never reached, is done now.
  RunEndOfFrameWork();
}

// ---------------------------------------------------------------- destruction

void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyQueued_) return;
  // The flag makes repeated requests harmless. The object stays alive and usable until
  // FlushDestroys.
  object->destroyQueued_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->run_.destroyQueued) return;
  // The object keeps a plain pointer to its transform, which would dangle if the component went
  // first.
  if (component->run_.owner && component == component->run_.owner->transform_) {
    Log::Error("A transform cannot be destroyed on its own; destroy its object instead.");
    return;
  }
  component->run_.destroyQueued = true;
  componentDestroyQueue_.emplace_back(component);
}

bool Engine::FlushDestroys() {
  bool any = false;
  // Destroy callbacks may destroy more; keep going until both queues are empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    any = true;
    // Queues are moved out because callbacks may add to them. In each pass components go before
    // objects, and a handle whose target has already gone with its object reads as null.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components) {
      if (Component* c = ref.Get()) DestroyComponentNow(c);
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects) {
      if (GameObject* o = ref.Get()) DestroyNow(o);
    }
  }
  return any;
}

void Engine::NotifyDestroy(GameObject* object) {
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    routines_.StopAllFor(c);
    // A component that never woke gets no OnDestroy. Parents are told before their children, and
    // the whole tree is still allocated while this runs.
    if (c->run_.awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  for (size_t i = 0; i < object->children_.size(); ++i) NotifyDestroy(object->children_[i].get());
}

void Engine::DestroyNow(GameObject* object) {
  // The order matters: OnDisable, then OnDestroy across the tree, then the memory is freed, and
  // last the former parent hears that its children changed.
  if (object->activeInHierarchy_) OnObjectDeactivated(object);
  NotifyDestroy(object);
  GameObject* parent = object->parent_;
  auto owned = object->Detach();
  owned.reset();
  if (parent) {
    for (auto& c : parent->components_) c->OnTransformChildrenChanged();
  }
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->run_.enabledCalled) DisableComponent(c);
  routines_.StopAllFor(c);
  if (c->run_.awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  auto& list = c->run_.owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      // Erasing frees the component, so c must not be used past this point.
      list.erase(it);
      break;
    }
  }
  GameObject::MarkHierarchyChanged();
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { SceneRegistry()[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
  if (!inFrame_) {
    LoadSceneNow(name);
    return;
  }
  pendingScene_ = name;
}

void Engine::UnloadScene(Scene& scene) {
  while (!scene.roots_.empty()) DestroyNow(scene.roots_.front().get());
}

void Engine::LoadSceneNow(const std::string& name) {
  auto it = SceneRegistry().find(name);
  // Looked up before anything is unloaded, so an unknown name leaves the active scene as it was.
  if (it == SceneRegistry().end()) {
    Log::Error("Scene '" + name + "' is not registered.");
    return;
  }
  FlushDestroys();
  UnloadScene(*active_);
  active_ = std::make_unique<Scene>(name, true);
  GameObject::MarkHierarchyChanged();
  Scene* scene = active_.get();
  Scene* outer = building_;
  building_ = scene;
  // Holds back Awake and OnEnable until the scene is complete and injected, so Awake can rely on
  // injected references and on objects built later.
  ++wakeHold_;
  // The load runs at the end of a frame: a half-built scene is kept and the loop goes on.
  Log::Guarded("Building scene '" + name + "'", [&] { it->second(*scene); });
  building_ = outer;
  InjectScene(*scene);
  --wakeHold_;
  if (!WakeHeld()) WakeScene(*scene);
}

void Engine::InjectScene(Scene& scene) {
  std::vector<SceneContext*> contexts;
  scene.FindObjectsOfType(contexts, true);
  for (SceneContext* context : contexts) context->InstallAndInject(scene);
}

void Engine::WakeScene(Scene& scene) {
  // The size is read anew on each pass, so roots created by a waking component are visited too.
  for (size_t i = 0; i < scene.roots_.size(); ++i) OnObjectActivated(scene.roots_[i].get());
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warning("Only root objects can be kept across scene loads: " + object->name());
    return;
  }
  if (object->scene_ == persistent_.get()) return;
  auto owned = object->Detach();
  if (!owned) return;
  // The scene pointer is stored in each object, so the whole tree has to be updated, not just the
  // root. No lifecycle callback is sent for the move.
  std::function<void(GameObject*)> move = [&](GameObject* o) {
    o->scene_ = persistent_.get();
    for (auto& child : o->children_) move(child.get());
  };
  move(object);
  persistent_->roots_.push_back(std::move(owned));
  GameObject::MarkHierarchyChanged();
}

GameObject* Engine::FindObject(const std::string& name, bool includeInactive) const {
  if (GameObject* o = active_->Find(name, includeInactive)) return o;
  return persistent_->Find(name, includeInactive);
}

// ---------------------------------------------------------------- resources and copies

void Engine::RegisterResource(const std::string& path, ResourceBuilder builder) {
  ResourceRegistry()[path] = std::move(builder);
}

GameObject* Engine::LoadResource(const std::string& path) {
  auto cached = loadedResources_.find(path);
  if (cached != loadedResources_.end()) return cached->second;
  auto it = ResourceRegistry().find(path);
  if (it == ResourceRegistry().end()) {
    Log::Error("Resource not found: " + path);
    return nullptr;
  }
  Scene* outer = building_;
  // Makes the resource scene the destination of parentless copies the builder makes with
  // Instantiate; the previous destination is restored afterwards.
  building_ = resources_.get();
  // The object is named after the last path segment: "a/b/item" gives "item". Without a slash the
  // search returns npos, adding 1 wraps to 0, and the whole path is used.
  std::string leaf = path.substr(path.find_last_of('/') + 1);
  GameObject* root = GameObject::Create(leaf);
  Log::Guarded("Building resource '" + path + "'", [&] { it->second(*root); });
  building_ = outer;
  loadedResources_[path] = root;
  return root;
}

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent) {
  if (!original) {
    Log::Error("Instantiate was given no object to copy.");
    return nullptr;
  }
  // Handles written by the copy constructors enrol here until the whole tree exists.
  CloneContext context;
  std::function<std::unique_ptr<GameObject>(const GameObject*)> copyTree = [&](const GameObject* source) {
    auto object = std::unique_ptr<GameObject>(new GameObject(source->name_));
    object->activeSelf_ = source->activeSelf_;
    context.Add(source, object.get());
    for (auto& component : source->components_) {
      auto clone = component->Clone();
      clone->run_.owner = object.get();
      // A class without its own ENGINE_COMPONENT copies as its base, with another layout: handles
      // to it keep the original rather than point into the wrong type.
      const Component& made = *clone;
      const Component& from = *component;
      if (typeid(made) == typeid(from)) context.Add(component.get(), clone.get());
      else Log::Error("Copy of '" + source->name_ + "': a component class lacks ENGINE_COMPONENT.");
      // The transform pointer must lead to the copy's own component, not to the original's.
      if (component.get() == source->transform_) object->transform_ = static_cast<Transform*>(clone.get());
      object->components_.push_back(std::move(clone));
    }
    for (auto& child : source->children_) {
      auto copy = copyTree(child.get());
      copy->parent_ = object.get();
      object->children_.push_back(std::move(copy));
    }
    return object;
  };
  auto root = copyTree(original);
  // Handles are remapped once the whole tree is copied, because one may point to an object or
  // component copied after it.
  context.Finish();
  // The copies wake below like objects made any other way, also when this copy was begun inside
  // another one.
  CloneContext::Pause outerCopy;

  GameObject* raw = root.get();
  raw->parent_ = parent;
  // A parent decides the scene; without one the copy goes to the scene or resource being built,
  // and otherwise to the active scene.
  Scene* scene = parent ? parent->scene_ : (building_ ? building_ : active_.get());
  std::function<void(GameObject*)> setScene = [&](GameObject* o) {
    o->scene_ = scene;
    for (auto& child : o->children_) setScene(child.get());
  };
  setScene(raw);
  if (parent) parent->children_.push_back(std::move(root));
  else scene->roots_.push_back(std::move(root));
  // Worked out after the parent is set, since activity depends on the ancestors too. The transform
  // callbacks and the waking below then meet a fully attached tree.
  raw->RefreshActiveInHierarchy();
  GameObject::MarkHierarchyChanged();
  for (auto& c : raw->components_) c->OnTransformParentChanged();
  if (parent) {
    for (auto& c : parent->components_) c->OnTransformChildrenChanged();
  }
  if (raw->activeInHierarchy_) OnObjectActivated(raw);
  return raw;
}

// ---------------------------------------------------------------- time

double Time::DeltaTime() {
  if (!Engine::HasCurrent()) return 0;
  auto& t = Engine::Current().TimeValues();
  return t.inFixedStep ? FixedDeltaTime() : t.delta;
}
double Time::Elapsed() { return Engine::HasCurrent() ? Engine::Current().TimeValues().elapsed : 0; }
double Time::UnscaledDeltaTime() { return Engine::HasCurrent() ? Engine::Current().TimeValues().unscaledDelta : 0; }
double Time::UnscaledElapsed() { return Engine::HasCurrent() ? Engine::Current().TimeValues().unscaledElapsed : 0; }
int64_t Time::FrameCount() { return Engine::HasCurrent() ? Engine::Current().TimeValues().frame : 0; }
double Time::TimeScale() { return Engine::HasCurrent() ? Engine::Current().TimeValues().scale : 1; }
double Time::FixedTime() {
  return Engine::HasCurrent() ? static_cast<double>(Engine::Current().TimeValues().fixedSteps) * FixedDeltaTime() : 0;
}
double Time::RealSecondsUntil(double gameTime) {
  const double left = gameTime - Elapsed();
  // A time already reached is due now, even while the game is paused.
  if (!(left > 0)) return 0;
  const double scale = TimeScale();
  // With 2 s of game time left, a scale of 0.5 gives 4 real seconds. At scale 0 the moment never
  // comes, and the division is avoided.
  return scale > 0 ? left / scale : kNever;
}
double Time::RealSecondsUntilFixedStep(int64_t steps) {
  // Counts from the fixed steps already done: with 50 done and a step of 0.02 s, asking for 1
  // means game time 1.02.
  return RealSecondsUntil(FixedTime() + static_cast<double>(steps) * FixedDeltaTime());
}
double Time::SinceFrameStart() {
  if (!Engine::HasCurrent()) return 0;
  Engine& engine = Engine::Current();
  // A simulated run reports no time inside a frame, so its results do not depend on the speed of
  // the machine.
  if (engine.GetClock().Simulated()) return 0;
  return std::max(0.0, engine.GetClock().Now() - engine.TimeValues().unscaledElapsed);
}
void Time::SetTimeScale(double scale) {
  // Negative scales become 0, so game time can pause but not run backwards.
  if (Engine::HasCurrent()) Engine::Current().TimeValues().scale = std::max(0.0, scale);
}

}  // namespace engine
