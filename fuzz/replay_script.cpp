// A replay file: it is read exactly or refused with one message naming the file and the line; an
// accepted script has events in time order with verbs that exist.
#include <cmath>

#include "FuzzSupport.h"
#include "app/ReplayScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  app::ReplayScript script;
  std::string error;
  if (!app::ReplayScript::Parse(fuzz::AsText(data, size), "fuzz.txt", script, error)) {
    FUZZ_CHECK(error.starts_with("fuzz.txt:"), "a refusal names the file: " + error);
    FUZZ_CHECK(script.Events().empty(), "a refused script holds no events");
    return 0;
  }
  FUZZ_CHECK(error.empty(), "an accepted script has no error");
  double last = 0;
  int lastLine = 0;
  for (const app::ReplayEvent& event : script.Events()) {
    FUZZ_CHECK(std::isfinite(event.time) && event.time >= last, "events are in time order");
    FUZZ_CHECK(event.line > lastLine, "events are in line order");
    FUZZ_CHECK(app::ReplayScript::HasVerb(event.verb), "an event's verb exists");
    last = event.time;
    lastLine = event.line;
  }
  return 0;
}
