// The simulated ad network's settings file: whatever ad_network.json holds, reading it gives
// either settings within their bounds (each refused member named) or, for a file that is not a
// JSON object, the defaults with the file kept aside.
#include <cmath>
#include <filesystem>

#include "FuzzSupport.h"
#include "sdk/ad_mediation/AdNetworkSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::PrivateDataFolder();
  return 0;
}

namespace {

using AdMediation::AdFormatSettings;
using AdMediation::AdNetworkSettings;

void CheckFormat(const AdFormatSettings& f, const char* name) {
  const std::string what = name;
  FUZZ_CHECK(f.fill >= 0 && f.fill <= 1, what + ": fill within 0..1");
  FUZZ_CHECK(f.loadSeconds >= 0 && f.loadSeconds <= AdNetworkSettings::MaxSeconds, what + ": load latency bounded");
  FUZZ_CHECK(f.failLoads >= 0 && f.failLoads <= AdNetworkSettings::MaxCount, what + ": failLoads bounded");
  FUZZ_CHECK(f.failShows >= 0 && f.failShows <= AdNetworkSettings::MaxCount, what + ": failShows bounded");
  FUZZ_CHECK(std::isfinite(f.countdownSeconds) && f.countdownSeconds <= AdNetworkSettings::MaxSeconds,
             what + ": countdown bounded");
  if (f.revenue) {
    FUZZ_CHECK(*f.revenue >= 0 && *f.revenue <= AdNetworkSettings::MaxRevenue, what + ": revenue bounded");
  }
}

void CheckSettings(const AdNetworkSettings& s) {
  CheckFormat(s.interstitial, "interstitial");
  CheckFormat(s.rewarded, "rewarded");
  CheckFormat(s.banner, "banner");
  FUZZ_CHECK(s.interstitial.countdownSeconds >= 0.1 && s.rewarded.countdownSeconds >= 0.1,
             "a full-screen advertisement counts down at least a tenth of a second");
  for (const auto& [placement, cap] : s.caps) {
    FUZZ_CHECK(cap >= 0 && cap <= AdNetworkSettings::MaxCount, "a cap is bounded: " + placement);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  engine::Result<AdNetworkSettings> parsed = AdNetworkSettings::Parse(text, "ad_network.json");
  if (parsed) {
    CheckSettings(*parsed);
  } else {
    FUZZ_CHECK(parsed.Error().starts_with("ad_network.json"), "a failure names the file: " + parsed.Error());
  }

  // The same bytes as the data folder's file: the same settings, or the defaults and the file
  // kept aside; never a file overwritten.
  const std::string folder = fuzz::PrivateDataFolder();
  fuzz::EmptyFolder(folder);
  const std::string path = folder + "/" + AdNetworkSettings::FileName;
  fuzz::WriteFile(path, text);
  const AdNetworkSettings loaded = AdNetworkSettings::Load();
  CheckSettings(loaded);
  const bool keptAside = std::filesystem::exists(path + ".bad");
  FUZZ_CHECK(keptAside == !parsed, "exactly a file that does not parse as an object is kept aside");
  if (parsed) {
    FUZZ_CHECK(loaded.problems == parsed->problems, "the file reads as its text parses");
    FUZZ_CHECK(loaded.caps == parsed->caps && loaded.interstitial.fill == parsed->interstitial.fill,
               "the file gives the same settings");
  }
  return 0;
}
