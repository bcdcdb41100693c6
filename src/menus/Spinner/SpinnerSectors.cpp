// Reading the wheel's sectors: a bad file is one line naming it, and the wheel goes on without prizes.
#include "menus/Spinner/SpinnerSectors.h"

#include "engine/io/JsonNode.h"
#include "engine/io/Text.h"
#include "engine/io/TextAssets.h"

namespace Vellum {

// Turns the sector file's text into a list of prizes with colours. Load reads the text and hands
// it to Parse, which checks the entries in file order and returns at the first bad one, so a
// caller gets the full list or one message, not a partial list. DefaultColor gives an entry its
// colour before one named in the file replaces it.
engine::Color SpinnerSectors::DefaultColor(int sector) {
  static const engine::Color kPalette[] = {
      engine::Color::FromBytes(229, 83, 61),  engine::Color::FromBytes(255, 167, 38), engine::Color::FromBytes(62, 142, 65),
      engine::Color::FromBytes(124, 92, 240), engine::Color::FromBytes(41, 182, 246), engine::Color::FromBytes(236, 64, 122)};
  constexpr int kCount = sizeof kPalette / sizeof kPalette[0];
  // The second modulo keeps a negative sector inside the palette: -1 % 6 is -1, plus 6 is 5, so
  // the last colour; 7 gives 1.
  return kPalette[((sector % kCount) + kCount) % kCount];
}

engine::Result<std::vector<SpinnerSector>> SpinnerSectors::Load(const std::string& relativePath) {
  engine::Result<std::string> text = engine::TextAssets::Read(relativePath);
  if (!text) return engine::Failure(text.Error());
  return Parse(*text, engine::TextAssets::PathOf(relativePath));
}

engine::Result<std::vector<SpinnerSector>> SpinnerSectors::Parse(std::string_view text, const std::string& path) {
  engine::Result<engine::JsonNode> parsed = engine::JsonNode::Parse(text, path);
  if (!parsed) return engine::Failure(parsed.Error());
  const engine::JsonNode sectors = (*parsed)["sectors"];
  // An empty array passes this check and gives an empty list, not a failure.
  if (!sectors.IsArray()) return engine::Failure(path + ": has no \"sectors\" array");
  if (sectors.Count() > static_cast<size_t>(MaxSectors)) {
    return engine::Failure(path + ": has " + std::to_string(sectors.Count()) + " sectors; the wheel has " +
                           std::to_string(MaxSectors));
  }

  std::vector<SpinnerSector> result;
  for (const engine::JsonNode& node : sectors.Items()) {
    // Entries are appended only once accepted, so the list's size is the index of the one being
    // read.
    const int index = static_cast<int>(result.size());
    const std::string where = path + ": sector " + std::to_string(index) + ": ";
    if (!node.IsObject()) return engine::Failure(where + "is not an object");
    SpinnerSector sector;
    const std::string type = node["rewardType"].AsString();
    if (type == ToString(SpinnerRewardType::coins)) {
      sector.reward.rewardType = SpinnerRewardType::coins;
    } else if (type == ToString(SpinnerRewardType::discountType)) {
      sector.reward.rewardType = SpinnerRewardType::discountType;
    } else {
      return engine::Failure(where + "rewardType " + engine::Text::Quote(type) + " is neither \"coins\" nor \"discountType\"");
    }
    const engine::JsonNode count = node["rewardCount"];
    // The range is checked on the long, before AsInt narrows it below.
    if (!count.IsInteger() || count.AsLong() < 1 || count.AsLong() > MaxRewardCount) {
      return engine::Failure(where + "rewardCount must be a whole number from 1 to " + std::to_string(MaxRewardCount));
    }
    sector.reward.rewardCount = count.AsInt();
    sector.color = DefaultColor(index);
    // Only a missing colour keeps the default; one that is present but unreadable fails the file.
    if (node.HasMember("color")) {
      const std::optional<engine::Color> color = engine::Color::FromHex(node["color"].AsString());
      if (!color) {
        return engine::Failure(where + "color " + engine::Text::Quote(node["color"].AsString()) +
                               " is not a #RRGGBB or #RRGGBBAA colour");
      }
      sector.color = *color;
    }
    result.push_back(sector);
  }
  return result;
}

}  // namespace Vellum
