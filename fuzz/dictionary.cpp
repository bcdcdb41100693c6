// The bonus-word list: one pass over any bytes, each line one lower-case, trimmed, well-formed entry.
#include "FuzzSupport.h"
#include "engine/io/Text.h"
#include "game/Controller/LoadExtraWordsWorker.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  Vellum::LoadExtraWordsWorker worker{std::string(text)};
  worker.Run();  // on this thread: the same pass the background thread makes
  FUZZ_CHECK(worker.Stopped() && !worker.Failed(), "the pass ends stopped: " + worker.Error());
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  FUZZ_CHECK(worker.allWords.size() <= lines, "at most one entry a line");
  for (std::string_view entry : worker.allWords) {
    FUZZ_CHECK(entry.find_first_of("\r\n") == std::string::npos, "an entry holds no line break");
    FUZZ_CHECK(engine::Text::IsValidUtf8(entry), "an entry is well-formed UTF-8");
    FUZZ_CHECK(entry == engine::Text::Trim(entry), "an entry is trimmed");
  }
  return 0;
}
