// Checks every quoted include in the source and test trees against the layer table the build
// writes (one line a layer: its folder, then every folder it may include, itself first). A file
// belongs to the longest layer folder its path starts with, below src/ or tests/; tests/support is
// shared by every test and may itself use only the lowest layer. Prints one line per offending
// include, as file:line, and exits 1 if there was any. With --depfile it also writes, for the build,
// every file it read and every folder it walked, so an edit, an added or a removed file runs it again.
//
//   layercheck [--depfile DEPFILE OUTPUT] LAYERS.txt ROOT DIR...      (DIR relative to ROOT: src, tests)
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

// A path as a make-style depfile writes it: spaces, '#' and '$' escaped.
std::string DepfilePath(const fs::path& path) {
  std::string out;
  for (const char c : path.string()) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// A folder's time stamp changes when an entry is added, removed or renamed in it; a file's when it is
// edited. Listing both makes the build run the check again on either.
bool WriteDepfile(const fs::path& depfile, const std::string& output, const std::vector<fs::path>& inputs) {
  std::ofstream out(depfile, std::ios::trunc);
  out << DepfilePath(output) << ":";
  for (const fs::path& input : inputs) out << " \\\n  " << DepfilePath(input);
  out << "\n";
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<std::pair<fs::path, std::string>> depfile;
  if (args.size() >= 3 && args[0] == "--depfile") {
    depfile.emplace(args[1], args[2]);
    args.erase(args.begin(), args.begin() + 3);
  }
  if (args.size() < 3) {
    std::cerr << "usage: layercheck [--depfile DEPFILE OUTPUT] LAYERS.txt ROOT DIR...\n";
    return 2;
  }
  const std::optional<Table> table = ReadTable(args[0]);
  if (!table) {
    std::cerr << "layercheck: cannot read the layer table " << args[0] << "\n";
    return 2;
  }
  const fs::path root = fs::weakly_canonical(args[1]);
  int faults = 0, files = 0;
  std::vector<fs::path> sources;
  std::vector<fs::path> walked;
  for (size_t i = 2; i < args.size(); ++i) {
    walked.push_back(root / args[i]);
    for (const auto& entry : fs::recursive_directory_iterator(root / args[i])) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_directory()) walked.push_back(entry.path());
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) sources.push_back(entry.path());
    }
  }
  std::sort(sources.begin(), sources.end());
  std::sort(walked.begin(), walked.end());
  if (depfile) {
    std::vector<fs::path> inputs = walked;
    inputs.insert(inputs.end(), sources.begin(), sources.end());
    if (!WriteDepfile(depfile->first, depfile->second, inputs)) {
      std::cerr << "layercheck: cannot write " << depfile->first.string() << "\n";
      return 2;
    }
  }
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
