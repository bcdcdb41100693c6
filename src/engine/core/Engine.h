// The frame loop and the services around it: scenes, resources, destruction, quitting and time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;

// Points where the higher layers plug into the frame: input before the fixed steps, layout after
// the late updates, rendering after layout.
enum class FramePhase { Input, Layout, Render };

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  using ResourceBuilder = std::function<void(GameObject& root)>;

  explicit Engine(std::unique_ptr<Clock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process; exactly one exists at a time.
  static Engine& Current();
  static bool HasCurrent();

  // --- frame loop ---
  // One frame, in the fixed order. On a simulated clock it first waits for the background work
  // handed off before it (BackgroundWork), so a job's result lands on the same frame every run.
  void Step();
  // Steps frames until quit, or until the given game seconds have passed (<0: no limit).
  void Run(double maxSeconds = -1);

  // --- idling (real clock only) ---
  // How the loop waits for input while nothing is due: called with the longest wait in seconds,
  // it returns early when an event arrives (the window's event queue). Without one, the loop keeps
  // its frame rate; a simulated run never waits, so every one of its frames runs.
  void SetIdleWait(std::function<void(double seconds)> wait) { idleWait_ = std::move(wait); }
  // After a frame: how long the loop may wait for an event before the next frame, from the
  // frame's start; 0 when the next frame must come at the frame rate. It is the time until the
  // earliest thing due: a timed routine wait, a phase hook's due time, an enabled component's
  // (Component::SecondsUntilDue); 0 while a routine waits on frames or a condition, work handed to
  // a background thread is out, or a start or a scene load is pending; at most kIdleLongest.
  double IdleSeconds() const;
  static constexpr double kIdleLongest = 60.0;
  void StepFor(double seconds);  // steps until Time::Elapsed has grown by seconds
  // Runs hook in every frame's phase, in the order hooks were added, until the returned owner
  // ends. A hook ended during a phase does not run in the rest of it. due, when given, tells the
  // idle loop the real seconds from the frame's start until the hook next has work of its own
  // (as Component::SecondsUntilDue); without it the hook only answers what a frame brings.
  [[nodiscard]] Registration AddPhaseHook(FramePhase phase, std::function<void()> hook,
                                          std::function<double()> due = nullptr);
  // Runs work once, last in the frame running now (after the deferred destroys and a scene load),
  // or between frames last in the next one; the engine's shutdown runs what is still queued. For
  // what a frame gathers and finishes once, such as writing a file changed several times. False,
  // keeping nothing, on a thread other than the engine's or once it has shut down.
  bool RunAtEndOfFrame(std::function<void()> work);

  // --- scenes ---
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  // Deferred to the end of the current frame (or done at once when no frame is running).
  void LoadScene(const std::string& name);
  void LoadSceneNow(const std::string& name);
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject* object);
  Scene* BuildingScene() const { return building_; }

  // --- resources (templates by path) ---
  static void RegisterResource(const std::string& path, ResourceBuilder builder);
  GameObject* LoadResource(const std::string& path);

  // --- objects ---
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Deep copy of a tree, references inside it remapped to the copies.
  GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (T* t = active_->FindObjectOfType<T>(includeInactive)) return t;
    return persistent_->FindObjectOfType<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    active_->FindObjectsOfType(out, includeInactive);
    persistent_->FindObjectsOfType(out, includeInactive);
    return out;
  }
  GameObject* FindObject(const std::string& name, bool includeInactive = false) const;

  // --- application ---
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  void SendApplicationPause(bool paused);
  // Pauses, then destroys every scene while all objects are alive to be asked for their state.
  void Shutdown();
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  Clock& GetClock() { return *clock_; }
  RoutineScheduler& Routines() { return routines_; }

  // --- time (read through engine::Time) ---
  struct TimeState {
    double delta = 0, elapsed = 0, unscaledDelta = 0, unscaledElapsed = 0, scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;
    int64_t fixedSteps = 0;
  };
  TimeState& TimeValues() { return time_; }
  bool InFrame() const { return inFrame_; }

  // --- lifecycle plumbing used by objects and components ---
  void OnObjectActivated(GameObject* object);
  void OnObjectDeactivated(GameObject* object);
  void OnComponentAdded(Component* component);
  void OnComponentEnabledChanged(Component* component);
  bool WakeHeld() const { return wakeHold_ > 0; }
  // Runs a callback, logging an exception with the component's name instead of letting it out.
  template <class F>
  static void Guard(Component* component, const char* what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      ReportException(component, what, e.what());
    } catch (...) {
      ReportException(component, what, "an unknown exception");
    }
  }
  static void ReportException(Component* component, const char* what, const char* message);

 private:
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void RunPendingStarts();
  void CallStep(int step, void (Component::*method)(), const char* what);
  // Returns whether anything was destroyed.
  bool FlushDestroys();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void NotifyDestroy(GameObject* object);
  void UnloadScene(Scene& scene);
  void WakeScene(Scene& scene);
  void InjectScene(Scene& scene);
  void CompactActive();
  void RunHooks(FramePhase phase);
  void RunEndOfFrameWork();
  void WaitForBackgroundWork();
  void WaitForNextFrame();

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> resources_;
  Scene* building_ = nullptr;
  std::map<std::string, GameObject*> loadedResources_;
  std::string pendingScene_;
  std::vector<Component*> activeComponents_;
  // The enabled components that override each per-frame step, in the order they were enabled.
  static constexpr int kFixedList = 0, kUpdateList = 1, kLateUpdateList = 2, kStepLists = 3;
  std::vector<Component*> stepComponents_[kStepLists];
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct Hook {
    FramePhase phase;
    std::function<void()> fn;
    std::function<double()> due;
    bool ended = false;
  };
  using HookList = std::vector<std::shared_ptr<Hook>>;
  // Shared so an owner that outlives the engine finds the list gone instead of dangling.
  std::shared_ptr<HookList> hooks_ = std::make_shared<HookList>();
  std::vector<std::function<void()>> endOfFrameWork_;
  std::thread::id thread_ = std::this_thread::get_id();  // the one that made it and runs its frames
  RoutineScheduler routines_;
  TimeState time_;
  int wakeHold_ = 0;
  int targetFrameRate_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  bool shutDown_ = false;
  bool backgroundWaitGivenUp_ = false;
  bool backgroundOut_ = false;  // work was outstanding at the start of this frame
  // Routines resumed or objects destroyed after this frame's picture was drawn: the next frame
  // must draw what they changed.
  bool changedAfterRender_ = false;
  int activeHoles_ = 0;
  // Makes this the current engine while it lives.
  Registration current_;
  std::function<void(double)> idleWait_;
  // The idle wait granted after the last frame: the next frame may be that much longer than a
  // stalled one without losing game time.
  double idleGranted_ = 0;
  double runLimit_ = -1;
};

// Short forms of the most used engine services.
inline void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
inline void Destroy(Component* component) { Engine::Current().Destroy(component); }
inline GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr) {
  return Engine::Current().Instantiate(original, parent);
}
// Copies the object of a component and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* originalComponent, GameObject* parent = nullptr) {
  if (!originalComponent) return nullptr;
  const GameObject* source = originalComponent->gameObject();
  size_t index = 0;
  while (index < source->Components().size() && source->Components()[index].get() != originalComponent) ++index;
  GameObject* copy = Engine::Current().Instantiate(source, parent);
  return copy ? dynamic_cast<T*>(copy->Components()[index].get()) : nullptr;
}

}  // namespace engine
