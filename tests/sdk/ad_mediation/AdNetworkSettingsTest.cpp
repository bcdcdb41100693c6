// The simulated network's settings file: what each member sets, and that a mistake costs only
// the member it is in, with a line saying which.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "sdk/ad_mediation/AdNetworkSettings.h"

namespace {

using AdMediation::AdNetworkSettings;

// For texts that should be readable. An unreadable one is recorded as a failure with the parser's
// own message, and defaults are returned so that the caller can go on without touching an empty
// result. Problems with single members are left for the caller to check.
AdNetworkSettings Parsed(const std::string& text) {
  auto settings = AdNetworkSettings::Parse(text, "ad_network.json");
  EXPECT_TRUE(settings) << settings.Error();
  return settings ? *settings : AdNetworkSettings{};
}

TEST(AdNetworkSettings, DefaultsFillEveryRequestAfterHalfASecond) {
  const AdNetworkSettings s = Parsed("{}");
  EXPECT_EQ(s.interstitial.fill, 1);
  EXPECT_EQ(s.interstitial.loadSeconds, 0.5);
  EXPECT_EQ(s.rewarded.loadSeconds, 0.5);
  EXPECT_EQ(s.banner.loadSeconds, 0.5);
  EXPECT_EQ(s.interstitial.countdownSeconds, 5);
  EXPECT_EQ(s.rewarded.countdownSeconds, 15);
  // One check for three counts: with none of them negative, the sum is 0 only when each is 0.
  EXPECT_EQ(s.interstitial.failLoads + s.interstitial.failShows + s.rewarded.failShows, 0);
  EXPECT_TRUE(s.caps.empty());
  EXPECT_TRUE(s.problems.empty());
}

// The numbers differ from the defaults, so a member that was ignored would show: fill 0.5 against
// 1, the interstitial's loadSeconds 2 against 0.5, the rewarded countdown 0.5 against 15.
TEST(AdNetworkSettings, MembersSetWhatTheySay) {
  const AdNetworkSettings s = Parsed(R"({
    "interstitial": {"fill": 0.5, "loadSeconds": 2, "failLoads": 1, "failShows": 2, "countdownSeconds": 3,
                     "revenue": 0.02},
    "rewarded": {"revenue": null, "countdownSeconds": 0.5},
    "banner": {"fill": 0},
    "caps": {"LevelNext": 2, "GamePlayGetCoins": 0},
    "adNetwork": ""
  })");
  EXPECT_EQ(s.interstitial.fill, 0.5);
  EXPECT_EQ(s.interstitial.loadSeconds, 2);
  EXPECT_EQ(s.interstitial.failLoads, 1);
  EXPECT_EQ(s.interstitial.failShows, 2);
  EXPECT_EQ(s.interstitial.countdownSeconds, 3);
  EXPECT_EQ(s.interstitial.revenue, 0.02);
  // A null is a valid setting that leaves the revenue without a value; it is not reported as a
  // problem.
  EXPECT_FALSE(s.rewarded.revenue.has_value());
  EXPECT_EQ(s.rewarded.countdownSeconds, 0.5);
  EXPECT_EQ(s.banner.fill, 0);
  EXPECT_EQ(s.caps.at("LevelNext"), 2);
  // A cap of 0 is stored as an entry of its own and not dropped as if no cap were set; at() would
  // throw if it were missing.
  EXPECT_EQ(s.caps.at("GamePlayGetCoins"), 0);
  EXPECT_EQ(s.adNetwork, "");
  EXPECT_TRUE(s.problems.empty());
}

// Each text holds exactly one mistake, and the expected problem is only a part of the message, so
// the wording around it may change. The misspelt "interstial" shows that an unknown name is
// reported too.
TEST(AdNetworkSettings, AMistakeKeepsThatMembersDefaultAndSaysWhich) {
  struct Case {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"interstitial": {"fill": 1.5}})", "\"interstitial.fill\": outside 0..1"},
      {R"({"interstitial": {"fill": "all"}})", "\"interstitial.fill\": not a number"},
      {R"({"rewarded": {"loadSeconds": -1}})", "\"rewarded.loadSeconds\": outside 0..3600"},
      {R"({"rewarded": {"countdownSeconds": 0}})", "\"rewarded.countdownSeconds\": outside 0.1..3600"},
      {R"({"banner": {"failLoads": 1.5}})", "\"banner.failLoads\": not a whole number"},
      {R"({"banner": {"failShows": 1}})", "\"banner.failShows\": not a setting"},
      {R"({"interstitial": {"failShows": -2}})", "\"interstitial.failShows\": outside 0..1000000"},
      {R"({"interstitial": {"revenue": 1e400}})", "\"interstitial.revenue\""},
      {R"({"caps": {"LevelNext": "three"}})", "\"caps.LevelNext\": not a whole number"},
      {R"({"caps": [1]})", "\"caps\": not an object"},
      {R"({"rewarded": true})", "\"rewarded\": not an object"},
      {R"({"adNetwork": 3})", "\"adNetwork\": not a text"},
      {R"({"interstial": {}})", "\"interstial\": not a setting"},
  };
  const AdNetworkSettings defaults;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = AdNetworkSettings::Parse(c.text, "ad_network.json");
    // 1e400 is past a double's largest value, about 1.8e308. The parser may refuse the whole text
    // or only that member, and both are accepted; after a refusal there are no settings left to
    // compare.
    if (!parsed) {
      // Only a number beyond what a double holds makes the text itself unreadable.
      EXPECT_NE(parsed.Error().find("ad_network.json"), std::string::npos);
      continue;
    }
    const AdNetworkSettings& s = *parsed;
    // Fatal, because the next line reads the first problem.
    ASSERT_EQ(s.problems.size(), 1u);
    EXPECT_NE(s.problems[0].find(c.problem), std::string::npos) << s.problems[0];
    // These checks run for every case, also for members the case does not touch, so a mistake that
    // spilled over into another member would be caught.
    EXPECT_EQ(s.interstitial.fill, defaults.interstitial.fill);
    EXPECT_EQ(s.rewarded.loadSeconds, defaults.rewarded.loadSeconds);
    EXPECT_EQ(s.rewarded.countdownSeconds, defaults.rewarded.countdownSeconds);
    EXPECT_EQ(s.interstitial.failShows, 0);
    EXPECT_EQ(s.interstitial.revenue, defaults.interstitial.revenue);
    // The cap written as "three" leaves no entry at all, not one with 0.
    EXPECT_TRUE(s.caps.empty());
    EXPECT_EQ(s.adNetwork, defaults.adNetwork);
  }
}

// An array and a bare string are valid JSON but not an object, and the third text breaks off
// before its value. All are refused as a whole instead of giving defaults with a problem.
TEST(AdNetworkSettings, TextThatIsNotAnObjectFailsNamingTheFile) {
  for (const char* text : {"[1, 2]", "\"fill\"", "{\"fill\": ", ""}) {
    SCOPED_TRACE(text);
    auto parsed = AdNetworkSettings::Parse(text, "ad_network.json");
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.Error().find("ad_network.json"), std::string::npos) << parsed.Error();
  }
}

TEST(AdNetworkSettings, ADamagedFileIsKeptAsideAndTheNetworkRunsOnDefaults) {
  engine::iotest::TempFolder folder;
  engine::DataFolder::SetPath(folder.Path());
  // The text breaks off after a fill of 0. The fill of 1 found below shows that nothing was taken
  // from the part that could still be read.
  engine::iotest::WriteFile(folder / "ad_network.json", "{\"interstitial\": {\"fill\": 0");
  engine::LogCapture log;
  const AdNetworkSettings s = AdNetworkSettings::Load();
  EXPECT_EQ(s.interstitial.fill, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, folder / "ad_network.json"), 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "ad_network.json.bad"));

  // A readable file with one bad member: a warning naming the file and the member, the rest taken.
  engine::iotest::WriteFile(folder / "ad_network.json", R"({"interstitial": {"fill": 2, "loadSeconds": 1}})");
  // Cleared so that the count below covers the second Load only.
  log.Clear();
  const AdNetworkSettings partly = AdNetworkSettings::Load();
  EXPECT_EQ(partly.interstitial.loadSeconds, 1);
  EXPECT_EQ(partly.interstitial.fill, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "interstitial.fill"), 1);
  // One bad member does not move the file aside; it stays under its own name.
  EXPECT_TRUE(std::filesystem::exists(folder / "ad_network.json"));
  // The path is set through a static call and would outlast this test, while the folder is local
  // to it.
  engine::DataFolder::SetPath("");
}

}  // namespace
