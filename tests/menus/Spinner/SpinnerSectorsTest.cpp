// The wheel's sectors file: the shipped one, and a clear line naming the file for each kind of
// damage.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/TextAssets.h"
#include "menus/Spinner/SpinnerSectors.h"

namespace {

using Vellum::SpinnerRewardType;
using Vellum::SpinnerSectors;

// Reads the wheel's file from the real assets, so an edit there to the number of sectors, the
// first two prizes or the first colour has to be matched here.
TEST(SpinnerSectorsTest, TheShippedWheelHasSixPrizes) {
  engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  auto sectors = SpinnerSectors::Load();
  // The root is shared by the whole process. It is put back before the first ASSERT, because a
  // failed ASSERT leaves the test at once and would skip a reset placed below it.
  engine::TextAssets::SetRoot("");
  ASSERT_TRUE(sectors) << sectors.Error();
  ASSERT_EQ(sectors->size(), 6u);
  EXPECT_EQ((*sectors)[0].reward, Vellum::SpinnerReward(SpinnerRewardType::coins, 25));
  EXPECT_EQ((*sectors)[1].reward, Vellum::SpinnerReward(SpinnerRewardType::discountType, 15));
  EXPECT_EQ((*sectors)[0].color, engine::Color::FromBytes(0xE5, 0x53, 0x3D));
}

// Parse gets the text itself and a name for its messages, so no file is read. Two sectors load
// without error: six is the upper limit, not a required count.
TEST(SpinnerSectorsTest, ASectorWithoutAColourTakesThePalettes) {
  auto sectors = SpinnerSectors::Parse(R"({"sectors": [{"rewardType": "coins", "rewardCount": 5},
                                                       {"rewardType": "discountType", "rewardCount": 20}]})",
                                       "sectors.json");
  ASSERT_TRUE(sectors) << sectors.Error();
  ASSERT_EQ(sectors->size(), 2u);
  EXPECT_EQ((*sectors)[1].reward, Vellum::SpinnerReward(SpinnerRewardType::discountType, 20));
  // The expected colour is asked for by the sector's own index, 1, so the palette goes by place in
  // the array.
  EXPECT_EQ((*sectors)[1].color, SpinnerSectors::DefaultColor(1));
}

TEST(SpinnerSectorsTest, DamageIsOneLineNamingTheFileAndTheSector) {
  const std::string coins = R"({"rewardType": "coins", "rewardCount": 5})";
  struct Case {
    std::string text;
    std::string error;
  };
  // Each error is a fragment to be found in the message, which leaves the rest of the wording
  // free, as for the broken JSON in the first case. Sectors count from 0, so the 3 after one good
  // sector is reported as sector 1. The count 3000000000 is whole and positive but above
  // 2147483647, the largest 32-bit signed integer.
  const Case cases[] = {
      {"{", "sectors.json:"},
      {R"({"prizes": []})", "sectors.json: has no \"sectors\" array"},
      {R"({"sectors": [)" + coins + "," + coins + "," + coins + "," + coins + "," + coins + "," + coins + "," + coins +
           "]}",
       "sectors.json: has 7 sectors; the wheel has 6"},
      {R"({"sectors": [)" + coins + R"(, 3]})", "sectors.json: sector 1: is not an object"},
      {R"({"sectors": [{"rewardType": "gems", "rewardCount": 5}]})",
       "sectors.json: sector 0: rewardType \"gems\" is neither"},
      {R"({"sectors": [{"rewardType": "coins"}]})", "sectors.json: sector 0: rewardCount must be"},
      {R"({"sectors": [{"rewardType": "coins", "rewardCount": 0}]})", "sector 0: rewardCount must be"},
      {R"({"sectors": [{"rewardType": "coins", "rewardCount": 2.5}]})", "sector 0: rewardCount must be"},
      {R"({"sectors": [{"rewardType": "coins", "rewardCount": 3000000000}]})", "sector 0: rewardCount must be"},
      {R"({"sectors": [{"rewardType": "coins", "rewardCount": "5"}]})", "sector 0: rewardCount must be"},
      {R"({"sectors": [{"rewardType": "coins", "rewardCount": 5, "color": "red"}]})",
       "sector 0: color \"red\" is not a #RRGGBB"},
  };
  for (const Case& c : cases) {
    auto sectors = SpinnerSectors::Parse(c.text, "sectors.json");
    ASSERT_FALSE(sectors) << c.text;
    EXPECT_NE(sectors.Error().find(c.error), std::string::npos) << sectors.Error();
    EXPECT_EQ(sectors.Error().find('\n'), std::string::npos) << sectors.Error();
  }
}

TEST(SpinnerSectorsTest, AMissingFileIsNamed) {
  engine::TextAssets::SetRoot(WORDGAME_TEST_FIXTURES);
  auto sectors = SpinnerSectors::Load("no/such/sectors.json");
  engine::TextAssets::SetRoot("");
  ASSERT_FALSE(sectors);
  // The path must appear in the message just as the caller gave it.
  EXPECT_NE(sectors.Error().find("no/such/sectors.json"), std::string::npos) << sectors.Error();
}

}  // namespace
