// A test that runs as in a process of its own: the process state is put back before it starts and
// again after it ends (after its engine, when it has one), so nothing passes from one test to the next.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"

namespace testing_support {

class NewProcessTest : public ::testing::Test {
 protected:
  NewProcessTest() { engine::ProcessState::Reset(); }
  ~NewProcessTest() override { engine::ProcessState::Reset(); }
};

}  // namespace testing_support
