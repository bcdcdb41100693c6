// The game's view of remote configuration: typed values by key. The configuration service
// registers in engine::Slot<IRemoteConfig>; until it does, the built-in defaults answer every read.
#pragma once

#include <string>
#include <string_view>

namespace Vellum {

class IRemoteConfig {
 public:
  static constexpr const char* PackOrderKey = "pack_order";
  static constexpr const char* DefaultPackOrder =
      "FOREST,RIVERINE,CITY,DESERT,JUNGLE,MOUNTAINS,OCEAN,PLAINS,SPACE,TROPICAL";

  virtual ~IRemoteConfig() = default;
  // The current value of key as text ("" for a key without a default).
  virtual std::string GetStringValue(const std::string& key) = 0;

  // The built-in default of key as text, "" when it has none.
  static std::string BuiltInDefault(std::string_view key);

  // What an empty slot answers: the built-in defaults.
  static IRemoteConfig& SlotDefault();
};

}  // namespace Vellum
