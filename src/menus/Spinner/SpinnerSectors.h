// The prize wheel's sectors as data: spinner/sectors.json in the assets folder, one entry per
// sector in wheel order (sector 0 at the top, then clockwise), each with its prize and colour:
//
//   {"sectors": [{"rewardType": "coins", "rewardCount": 50, "color": "#E5533D"},
//                {"rewardType": "discountType", "rewardCount": 15}, ...]}
//
// "rewardType" is "coins" or "discountType", "rewardCount" the coins or the minutes of half-price
// hints (a whole number from 1 to MaxRewardCount), "color" an optional "#RRGGBB".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/SpinnerReward.h"
#include "engine/core/Color.h"
#include "engine/core/Result.h"

namespace Vellum {

struct SpinnerSector {
  SpinnerReward reward;
  engine::Color color;
};

class SpinnerSectors {
 public:
  static constexpr const char* FileName = "spinner/sectors.json";
  static constexpr int MaxSectors = 6;
  // Keeps a doubled prize far inside an int.
  static constexpr int MaxRewardCount = 1000000;

  // The sectors in file order, at most MaxSectors (fewer leave the rest of the wheel without a
  // prize). A file that cannot be read, is not JSON, has no "sectors" array, has more sectors than
  // the wheel or a sector that is not as above fails as a whole with one line naming the file
  // (and the sector), for the caller to log.
  static engine::Result<std::vector<SpinnerSector>> Load(const std::string& relativePath = FileName);
  // The same from text already read; path names the file in messages.
  static engine::Result<std::vector<SpinnerSector>> Parse(std::string_view text, const std::string& path);

  // The colour of a sector whose entry names none.
  static engine::Color DefaultColor(int sector);
};

}  // namespace Vellum
