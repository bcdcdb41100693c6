// Checks every quoted include in the source and test trees against the layer table the build
// writes (one line a layer: its folder, then every folder it may include, itself first). A file
// belongs to the longest layer folder its path starts with, below src/ or tests/; tests/support is
// shared by every test and may itself use only the lowest layer. Prints one line per offending
// include, as file:line, and exits 1 if there was any. Inside every folder below src/, the includes
// between its subfolders (and its own files) must run one way: a loop among them is named with one
// include on each of its edges, and fails the check too. With --depfile it also writes, for the
// build, every file it read and every folder it walked, so an edit, an added or a removed file runs
// it again.
//
//   layercheck [--depfile DEPFILE OUTPUT] LAYERS.txt ROOT DIR...      (DIR relative to ROOT: src, tests)
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The includes that run between the parts of one folder below src/: its subfolders ("Save/") and
// its own files (a header and its source are one part, "Popup"). Each edge keeps the first include
// that makes it, in file and line order.
struct Include {
  std::string file;
  int line = 0;
  std::string name;
};
using PartGraph = std::map<std::string, std::map<std::string, Include>>;

// An include from one file to another (paths below ROOT) counts in the deepest folder below src/
// that holds both, between the parts of it that each lies in. Within one part it is no edge, and
// the top of src/ is ordered by the layer table.
void AddPartEdge(std::map<std::string, PartGraph>& folders, const fs::path& from, const fs::path& to,
                 const Include& include) {
  const std::vector<fs::path> a(from.begin(), from.end()), b(to.begin(), to.end());
  if (a.empty() || b.empty() || a.front() != "src" || b.front() != "src") return;
  size_t common = 0;
  while (common + 1 < a.size() && common + 1 < b.size() && a[common] == b[common]) ++common;
  if (common < 2) return;
  const auto part = [common](const std::vector<fs::path>& path) {
    return common + 1 < path.size() ? path[common].string() + "/" : path[common].stem().string();
  };
  const std::string fromPart = part(a), toPart = part(b);
  if (fromPart == toPart) return;
  fs::path folder;
  for (size_t i = 0; i < common; ++i) folder /= a[i];
  folders[folder.generic_string()][fromPart].emplace(toPart, include);
}

// The parts that lie on a loop, in groups that reach each other (Tarjan's strongly connected
// components); only groups with a subfolder in them, since a folder's own files may include each
// other both ways.
std::vector<std::vector<std::string>> Loops(const PartGraph& graph) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::vector<std::string>> loops;
  const std::function<void(const std::string&)> visit = [&](const std::string& part) {
    index[part] = low[part] = static_cast<int>(index.size());
    stack.push_back(part);
    onStack.insert(part);
    if (const auto edges = graph.find(part); edges != graph.end()) {
      for (const auto& [next, include] : edges->second) {
        if (!index.count(next)) {
          visit(next);
          low[part] = std::min(low[part], low[next]);
        } else if (onStack.count(next)) {
          low[part] = std::min(low[part], index[next]);
        }
      }
    }
    if (low[part] != index[part]) return;
    std::vector<std::string> group;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      onStack.erase(member);
      group.push_back(member);
    } while (member != part);
    std::sort(group.begin(), group.end());
    const bool hasFolder = std::any_of(group.begin(), group.end(), [](const std::string& p) { return p.back() == '/'; });
    if (group.size() > 1 && hasFolder) loops.push_back(std::move(group));
  };
  for (const auto& [part, edges] : graph) {
    if (!index.count(part)) visit(part);
  }
  std::sort(loops.begin(), loops.end());
  return loops;
}

// The shortest way round from start back to it inside a group of parts that reach each other: the
// parts in order, start again at the end.
std::vector<std::string> ShortestLoop(const PartGraph& graph, const std::vector<std::string>& group,
                                      const std::string& start) {
  const std::set<std::string> members(group.begin(), group.end());
  std::map<std::string, std::string> cameFrom;
  std::vector<std::string> queue{start};
  for (size_t i = 0; i < queue.size(); ++i) {
    const auto edges = graph.find(queue[i]);
    if (edges == graph.end()) continue;
    for (const auto& [next, include] : edges->second) {
      if (!members.count(next) || cameFrom.count(next)) continue;
      cameFrom[next] = queue[i];
      if (next == start) {
        std::vector<std::string> loop{start};
        for (std::string at = cameFrom[start]; at != start; at = cameFrom[at]) loop.push_back(at);
        loop.push_back(start);
        std::reverse(loop.begin(), loop.end());
        return loop;
      }
      queue.push_back(next);
    }
  }
  return {};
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
  std::map<std::string, PartGraph> folders;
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
      const fs::path targetRel = fs::relative(*target, root);
      AddPartEdge(folders, rel, targetRel, {rel, number, name});
      const std::string targetLayer = LayerOf(*table, targetRel.generic_string());
      if (targetLayer == "support" || allowed.count(targetLayer)) continue;
      std::cout << rel << ":" << number << ": includes \"" << name << "\" of layer "
                << (targetLayer.empty() ? "(none)" : targetLayer) << ", which " << layer << " may not use\n";
      ++faults;
    }
  }
  int loops = 0;
  for (const auto& [folder, graph] : folders) {
    for (const std::vector<std::string>& group : Loops(graph)) {
      // One loop through each subfolder of the group that no loop named so far passes through.
      std::set<std::string> named;
      for (const std::string& start : group) {
        if (start.back() != '/' || named.count(start)) continue;
        const std::vector<std::string> loop = ShortestLoop(graph, group, start);
        named.insert(loop.begin(), loop.end());
        std::string names;
        for (const std::string& part : loop) names += (names.empty() ? "" : " -> ") + part;
        std::cout << folder << ": its parts include each other in a loop, " << names << "\n";
        for (size_t i = 0; i + 1 < loop.size(); ++i) {
          const Include& include = graph.at(loop[i]).at(loop[i + 1]);
          std::cout << "  " << include.file << ":" << include.line << ": includes \"" << include.name << "\" ("
                    << loop[i] << " -> " << loop[i + 1] << ")\n";
        }
        ++loops;
      }
    }
  }
  if (faults) std::cout << faults << " include(s) against the layer table (src/layers.cmake)\n";
  if (loops) std::cout << loops << " loop(s) of includes inside a folder of src/\n";
  if (faults || loops) return 1;
  std::cout << files << " files, every include within its layers and no loop between folders\n";
  return 0;
}
