// How the simulated ad network behaves: fill, load latency, scripted load and show failures,
// per-placement caps and impression revenue. Read from "ad_network.json" in the data folder, so
// a tester (or a test) can script the network; a missing file gives the defaults: every request
// filled after half a second.
//
//   {
//     "interstitial": {"fill": 1, "loadSeconds": 0.5, "failLoads": 0, "failShows": 0,
//                      "countdownSeconds": 5, "revenue": 0.012},
//     "rewarded":     {"fill": 1, "loadSeconds": 0.5, "failLoads": 0, "failShows": 0,
//                      "countdownSeconds": 15, "revenue": 0.025},
//     "banner":       {"fill": 1, "loadSeconds": 0.5, "failLoads": 0, "revenue": 0.0006},
//     "caps": {"LevelNext": 3},
//     "adNetwork": "Simulated network"
//   }
//
// fill is the share of loads that fill (1 every one, 0 none, 0.5 every other one, the first
// filled); failLoads and failShows make the first N loads or shows of that format fail; an
// interstitial's countdown runs until its close button shows, a rewarded video's until its reward
// is earned; revenue null reports impressions without revenue; a cap is the number of shows a
// placement allows in a run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/io/JsonNode.h"

namespace AdMediation {

struct AdFormatSettings {
  double fill = 1;
  double loadSeconds = 0.5;
  int failLoads = 0;
  int failShows = 0;
  double countdownSeconds = 5;
  std::optional<double> revenue;
};

struct AdNetworkSettings {
  static constexpr const char* FileName = "ad_network.json";
  // Bounds a value must keep; beyond them a member is refused as a mistake.
  static constexpr double MaxSeconds = 3600;
  static constexpr int MaxCount = 1000000;
  static constexpr double MaxRevenue = 1000;

  AdFormatSettings interstitial{1, 0.5, 0, 0, 5, 0.012};
  AdFormatSettings rewarded{1, 0.5, 0, 0, 15, 0.025};
  AdFormatSettings banner{1, 0.5, 0, 0, 0, 0.0006};
  std::map<std::string, int> caps;
  std::string adNetwork = "Simulated network";
  // Each member that was refused, "member: why"; the default stands in for it.
  std::vector<std::string> problems;

  // The settings a document gives: a member of the wrong kind or out of bounds keeps its default
  // and adds a problem. Fails only when the document is not a JSON object.
  static engine::Result<AdNetworkSettings> FromDocument(const engine::JsonNode& document);
  // Parses text (named fileName in failures) the same way.
  static engine::Result<AdNetworkSettings> Parse(std::string_view text, const std::string& fileName);
  // The data folder's file, or the defaults. Each problem is a warning naming the file; a file
  // that is not a JSON object is one error line and is kept aside, never overwritten.
  static AdNetworkSettings Load();
};

}  // namespace AdMediation
