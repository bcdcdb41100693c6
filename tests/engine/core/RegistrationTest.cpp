// Registrations: a service in its slot and a frame hook, each held by an owner whose end undoes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "support/EngineFixture.h"

namespace registration_test {

using engine::Registration;

// Declares no SlotDefault, so getting it from an empty slot is an error. The word tells the tests
// which instance answered.
class IGreeter {
 public:
  explicit IGreeter(std::string word) : word_(std::move(word)) {}
  virtual ~IGreeter() = default;
  std::string Word() const { return word_; }

 private:
  std::string word_;
};

// An interface that documents what an empty slot answers.
class IGreeterWithDefault : public IGreeter {
 public:
  using IGreeter::IGreeter;
  // Get falls back to this when nothing is registered. The static local keeps the returned
  // reference valid after the call.
  static IGreeterWithDefault& SlotDefault() {
    static IGreeterWithDefault fallback("default");
    return fallback;
  }
};

TEST(SlotTest, AnEmptySlotAnswersTheDocumentedDefaultOrAClearError) {
  // Find reports only what is registered, so it returns null even where Get has a default to
  // answer with.
  EXPECT_EQ(engine::Slot<IGreeterWithDefault>::Find(), nullptr);
  EXPECT_EQ(engine::Slot<IGreeterWithDefault>::Get().Word(), "default");

  engine::LogCapture log;
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), nullptr);
  EXPECT_THROW(engine::Slot<IGreeter>::Get(), std::logic_error);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Nothing is registered as registration_test::IGreeter."), 1);

  IGreeterWithDefault registered("registered");
  Registration owner = engine::Slot<IGreeterWithDefault>::Register(registered);
  EXPECT_EQ(engine::Slot<IGreeterWithDefault>::Get().Word(), "registered");
  owner.Reset();
  EXPECT_EQ(engine::Slot<IGreeterWithDefault>::Get().Word(), "default");
}

// Registrations of one type stack up: the newest answers, and ending one takes out that one alone,
// wherever it stands.
TEST(SlotTest, TheNewestAnswersAndEndingAStaleOwnerLeavesIt) {
  IGreeter first("first"), second("second");
  auto owner1 = std::make_unique<Registration>(engine::Slot<IGreeter>::Register(first));
  auto owner2 = std::make_unique<Registration>(engine::Slot<IGreeter>::Register(second));
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), &second);
  owner1.reset();
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), &second);

  // Ending the newest brings back the one before it while that owner lives.
  owner1 = std::make_unique<Registration>(engine::Slot<IGreeter>::Register(first));
  IGreeter third("third");
  Registration owner3 = engine::Slot<IGreeter>::Register(third);
  owner3.Reset();
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), &first);
  owner1.reset();
  // Registering first again made it newer than second, so the order was second, first, third.
  // Ending them from the newest down uncovers first, then second, then nothing.
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), &second);
  owner2.reset();
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), nullptr);
}

TEST(SlotTest, AnOwnerEndsItsRegistrationOnceWhereverItWasMoved) {
  IGreeter a("a"), b("b");
  Registration held = engine::Slot<IGreeter>::Register(a);
  {
    // The registration now belongs to the inner owner, so it ends with this block even though held
    // lives on.
    Registration moved = std::move(held);
    EXPECT_FALSE(held.Active());
    held.Reset();  // the moved-from owner holds nothing to end
    EXPECT_EQ(engine::Slot<IGreeter>::Find(), &a);
  }
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), nullptr);

  // Assigning over a live owner ends what it held first.
  held = engine::Slot<IGreeter>::Register(a);
  held = engine::Slot<IGreeter>::Register(b);
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), &b);
  held.Reset();
  // Had the assignment left a registered, ending b would have brought it back. Null shows that a
  // had been ended.
  EXPECT_EQ(engine::Slot<IGreeter>::Find(), nullptr);
}

using PhaseHookTest = testing_support::EngineTest;

TEST_F(PhaseHookTest, AHookRunsUntilItsOwnerEndsAndNotAfterInTheSamePhase) {
  std::vector<std::string> ran;
  // Declared ahead of the first hook, whose lambda captures it by reference, and filled in after
  // that hook so that it runs second.
  Registration second;
  Registration first = engine.AddPhaseHook(engine::FramePhase::Layout, [&] {
    ran.push_back("first");
    if (ran.size() == 3) second.Reset();  // in the second frame, before the second hook's turn
  });
  second = engine.AddPhaseHook(engine::FramePhase::Layout, [&] { ran.push_back("second"); });
  Frames(2);
  // Frame one runs both hooks. In frame two the first hook makes the third entry and ends the
  // second hook, which must then be skipped although the phase has already begun.
  EXPECT_THAT(ran, testing::ElementsAre("first", "second", "first"));
  first.Reset();
  Frames(1);
  EXPECT_EQ(ran.size(), 3u);
}

TEST(PhaseHookOwnerTest, AnOwnerThatOutlivesItsEngineEndsNothing) {
  int runs = 0;
  // Declared outside the engine's block so that it outlives the engine. Its Reset must then do
  // nothing but leave the owner inactive, and the one run comes from the single Step.
  Registration hook;
  {
    engine::Engine engine;
    hook = engine.AddPhaseHook(engine::FramePhase::Render, [&] { ++runs; });
    engine.Step();
  }
  hook.Reset();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(hook.Active());
}

}  // namespace registration_test
