// The string table's file over any bytes: read into entries or refused with a line naming the
// file; a table read back finds every entry it holds.
#include "FuzzSupport.h"
#include "sdk/localization/LocalizationSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto entries = sdk::localization::ParseStringTable(fuzz::AsText(data, size), "Localization.json");
  if (!entries) {
    FUZZ_CHECK(entries.Error().starts_with("Localization.json"), "an error names the file: " + entries.Error());
    return 0;
  }
  const sdk::localization::StringTable table("Localization", "en", *entries);
  for (const auto& [name, text] : *entries) {
    FUZZ_CHECK(table.GetLocalizedString(name) == text, "an entry reads back as stored");
  }
  FUZZ_CHECK(table.Count() == entries->size(), "the table holds every entry");
  return 0;
}
