// The menus' texts: each an entry of the string table, with "{0}"-style places for numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vellum {

class MenuTexts {
 public:
  MenuTexts() = delete;

  // Entry names and the texts they hold when the table lacks them.
  static constexpr std::string_view PlayLevel = "Play level {0}";
  static constexpr std::string_view LevelNumber = "LEVEL {0}";
  static constexpr std::string_view CategoryLevels = "Levels {0} - {1}";
  static constexpr std::string_view NoLevelsInCategory = "THERE ARE NO LEVELS IN THIS CATEGORY!";
  static constexpr std::string_view CategoryProgress = "{0} {1} / {2}";
  static constexpr std::string_view ExtraWords = "+ {0} Extra Words";
  static constexpr std::string_view PlayNextLevel = "PLAY LEVEL {0}";
  static constexpr std::string_view Home = "HOME";

  static std::string Format(std::string_view text, const std::vector<std::string>& args);
};

}  // namespace Vellum
