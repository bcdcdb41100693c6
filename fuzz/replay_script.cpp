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
  engine::Result<app::ReplayScript> parsed = app::ReplayScript::Parse(fuzz::AsText(data, size), "fuzz.txt");
  if (!parsed) {
    FUZZ_CHECK(parsed.Error().starts_with("fuzz.txt:"), "a refusal names the file: " + parsed.Error());
    return 0;
  }
  const app::ReplayScript& script = *parsed;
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
