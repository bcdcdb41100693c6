// Where the prize-wheel popups' texts come from: the entries of TextSettingsConst in the string
// table it names, filled with Tamsk::Utilities::Format where they hold a {0}.
#pragma once

#include <string>

namespace Vellum {

class SpinnerTexts {
 public:
  SpinnerTexts() = delete;

  // The entry's text; "" while the table is not loaded or lacks the entry.
  static std::string Get(const char* entry);
};

}  // namespace Vellum
