// The social-SDK stand-in: initialise (answering through a callback on a later frame), whether it
// is initialised, and logging the app's activation. Calls are recorded for tests and appended as
// JSON lines to "social.jsonl" in the data folder.
#pragma once

#include <functional>

#include "sdk/common/Operation.h"

namespace sdk::social {

class Social {
 public:
  static constexpr const char* FileName = "social.jsonl";

  static bool IsInitialized();
  // onInitComplete runs on the main thread once the SDK is up.
  static void Init(std::function<void()> onInitComplete);
  static void ActivateApp();

  // For tests: how Init ends, and what was asked.
  static Outcome& InitScript();
  static int Inits();
  static int Activations();
};

}  // namespace sdk::social
