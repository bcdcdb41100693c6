// The built-in remote-configuration defaults.
#include "game/Services/IRemoteConfig.h"

namespace Vellum {
namespace {

// Answers configuration reads from a fixed set of text defaults: SlotDefault hands out one shared
// object whose GetStringValue forwards to BuiltInDefault.
class BuiltInRemoteConfig final : public IRemoteConfig {
 public:
  std::string GetStringValue(const std::string& key) override { return BuiltInDefault(key); }
};

}  // namespace

std::string IRemoteConfig::BuiltInDefault(std::string_view key) {
  if (key == "is_spinner_enabled") return "true";
  if (key == "when_show_first_start_interstitial") return "2";
  if (key == "when_show_first_next_level_interstitial") return "5";
  if (key == "show_ads_on_next_level_freq") return "2";
  if (key == "session_num_show_spinner") return "2";
  if (key == PackOrderKey) return DefaultPackOrder;
  return {};
}

IRemoteConfig& IRemoteConfig::SlotDefault() {
  // Built on the first call and kept until the program exits, so the returned reference stays
  // usable between calls.
  static BuiltInRemoteConfig builtIn;
  return builtIn;
}

}  // namespace Vellum
