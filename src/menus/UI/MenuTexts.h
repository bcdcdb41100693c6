// The menus' texts: each an entry of the string table "Localization", with "{0}"-style places
// for numbers and names. An entry the table lacks (or a scene without the table) shows the text
// given here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vellum {

class MenuTexts {
 public:
  struct Entry {
    std::string_view name;
    std::string_view fallback;
  };

  MenuTexts() = delete;

  static constexpr Entry PlayLevel{"play_level", "Play level {0}"};
  static constexpr Entry LevelNumber{"level_number", "LEVEL {0}"};
  static constexpr Entry CategoryLevels{"category_levels", "Levels {0} - {1}"};
  static constexpr Entry NoLevelsInCategory{"category_no_levels", "THERE ARE NO LEVELS IN THIS CATEGORY!"};
  static constexpr Entry CategoryProgress{"category_progress", "{0} {1} / {2}"};
  static constexpr Entry ExtraWords{"extra_words", "+ {0} Extra Words"};
  static constexpr Entry PlayNextLevel{"play_next_level", "PLAY LEVEL {0}"};
  static constexpr Entry Home{"home", "HOME"};
  static constexpr Entry LevelReplayed{"level_replayed", "Solved again!"};
  static constexpr Entry GameCompleted{"game_completed", "Every level solved!"};

  // The entry's text, its places filled with args.
  static std::string Get(const Entry& entry, const std::vector<std::string>& args = {});
};

}  // namespace Vellum
