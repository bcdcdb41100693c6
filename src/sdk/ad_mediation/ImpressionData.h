// What the ad network reports for one advertisement seen: who served it, which format, and what
// it earned. Each field may be missing, as a real network's report may lack any of them.
#pragma once

#include <optional>
#include <string>

#include "engine/io/Text.h"

namespace AdMediation {

struct ImpressionData {
  std::optional<std::string> adNetwork;
  std::optional<std::string> instanceName;
  std::optional<std::string> adUnit;
  std::optional<double> revenue;  // US dollars

  // The whole report as one line for logs.
  std::string ToString() const {
    auto text = [](const std::optional<std::string>& value) { return value ? *value : std::string("null"); };
    return "adNetwork: " + text(adNetwork) + ", instanceName: " + text(instanceName) + ", adUnit: " + text(adUnit) +
           ", revenue: " + (revenue ? engine::Text::FormatNumber(*revenue, "null") : std::string("null"));
  }
};

}  // namespace AdMediation
