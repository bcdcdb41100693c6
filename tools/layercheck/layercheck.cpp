// Checks every quoted include in the source and test trees against the layer table the build
// writes (one line a layer: its folder, then every folder it may include, itself first). A file
// belongs to the longest layer folder its path starts with, below src/ or tests/; tests/support is
// shared by every test and may itself use only the lowest layer. Prints one line per offending
// include, as file:line, and exits 1 if there was any.
//
//   layercheck LAYERS.txt ROOT DIR...      (DIR relative to ROOT: src, tests)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Table {
  std::vector<std::string> order;  // lowest layer first, as listed
  std::map<std::string, std::set<std::string>> allowed;
};

std::optional<Table> ReadTable(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  Table table;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string layer, use;
    if (!(words >> layer)) continue;
    table.order.push_back(layer);
    while (words >> use) table.allowed[layer].insert(use);
    table.allowed[layer].insert(layer);
  }
  if (table.order.empty()) return std::nullopt;
  return table;
}

// "src/game/Board/X.h" -> "game"; "tests/support/X.h" -> "support"; "" when outside every layer.
std::string LayerOf(const Table& table, const std::string& relative) {
  std::string inner;
  for (const char* top : {"src/", "tests/"}) {
    if (relative.rfind(top, 0) == 0) inner = relative.substr(std::string(top).size());
  }
  if (relative.rfind("tests/support/", 0) == 0) return "support";
  std::string best;
  for (const std::string& layer : table.order) {
    if (inner.rfind(layer + "/", 0) == 0 && layer.size() > best.size()) best = layer;
  }
  return best;
}

// Where the compiler finds a quoted include: beside the includer, then tests/ (tests only), then src/.
std::optional<fs::path> Resolve(const fs::path& root, const fs::path& includer, const std::string& name) {
  std::vector<fs::path> candidates{includer.parent_path() / name};
  if (fs::relative(includer, root).begin()->string() == "tests") candidates.push_back(root / "tests" / name);
  candidates.push_back(root / "src" / name);
  for (const fs::path& c : candidates) {
    std::error_code ec;
    if (fs::is_regular_file(c, ec)) return fs::weakly_canonical(c);
  }
  return std::nullopt;
}

// The name in a line `#include "name"` (spaces allowed around the #), or "" for any other line.
std::string QuotedInclude(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || line[i] != '"') return "";
  const size_t end = line.find('"', i + 1);
  return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: layercheck LAYERS.txt ROOT DIR...\n";
    return 2;
  }
  const std::optional<Table> table = ReadTable(argv[1]);
  if (!table) {
    std::cerr << "layercheck: cannot read the layer table " << argv[1] << "\n";
    return 2;
  }
  const fs::path root = fs::weakly_canonical(argv[2]);
  int faults = 0, files = 0;
  std::vector<fs::path> sources;
  for (int i = 3; i < argc; ++i) {
    for (const auto& entry : fs::recursive_directory_iterator(root / argv[i])) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) sources.push_back(entry.path());
    }
  }
  std::sort(sources.begin(), sources.end());
  for (const fs::path& file : sources) {
    ++files;
    const std::string rel = fs::relative(file, root).generic_string();
    std::string layer = LayerOf(*table, rel);
    if (layer.empty()) {
      std::cout << rel << ":1: is in no layer folder of the table\n";
      ++faults;
      continue;
    }
    // Shared test support sits at the bottom, so every test may include it.
    const std::set<std::string>& allowed = table->allowed.at(layer == "support" ? table->order.front() : layer);
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string name = QuotedInclude(line);
      if (name.empty()) continue;
      const std::optional<fs::path> target = Resolve(root, file, name);
      if (!target) {
        std::cout << rel << ":" << number << ": includes \"" << name << "\", which is in neither src/ nor tests/\n";
        ++faults;
        continue;
      }
      const std::string targetLayer = LayerOf(*table, fs::relative(*target, root).generic_string());
      if (targetLayer == "support" || allowed.count(targetLayer)) continue;
      std::cout << rel << ":" << number << ": includes \"" << name << "\" of layer "
                << (targetLayer.empty() ? "(none)" : targetLayer) << ", which " << layer << " may not use\n";
      ++faults;
    }
  }
  if (faults) {
    std::cout << faults << " include(s) against the layer table (src/layers.cmake)\n";
    return 1;
  }
  std::cout << files << " files, every include within its layers\n";
  return 0;
}
