// SDK answers arrive on the main thread during a later frame, as each scripted outcome says.
#include "sdk/common/Operation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace sdk {
namespace {

using OperationTest = testing_support::EngineTest;

TEST_F(OperationTest, EachOutcomeFinishesAsScriptedOnItsFrame) {
  struct Case {
    Outcome outcome;
    int framesUntilFinished;  // -1: never
    bool completed, faulted;
  };
  // Finished, completed and faulted are separate states: Fail is both completed and faulted, while
  // Incomplete finishes as neither. Even without a delay an outcome takes one frame, never zero.
  const std::vector<Case> cases = {
      {Outcome::Succeed(), 1, true, false},
      {Outcome::Succeed(0.5), 30, true, false},  // 0.5 s at 60 frames a second
      {Outcome::Fail("no network"), 1, true, true},
      {Outcome::Incomplete(), 1, false, false},
      {Outcome::Hang(), -1, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> seen;
    Operation<int> op = Operation<int>::Scripted(c.outcome, 7, "test");
    op.ContinueWithOnMainThread([&](const Operation<int>& done) {
      seen.push_back(done.IsCompleted() ? (done.IsFaulted() ? "faulted " + done.Error() : "ok " + std::to_string(done.Result()))
                                        : "not completed");
    });
    EXPECT_TRUE(seen.empty()) << "nothing runs inside the call";
    int frames = 0;
    // The limit of 100 frames is well above the 30 that the slowest finishing row needs, and it is
    // what ends the Hang row.
    while (!op.IsFinished() && frames < 100) {
      Frames(1);
      ++frames;
    }
    if (c.framesUntilFinished < 0) {
      EXPECT_FALSE(op.IsFinished());
      EXPECT_TRUE(seen.empty());
      continue;
    }
    EXPECT_EQ(frames, c.framesUntilFinished);
    EXPECT_EQ(op.IsCompleted(), c.completed);
    EXPECT_EQ(op.IsFaulted(), c.faulted);
    // The continuation runs exactly once for every outcome that finishes, including the faulted
    // and incomplete ones, so callers must check the state before using the result.
    ASSERT_EQ(seen.size(), 1u);
    if (c.completed && !c.faulted) {
      EXPECT_EQ(seen[0], "ok 7");
    }
  }
}

TEST_F(OperationTest, AnExceptionOutcomeThrowsFromTheCallAndALateContinuationRunsNextFrame) {
  // This outcome leaves the call itself as an exception, so there is no operation to inspect and
  // no continuation to wait for.
  EXPECT_THROW(Operation<>::Scripted(Outcome::Throw("refused"), {}, "test"), std::runtime_error);

  Operation<> op = Operation<>::Scripted(Outcome::Succeed(), {}, "test");
  Frames(1);
  ASSERT_TRUE(op.IsCompleted());
  int calls = 0;
  // Registering on an operation that has already finished still defers the callback, so a caller
  // never sees it run inside its own call.
  op.ContinueWithOnMainThread([&](const Operation<>&) { ++calls; });
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sdk
