// Small levels and catalogues built in code for the game-rule tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Data/PackInfo.h"

namespace Vellum::test_levels {

// A list level whose answer words are the given texts.
inline std::string ListLevel(const std::string& id, const std::string& letters, const std::vector<std::string>& words) {
  std::string text = R"({"id":")" + id + R"(","type":1,"letters":")" + letters + R"(","words":[)";
  for (size_t i = 0; i < words.size(); ++i) text += std::string(i ? "," : "") + R"({"word":")" + words[i] + R"("})";
  return text + "]}";
}

struct GridWord {
  std::string word;
  bool vertical;
  int row;
  int col;
};

inline std::string GridLevel(const std::string& id, const std::string& letters, int rows, int cols,
                             const std::vector<GridWord>& words) {
  std::string text = R"({"id":")" + id + R"(","type":0,"letters":")" + letters + R"(","rowCount":)" +
                     std::to_string(rows) + R"(,"colCount":)" + std::to_string(cols) + R"(,"words":[)";
  for (size_t i = 0; i < words.size(); ++i) {
    const GridWord& w = words[i];
    text += std::string(i ? "," : "") + R"({"word":")" + w.word + R"(","vertical":)" + (w.vertical ? "true" : "false") +
            R"(,"rowIndex":)" + std::to_string(w.row) + R"(,"colIndex":)" + std::to_string(w.col) + "}";
  }
  return text + "]}";
}

// CAT along row 0; TEA down column 2 from the T.
inline std::string CatTea(const std::string& id = "cattea") {
  return GridLevel(id, "CATE", 3, 3, {{"CAT", false, 0, 0}, {"TEA", true, 0, 2}});
}

// A category whose level files are the given texts; a missing text is a file that could not be read.
inline CategoryInfo Category(const std::string& name, int coinsAwarded, const std::vector<std::optional<std::string>>& files) {
  CategoryInfo category;
  category.displayName = name;
  category.coinsAwarded = coinsAwarded;
  for (size_t i = 0; i < files.size(); ++i) {
    CategoryInfo::LevelFile file;
    file.path = "levels/" + name + "_" + std::to_string(i + 1) + ".json";
    file.contents = files[i];
    category.levelFiles.push_back(std::move(file));
  }
  return category;
}

// A category of n small list levels with ids "<name>_1".."<name>_n".
inline CategoryInfo ListCategory(const std::string& name, int n, int coinsAwarded = 0) {
  std::vector<std::optional<std::string>> files;
  for (int i = 1; i <= n; ++i) files.push_back(ListLevel(name + "_" + std::to_string(i), "TEA", {"TEA", "EAT"}));
  return Category(name, coinsAwarded, files);
}

inline PackInfo Pack(const std::string& name, std::vector<CategoryInfo> categories) {
  PackInfo pack;
  pack.packName = name;
  pack.categoryInfos = std::move(categories);
  return pack;
}

}  // namespace Vellum::test_levels
