// The event manager: declared data types checked exactly, events held until the first frame, and
// handlers called over a snapshot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Events/EventManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Boxed;
using engine::LogLevel;

// The virtual destructor makes the type polymorphic, so a derived object can be told from a plain
// Reward by its runtime type.
struct Reward {
  virtual ~Reward() = default;
  int coins = 0;
};
// Adds no members: it differs from Reward by type alone, which is what the mismatch case below
// relies on.
struct BigReward : Reward {};

class GameEvents : public Tamsk::EventManager<GameEvents> {
  ENGINE_COMPONENT(GameEvents)
 public:
  GameEvents() = default;

 protected:
  // Maps each event id to the types of its data items, in the order they are sent. An empty list
  // declares an event without data, not one whose data goes unchecked.
  EventDataTypes GetEventDataTypes() override {
    return {{"level_start", {typeid(int), typeid(std::string)}},
            {"reward", {typeid(Reward)}},
            {"pause", {}}};
  }
};

// Sends an event while it wakes, before the manager's first frame.
class EarlySender : public engine::Component {
  ENGINE_COMPONENT(EarlySender)
 public:
  EarlySender() = default;
  engine::Ref<GameEvents> events;

 protected:
  // Goes through the events reference, so that has to be set before the object wakes.
  void Awake() override { events->SendEvent("level_start", {7, "pack"}); }
};

class EventManagerTest : public testing_support::EngineTest {
 protected:
  // Records "<id> <first int item>" or "<id>".
  GameEvents::EventHandler Journal(const std::string& who) {
    // The handler keeps its own copy of the name but writes to the fixture's journal, so two
    // registrations of one handler leave two lines per event.
    return [this, who](const std::string& id, const GameEvents::EventData& data) {
      std::string line = who + " " + id;
      if (!data.empty() && data[0].Is<int>()) line += " " + std::to_string(data[0].Get<int>(0, "test"));
      journal.push_back(line);
    };
  }
  std::vector<std::string> journal;
  engine::LogCapture log;
};

TEST_F(EventManagerTest, EarlyEventsWaitForTheFirstFrameAndReachTheHandlersRegisteredByThen) {
  auto* events = engine::GameObject::Create("events")->AddComponent<GameEvents>();
  events->RegisterEventHandler("level_start", Journal("a"));
  auto* sender = engine::GameObject::Create("sender");
  // Switched off before the component is added, so that Awake waits until events has been
  // assigned. Switching the object on then sends the event ahead of the manager's first frame.
  sender->SetActive(false);
  sender->AddComponent<EarlySender>()->events = events;
  sender->SetActive(true);
  // Nothing was ever registered for "pause": lost, even though a handler comes before the first frame.
  events->SendEvent("pause");
  events->RegisterEventHandler("pause", Journal("p"));
  events->RegisterEventHandler("level_start", Journal("b"));
  EXPECT_TRUE(journal.empty());

  Frames(1);
  // Handler b was registered after the event was sent and still gets it: a held event goes to the
  // handlers present at delivery, in order of registration.
  EXPECT_THAT(journal, testing::ElementsAre("a level_start 7", "b level_start 7"));
  // From now on at once, on the sending call.
  events->SendEvent("level_start", {8, "pack"});
  events->SendEvent("pause");
  EXPECT_THAT(journal, testing::ElementsAre("a level_start 7", "b level_start 7", "a level_start 8", "b level_start 8",
                                            "p pause"));
  // Further frames must not deliver the held event again; the total stays at 2 + 2 + 1 = 5 lines.
  Frames(2);
  EXPECT_EQ(journal.size(), 5u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(EventManagerTest, DataMustMatchTheDeclarationExactly) {
  auto* events = engine::GameObject::Create("events")->AddComponent<GameEvents>();
  // Every id gets a handler, even the undeclared one, so an empty journal below can only mean that
  // the data was refused.
  for (const char* id : {"level_start", "reward", "pause", "undeclared"}) {
    events->RegisterEventHandler(id, Journal("h"));
  }
  // Once the first frame has passed, SendEvent delivers within the call, which lets each case be
  // checked straight after sending.
  Frames(1);
  struct Case {
    const char* id;
    GameEvents::EventData data;
    const char* error;  // the message's start; nullptr: delivered
  };
  // The item count is checked before the types. An empty Boxed still counts as one item: for
  // "pause" it fails on the count (1 against 0), for "reward" it passes the count and fails on the
  // type. There is no conversion between types either: 3.0 is not an int, and a BigReward is not
  // accepted as a Reward.
  const Case cases[] = {
      {"level_start", {3, "pack"}, nullptr},
      {"reward", {Reward{}}, nullptr},
      {"pause", {}, nullptr},
      {"undeclared", {}, "[EventManager] Event Id does not exists in the data types dictionary, eventId: undeclared"},
      {"level_start", {3, "pack", 4},
       "[EventManager] Number of data items does not match number of types the event is expecting, eventId: "
       "level_start"},
      {"level_start", {3}, "[EventManager] Number of data items does not match"},
      {"pause", {Boxed()}, "[EventManager] Number of data items does not match"},
      {"reward", {BigReward{}}, "[EventManager] Mismatched data type for event, eventId: reward"},
      {"level_start", {3.0, "pack"}, "[EventManager] Mismatched data type for event, eventId: level_start"},
      {"reward", {Boxed()}, "[EventManager] Mismatched data type"},  // an empty item matches nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Journal and log are emptied for each case, so the counts below belong to this one send.
    journal.clear();
    log.Clear();
    events->SendEvent(c.id, c.data);
    EXPECT_EQ(journal.size(), c.error ? 0u : 1u);
    if (c.error) EXPECT_EQ(log.Count(LogLevel::Error, c.error), 1);
    else EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
}

TEST_F(EventManagerTest, HandlersRunOverASnapshotAndUnregisterOneRegistrationAtATime) {
  auto* events = engine::GameObject::Create("events")->AddComponent<GameEvents>();
  Frames(1);
  int late = 0;
  auto twice = Journal("twice");
  int first = events->RegisterEventHandler("pause", twice);
  events->RegisterEventHandler("pause", twice);
  // Declared ahead of the registration because the handler captures it by reference; the real id
  // is filled in when RegisterEventHandler returns, before any event is sent.
  int selfRemoving = 0;
  selfRemoving = events->RegisterEventHandler("pause", [&](const std::string&, const GameEvents::EventData&) {
    // Removes the handler while it is running. The dispatch walks a snapshot, so changing the
    // registrations here does not disturb it.
    events->UnRegisterEventHandler("pause", selfRemoving);
    events->RegisterEventHandler("pause", [&](const std::string&, const GameEvents::EventData&) { ++late; });
  });
  events->SendEvent("pause");
  EXPECT_THAT(journal, testing::ElementsAre("twice pause", "twice pause"));
  EXPECT_EQ(late, 0);  // added during the dispatch: from the next event on

  journal.clear();
  // Removal goes by the returned id, not by the callable: the second registration of the same
  // handler stays and accounts for the one line expected below.
  events->UnRegisterEventHandler("pause", first);
  events->SendEvent("pause");
  EXPECT_THAT(journal, testing::ElementsAre("twice pause"));
  EXPECT_EQ(late, 1);
}

}  // namespace
