// Reading the simulated network's settings: lenient per member, so one mistake costs only that
// member, and loud about it, so a tester learns why the network did not do what the file says.
#include "sdk/ad_mediation/AdNetworkSettings.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/LogLimit.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonDocumentFile.h"
#include "engine/io/Text.h"

namespace AdMediation {
namespace {

// Turns a JSON document into settings by overwriting built-in defaults in place, so a member that
// is absent or refused leaves the default standing. Load and Parse both end in FromDocument, which
// creates the settings, lends their problems list to a Reader and has it walk the three formats,
// the caps and the network's name. The Reader's methods return nothing; a refusal shows only as a
// new entry in that shared list, which two of them watch by its size. The Reader holds a reference
// to the list, so it must not outlive the settings.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  void Number(const engine::JsonNode& object, const std::string& path, const char* key, double& out, double min,
              double max) {
    // Absence is not a problem: out keeps the value it came in with.
    if (!object.HasMember(key)) return;
    const engine::JsonNode node = object[key];
    if (!node.IsNumber()) return Refuse(path + key, "not a number");
    const double value = node.AsDouble();
    // The finite test is needed because NaN fails both comparisons and would pass as in range.
    // Both bounds are themselves allowed.
    if (!std::isfinite(value) || value < min || value > max)
      return Refuse(path + key, "outside " + engine::Text::FormatNumber(min) + ".." + engine::Text::FormatNumber(max));
    out = value;
  }

  void Count(const engine::JsonNode& object, const std::string& path, const char* key, int& out) {
    if (!object.HasMember(key)) return;
    const engine::JsonNode node = object[key];
    if (!node.IsInteger()) return Refuse(path + key, "not a whole number");
    const int64_t value = node.AsLong();
    // The range is checked in 64 bits before the cast, so 5000000000 is refused instead of being
    // cut down to some other int.
    if (value < 0 || value > AdNetworkSettings::MaxCount)
      return Refuse(path + key, "outside 0.." + std::to_string(AdNetworkSettings::MaxCount));
    out = static_cast<int>(value);
  }

  void Revenue(const engine::JsonNode& object, const std::string& path, std::optional<double>& out) {
    if (!object.HasMember("revenue")) return;
    // An explicit null differs from a missing member: null clears the default revenue, while a
    // missing one keeps it.
    if (object["revenue"].IsNull()) {
      out.reset();
      return;
    }
    double value = out.value_or(0);
    const size_t before = problems_.size();
    Number(object, path, "revenue", value, 0, AdNetworkSettings::MaxRevenue);
    // An unchanged problem count means Number accepted the value; otherwise out stays as it was,
    // even if it was empty.
    if (problems_.size() == before) out = value;
  }

  void Format(const engine::JsonNode& document, const char* key, AdFormatSettings& format, bool hasCountdown) {
    if (!document.HasMember(key)) return;
    const engine::JsonNode object = document[key];
    if (!object.IsObject()) return Refuse(key, "not an object");
    const std::string path = std::string(key) + ".";
    Number(object, path, "fill", format.fill, 0, 1);
    Number(object, path, "loadSeconds", format.loadSeconds, 0, AdNetworkSettings::MaxSeconds);
    Count(object, path, "failLoads", format.failLoads);
    // Without a countdown these two members are not read, and the list below leaves them out, so a
    // banner that sets failShows is told it is not a setting.
    if (hasCountdown) {
      Count(object, path, "failShows", format.failShows);
      // A countdown of zero would be no advertisement at all; a tenth of a second is the least.
      Number(object, path, "countdownSeconds", format.countdownSeconds, 0.1, AdNetworkSettings::MaxSeconds);
    }
    Revenue(object, path, format.revenue);
    // This list must match the members read above: one that is read but not listed would take
    // effect and still be reported.
    std::vector<std::string> known = {"fill", "loadSeconds", "failLoads", "revenue"};
    if (hasCountdown) known.insert(known.end(), {"failShows", "countdownSeconds"});
    Unknown(object, path, known);
  }

  void Caps(const engine::JsonNode& document, std::map<std::string, int>& caps) {
    if (!document.HasMember("caps")) return;
    const engine::JsonNode object = document["caps"];
    if (!object.IsObject()) return Refuse("caps", "not an object");
    // The keys are placement names chosen by the file, so none can be unknown. A refused cap adds
    // no entry, which leaves that placement uncapped, whereas an accepted 0 blocks its first show
    // already.
    for (const std::string& placement : object.Keys()) {
      int cap = 0;
      const size_t before = problems_.size();
      Count(object, "caps.", placement.c_str(), cap);
      if (problems_.size() == before) caps[placement] = cap;
    }
  }

  void Unknown(const engine::JsonNode& object, const std::string& path, const std::vector<std::string>& known) {
    for (const std::string& key : object.Keys()) {
      bool isKnown = false;
      for (const std::string& k : known) isKnown = isKnown || k == key;
      if (!isKnown) Refuse(path + key, "not a setting");
    }
  }

  // The member comes with its full path, so a fill of 2 for interstitials is reported against
  // interstitial.fill as outside 0..1.
  void Refuse(const std::string& member, const std::string& why) {
    problems_.push_back(engine::Text::Quote(member) + ": " + why);
  }

 private:
  std::vector<std::string>& problems_;
};

}  // namespace

engine::Result<AdNetworkSettings> AdNetworkSettings::FromDocument(const engine::JsonNode& document) {
  if (!document.IsObject()) return engine::Failure("not a JSON object");
  AdNetworkSettings settings;
  Reader reader(settings.problems);
  reader.Format(document, "interstitial", settings.interstitial, true);
  reader.Format(document, "rewarded", settings.rewarded, true);
  reader.Format(document, "banner", settings.banner, false);
  reader.Caps(document, settings.caps);
  if (document.HasMember("adNetwork")) {
    if (document["adNetwork"].IsString()) settings.adNetwork = document["adNetwork"].AsString();
    else reader.Refuse("adNetwork", "not a text");
  }
  // The path is empty because these members sit at the top level. A new top-level member must be
  // added here as well as read above.
  reader.Unknown(document, "", {"interstitial", "rewarded", "banner", "caps", "adNetwork"});
  return settings;
}

engine::Result<AdNetworkSettings> AdNetworkSettings::Parse(std::string_view text, const std::string& fileName) {
  engine::Result<engine::JsonNode> document = engine::JsonNode::Parse(text, fileName);
  if (!document) return engine::Failure(document.Error());
  engine::Result<AdNetworkSettings> settings = FromDocument(*document);
  // FromDocument never learns the file's name, so it is put in front here.
  if (!settings) return engine::Failure(fileName + ": " + settings.Error());
  return settings;
}

AdNetworkSettings AdNetworkSettings::Load() {
  engine::JsonDocumentFile file(engine::DataFolder::PathOf(FileName));
  engine::Result<engine::JsonNode> read =
      file.Read([](const engine::JsonNode& d) { return d.IsObject() ? "" : "not a JSON object"; });
  if (!read) {
    engine::Log::Error("[AdMediation] " + read.Error() + "; the simulated network uses its defaults.");
    return {};
  }
  // A null node is a successful read with nothing in it, so the defaults are returned without a
  // log line.
  if (read->IsNull()) return {};
  AdNetworkSettings settings = FromDocument(*read).ValueOr({});
  engine::LogLimit log("[AdMediation] " + file.Path() + ": ", " more problems are not logged; using their defaults.");
  // The problems are logged but also stay in the returned settings, where a caller can read them.
  for (const std::string& problem : settings.problems) {
    log.Write(engine::LogLevel::Warning, "[AdMediation] " + file.Path() + ": " + problem + "; using the default.");
  }
  return settings;
}

}  // namespace AdMediation
