// Catalogue reading: every problem is one log line naming the file, and the game goes on with
// what could be read.
#include "game/Data/CatalogueLoader.h"

#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TextAssets.h"

namespace Vellum {
namespace {

std::string JoinPath(const std::string& dir, const std::string& relative) {
  if (dir.empty()) return relative;
  return dir.back() == '/' ? dir + relative : dir + "/" + relative;
}

// Problems name their file under the assets folder; the log line gives the whole path.
class Reporter {
 public:
  Reporter(std::vector<CatalogueLoader::Problem>* problems, std::string assetsDir)
      : problems_(problems), assetsDir_(std::move(assetsDir)) {}

  void Report(engine::LogLevel level, const std::string& path, const std::string& reason) {
    engine::Log::Write(level, "[CatalogueLoader] " + JoinPath(assetsDir_, path) + ": " + reason);
    if (problems_) problems_->push_back({level, path, reason});
  }

  // A problem that leaves no catalogue: the caller logs it, with what it does instead.
  engine::Failure Fail(const std::string& path, const std::string& reason) {
    if (problems_) problems_->push_back({engine::LogLevel::Error, path, reason});
    return engine::Failure(JoinPath(assetsDir_, path) + ": " + reason);
  }

 private:
  std::vector<CatalogueLoader::Problem>* problems_;
  std::string assetsDir_;
};

// An absent colour keeps the default; a malformed one is reported and keeps it too.
engine::Color ReadColor(const engine::JsonNode& node, const std::string& what, const std::string& cataloguePath,
                        Reporter& reporter) {
  if (node.IsNull()) return engine::Color::White();
  if (auto color = engine::Color::FromHex(node.AsString())) return *color;
  reporter.Report(engine::LogLevel::Warning, cataloguePath,
                  what + " \"" + node.AsString() + "\" is not a #RRGGBB or #RRGGBBAA colour; using white");
  return engine::Color::White();
}

}  // namespace

engine::Result<std::vector<PackInfo>> CatalogueLoader::Load(const std::string& assetsDir,
                                                            std::vector<Problem>* problems) {
  const std::string path = JoinPath(assetsDir, CatalogueFileName);
  engine::Result<std::string> text = engine::Files::ReadAll(path);
  if (!text) return Reporter(problems, assetsDir).Fail(CatalogueFileName, "cannot be read (" + text.Error() + ")");
  return Parse(*text, CatalogueFileName, assetsDir, problems);
}

engine::Result<std::vector<PackInfo>> CatalogueLoader::Parse(std::string_view text, const std::string& cataloguePath,
                                                             const std::string& assetsDir,
                                                             std::vector<Problem>* problems) {
  Reporter reporter(problems, assetsDir);
  engine::Result<engine::JsonNode> parsed = engine::JsonNode::Parse(text, cataloguePath);
  if (!parsed) {
    std::string error = parsed.Error();
    const std::string prefix = cataloguePath + ": ";
    if (error.starts_with(prefix)) error.erase(0, prefix.size());
    return reporter.Fail(cataloguePath, "not valid JSON: " + error);
  }
  const engine::JsonNode root = *parsed;
  if (!root["packs"].IsArray()) return reporter.Fail(cataloguePath, "has no \"packs\" array");

  std::vector<PackInfo> packs;
  for (const engine::JsonNode& packNode : root["packs"].Items()) {
    PackInfo pack;
    pack.packName = packNode["packName"].AsString();
    const std::string packLabel = "pack \"" + pack.packName + "\"";
    pack.categoryColor = ReadColor(packNode["categoryColor"], packLabel + " categoryColor", cataloguePath, reporter);
    pack.backgroundColor =
        ReadColor(packNode["backgroundColor"], packLabel + " backgroundColor", cataloguePath, reporter);
    pack.color = ReadColor(packNode["color"], packLabel + " color", cataloguePath, reporter);
    pack.backgroundPath = packNode["background"].AsString();
    if (!pack.backgroundPath.empty() && !engine::TextAssets::IsSafeRelativePath(pack.backgroundPath)) {
      reporter.Report(engine::LogLevel::Warning, cataloguePath,
                      packLabel + " background \"" + pack.backgroundPath + "\" leaves the assets folder; ignored");
      pack.backgroundPath.clear();
    }

    for (const engine::JsonNode& categoryNode : packNode["categoryInfos"].Items()) {
      CategoryInfo category;
      category.displayName = categoryNode["displayName"].AsString();
      category.coinsAwarded = categoryNode["coinsAwarded"].AsInt();
      for (const engine::JsonNode& fileNode : categoryNode["levelFiles"].Items()) {
        CategoryInfo::LevelFile file;
        file.path = fileNode.AsString();
        if (!engine::TextAssets::IsSafeRelativePath(file.path)) {
          reporter.Report(engine::LogLevel::Error, cataloguePath,
                          "level file \"" + file.path + "\" of category \"" + category.displayName +
                              "\" is not a path inside the assets folder");
        } else {
          engine::Result<std::string> read = engine::Files::ReadAll(JoinPath(assetsDir, file.path));
          if (read) {
            file.contents = std::move(*read);
          } else {
            reporter.Report(engine::LogLevel::Error, file.path, "cannot be read (" + read.Error() + ")");
          }
        }
        category.levelFiles.push_back(std::move(file));
      }
      pack.categoryInfos.push_back(std::move(category));
    }
    packs.push_back(std::move(pack));
  }
  return packs;
}

}  // namespace Vellum
