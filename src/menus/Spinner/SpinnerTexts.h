// The prize-wheel popups' texts from the string table, and the amounts put into its format texts.
#pragma once

#include <string>
#include <string_view>

namespace Vellum {

class SpinnerTexts {
 public:
  SpinnerTexts() = delete;

  // The entry's text in the table "Localization".
  static std::string Get(const char* entry);
  // pattern with every "{0}" replaced by amount in decimal.
  static std::string Format(std::string_view pattern, int amount);
};

}  // namespace Vellum
