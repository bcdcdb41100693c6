// A scene-wide publish and subscribe hub keyed by event ids. A concrete manager derives with its
// own type (one per scene, as a singleton component) and declares once which data item types each
// id carries; senders' items are checked against that, exactly, before any handler sees them.
// Events sent before the manager's first frame are held and delivered on that frame, so a
// component may send during its own wake-up without losing the event to a handler that registers
// later in the same start-up.
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Utilities/SingletonComponent.h"

namespace Tamsk {

// The type-independent part: the declaration check and its messages.
class EventManagerBase {
 public:
  using EventData = engine::BoxedArray;
  using EventDataTypes = std::map<std::string, std::vector<std::type_index>>;

  // Whether data matches what eventId declares: as many items, each of exactly the declared type
  // (a derived type does not match; an empty item matches nothing). Logs why when it does not.
  static bool Check(const EventDataTypes& eventDataTypes, const std::string& eventId, const EventData& data);
};

template <class T>
class EventManager : public SingletonComponent<T>, public EventManagerBase {
 public:
  using EventHandler = std::function<void(const std::string& eventId, const EventData& data)>;

  struct EarlyEvent {
    std::string eventId;
    EventData data;
  };

  // Appends the handler to the id's list (a handler registered twice is called twice). Returns
  // the token that UnRegisterEventHandler takes.
  int RegisterEventHandler(const std::string& eventId, EventHandler eventHandler) {
    return run_.eventHandlers[eventId].Add(std::move(eventHandler));
  }
  // Removes that registration. The id's list stays, even when empty.
  void UnRegisterEventHandler(const std::string& eventId, int token) {
    auto it = run_.eventHandlers.find(eventId);
    if (it != run_.eventHandlers.end()) it->second.Remove(token);
  }

  // Dropped without a message while nothing was ever registered for the id; dropped with an error
  // when the data does not match the declaration. From the first frame on the handlers run at
  // once, in registration order, over a snapshot (a handler may register or unregister others);
  // before it the event is held.
  void SendEvent(const std::string& eventId, const EventData& data = {}) {
    auto it = run_.eventHandlers.find(eventId);
    if (it == run_.eventHandlers.end()) return;
    if (!Check(run_.eventDataTypes, eventId, data)) return;
    if (run_.updateLoopStarted) {
      it->second.Invoke(eventId, data);
      return;
    }
    run_.earlyEvents.push_back({eventId, data});
  }

  bool UpdateLoopStarted() const { return run_.updateLoopStarted; }

 protected:
  EventManager() = default;

  // Per event id, the exact types of its data items, in order. Asked once, on waking.
  virtual EventDataTypes GetEventDataTypes() = 0;

  void Awake() override {
    SingletonComponent<T>::Awake();
    run_.eventHandlers.clear();
    run_.earlyEvents.clear();
    run_.updateLoopStarted = false;
    run_.eventDataTypes = GetEventDataTypes();
  }

  // Due only until its first frame has delivered the events held before it.
  double SecondsUntilDue() const override { return run_.updateLoopStarted ? engine::Time::kNever : 0; }
  void Update() override {
    if (run_.updateLoopStarted) return;
    run_.updateLoopStarted = true;
    // Sent again, so each is checked once more and reaches the handlers registered by now.
    std::vector<EarlyEvent> held;
    held.swap(run_.earlyEvents);
    for (const EarlyEvent& e : held) SendEvent(e.eventId, e.data);
  }

 private:
  using HandlerList = engine::Event<const std::string&, const EventData&>;

  struct RunState {
    EventDataTypes eventDataTypes;
    std::map<std::string, HandlerList> eventHandlers;
    std::vector<EarlyEvent> earlyEvents;
    bool updateLoopStarted = false;
  };
  // Run state of this manager; a copy starts empty and fills itself when it wakes.
  engine::Transient<RunState> run_;
};

}  // namespace Tamsk
