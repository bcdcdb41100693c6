// Catalogue reading: every problem is one log line naming the file, and the game goes on with
// what could be read.
#include "game/Data/CatalogueLoader.h"

#include "engine/core/LogLimit.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/Text.h"
#include "engine/io/TextAssets.h"

namespace Vellum {
namespace {

// Problems name their file under the assets folder; the log line gives the whole path. A fault
// repeated in every entry shows its first few lines; the checker lists every problem.
class Reporter {
 public:
  // The parameter has been moved from by the time log_ is built, so the prefix uses the member.
  // This needs assetsDir_ declared before log_, because members are initialised in declaration
  // order.
  Reporter(std::vector<CatalogueLoader::Problem>* problems, std::string assetsDir, const std::string& cataloguePath)
      : problems_(problems),
        assetsDir_(std::move(assetsDir)),
        log_("[CatalogueLoader] " + CatalogueLoader::AssetPath(assetsDir_, cataloguePath) + ": ",
             " more problems with it and its level files are not logged; wordgame --check-assets lists them all") {}

  // The Problem keeps the path relative to the assets folder. It is added whatever the log limit
  // does with the line; a null list means the caller wants the log alone.
  void Report(engine::LogLevel level, const std::string& path, const std::string& reason) {
    log_.Write(level, "[CatalogueLoader] " + CatalogueLoader::AssetPath(assetsDir_, path) + ": " + reason);
    if (problems_) problems_->push_back({level, path, reason});
  }

  // A problem that leaves no catalogue: the caller logs it, with what it does instead.
  engine::Failure Fail(const std::string& path, const std::string& reason) {
    // Recorded as an Error because no packs come back with it.
    if (problems_) problems_->push_back({engine::LogLevel::Error, path, reason});
    return engine::Failure(CatalogueLoader::AssetPath(assetsDir_, path) + ": " + reason);
  }

 private:
  std::vector<CatalogueLoader::Problem>* problems_;
  std::string assetsDir_;
  engine::LogLimit log_;
};

// An absent colour keeps the default; a malformed one is reported and keeps it too.
engine::Color ReadColor(const engine::JsonNode& node, const std::string& what, const std::string& cataloguePath,
                        Reporter& reporter) {
  // JSON null counts as absent, so it gives white without a report.
  if (node.IsNull()) return engine::Color::White();
  if (auto color = engine::Color::FromHex(node.AsString())) return *color;
  reporter.Report(engine::LogLevel::Warning, cataloguePath,
                  what + " \"" + node.AsString() + "\" is not a #RRGGBB or #RRGGBBAA colour; using white");
  return engine::Color::White();
}

// A category's prize: a whole number of coins from 0 to the cap; absent is 0. Any other value is
// refused, and the category pays nothing, rather than taking coins away or paying without end.
int ReadPrize(const engine::JsonNode& categoryNode, const std::string& categoryName, const std::string& packLabel,
              const std::string& cataloguePath, Reporter& reporter) {
  if (!categoryNode.HasMember("coinsAwarded")) return 0;
  const engine::JsonNode prize = categoryNode["coinsAwarded"];
  // The range is tested on AsLong before AsInt narrows the value, so a number too big for int is
  // refused, not wrapped. 0 and 10000 pass; -1, 10001 and 2.5 are reported and pay 0.
  if (prize.IsInteger() && prize.AsLong() >= 0 && prize.AsLong() <= CategoryInfo::MaxCoinsAwarded) return prize.AsInt();
  reporter.Report(engine::LogLevel::Error, cataloguePath,
                  "category " + engine::Text::Quote(categoryName) + " of " + packLabel + ": coinsAwarded " + prize.Described() +
                      " is not a whole number of coins from 0 to " + std::to_string(CategoryInfo::MaxCoinsAwarded) +
                      "; the category pays no coins");
  return 0;
}

}  // namespace

// The empty folder is handled first because back() on an empty string is undefined. "assets" and
// "assets/" both turn "catalogue.json" into "assets/catalogue.json".
std::string CatalogueLoader::AssetPath(const std::string& assetsDir, const std::string& path) {
  if (assetsDir.empty()) return path;
  return assetsDir.back() == '/' ? assetsDir + path : assetsDir + "/" + path;
}

engine::Result<std::vector<PackInfo>> CatalogueLoader::Load(const std::string& assetsDir,
                                                            std::vector<Problem>* problems) {
  const std::string path = CatalogueLoader::AssetPath(assetsDir, CatalogueFileName);
  engine::Result<std::string> text = engine::Files::ReadAll(path);
  if (!text) {
    return Reporter(problems, assetsDir, CatalogueFileName)
        .Fail(CatalogueFileName, "cannot be read (" + text.Error() + ")");
  }
  // Passes the bare file name, not path: the Reporter in Parse joins it to assetsDir, and a full
  // path would repeat the folder in each message.
  return Parse(*text, CatalogueFileName, assetsDir, problems);
}

engine::Result<std::vector<PackInfo>> CatalogueLoader::Parse(std::string_view text, const std::string& cataloguePath,
                                                             const std::string& assetsDir,
                                                             std::vector<Problem>* problems) {
  Reporter reporter(problems, assetsDir, cataloguePath);
  engine::Result<engine::JsonNode> parsed = engine::JsonNode::Parse(text, cataloguePath);
  if (!parsed) {
    // The parser was given cataloguePath and may start its error with it, while Fail puts the full
    // path in front. Cutting the prefix avoids naming the file twice: "catalogue.json: bad token"
    // becomes "bad token".
    std::string error = parsed.Error();
    const std::string prefix = cataloguePath + ": ";
    if (error.starts_with(prefix)) error.erase(0, prefix.size());
    return reporter.Fail(cataloguePath, "not valid JSON: " + error);
  }
  const engine::JsonNode root = *parsed;
  // The last check that can fail the whole catalogue. An empty array passes and gives no packs;
  // later faults are reported and worked round.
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
    // An empty path means no picture and is not reported. A refused one is cleared so that it
    // reads the same way. The picture itself is not opened here.
    if (!pack.backgroundPath.empty() && !engine::TextAssets::IsSafeRelativePath(pack.backgroundPath)) {
      reporter.Report(engine::LogLevel::Warning, cataloguePath,
                      packLabel + " background \"" + pack.backgroundPath + "\" leaves the assets folder; ignored");
      pack.backgroundPath.clear();
    }

    for (const engine::JsonNode& categoryNode : packNode["categoryInfos"].Items()) {
      CategoryInfo category;
      category.displayName = categoryNode["displayName"].AsString();
      // Needs displayName set first, since the report of a refused prize names the category by it.
      category.coinsAwarded = ReadPrize(categoryNode, category.displayName, packLabel, cataloguePath, reporter);
      for (const engine::JsonNode& fileNode : categoryNode["levelFiles"].Items()) {
        CategoryInfo::LevelFile file;
        file.path = fileNode.AsString();
        // Tested before reading, so a refused path does not reach ReadAll. This report names the
        // catalogue, where the bad entry is; an unreadable file is reported under its own path.
        if (!engine::TextAssets::IsSafeRelativePath(file.path)) {
          reporter.Report(engine::LogLevel::Error, cataloguePath,
                          "level file \"" + file.path + "\" of category \"" + category.displayName +
                              "\" is not a path inside the assets folder");
        } else {
          engine::Result<std::string> read = engine::Files::ReadAll(CatalogueLoader::AssetPath(assetsDir, file.path));
          if (read) {
            // A readable file of zero bytes still sets contents, so it is not a null entry.
            file.contents = std::move(*read);
          } else {
            reporter.Report(engine::LogLevel::Error, file.path, "cannot be read (" + read.Error() + ")");
          }
        }
        // Pushed after a fault too. If the second of three files is unreadable, the third stays at
        // index 2 and becomes the category's level 3.
        category.levelFiles.push_back(std::move(file));
      }
      pack.categoryInfos.push_back(std::move(category));
    }
    packs.push_back(std::move(pack));
  }
  // Succeeds even when problems were reported; a caller that must know has to pass a problems
  // list.
  return packs;
}

}  // namespace Vellum
