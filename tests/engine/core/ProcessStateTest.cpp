// Process state: what registers with the one owner is put back by one reset, whenever it was made.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ProcessState.h"

namespace process_state_test {

using engine::ProcessLocal;
using engine::ProcessState;

// The static is made on the first call and not at program start, so it can register after a reset
// has already run.
std::vector<std::string>& MadeLate() {
  static ProcessLocal<std::vector<std::string>> names;
  return *names;
}

TEST(ProcessStateTest, StateFirstMadeAfterAResetIsResetByTheNextOne) {
  ProcessState::Reset();
  MadeLate().push_back("kept from an earlier test");
  ProcessState::Reset();
  EXPECT_TRUE(MadeLate().empty());
}

// The given function also sets the first value, so the state reads 3 before any reset has run, and
// 3 again after the 9 is reset.
TEST(ProcessStateTest, AStateWithItsOwnResetStartsAsOneLeavesIt) {
  ProcessLocal<int> lives([](int& value) { value = 3; });
  EXPECT_EQ(*lives, 3);
  *lives = 9;
  ProcessState::Reset();
  EXPECT_EQ(*lives, 3);
}

TEST(ProcessStateTest, AStateThatEndedIsNoLongerReset) {
  int resets = 0;
  std::optional<ProcessLocal<int>> ended;
  ended.emplace([&resets](int&) { ++resets; });
  ended.reset();
  ProcessState::Reset();
  EXPECT_EQ(resets, 1) << "only the reset that set its first value";
}

TEST(ProcessStateTest, StateMadeDuringAResetIsNewAlreadyAndLeftAsItIs) {
  int madeResets = 0;
  std::optional<ProcessLocal<int>> made;
  // Makes the second state while a reset is under way. Its construction already runs its function
  // once, so that same reset must not run it again: the count is 1, and 2 after the next reset.
  engine::Registration maker = ProcessState::Register([&] {
    if (!made) made.emplace([&madeResets](int&) { ++madeResets; });
  });
  ProcessState::Reset();
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(madeResets, 1);
  ProcessState::Reset();
  EXPECT_EQ(madeResets, 2);
  made.reset();
}

}  // namespace process_state_test
