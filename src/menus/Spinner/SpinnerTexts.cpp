// String-table look-ups for the prize-wheel popups.
#include "menus/Spinner/SpinnerTexts.h"

#include <map>

namespace Vellum {

std::string SpinnerTexts::Get(const char* entry) {
  static const std::map<std::string, std::string> kTexts = {
      {"you_have_won_coins", "You have won {0} coins!"},
      {"discount_on_tips_for_minutes", "Hints cost half for {0} minutes!"},
      {"spins_left", "Spins left:"},
      {"next_daily_bonus_in", "Next spins in"}};
  auto it = kTexts.find(entry);
  return it == kTexts.end() ? std::string(entry) : it->second;
}

std::string SpinnerTexts::Format(std::string_view pattern, int amount) {
  const std::string value = std::to_string(amount);
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    if (pattern.compare(i, 3, "{0}") == 0) {
      out += value;
      i += 3;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

}  // namespace Vellum
