// End to end: the settings popup's two privacy buttons on the real program, headless. Without a
// window nothing opens; the page is written to browser.jsonl in the data folder instead, and a
// host setting that is not a plain host name opens nothing and says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kReplay =
    "1.0 click settingsButton\n2.0 click privacyPolicyButton\n2.5 click dataPrivacyButton\n";

testing_support::RunResult Play(const engine::iotest::TempFolder& folder, const std::string& data) {
  return testing_support::RunWordgame("--headless --fixed-fps 60 --seconds 3 --assets " +
                                      std::string(WORDGAME_ASSETS) + " --data-dir " + data + " --input " +
                                      folder / "replay.txt");
}

TEST(PrivacyPageRunTest, BothButtonsRecordThePageOnTheSetHostAndABadHostOpensNothing) {
  engine::iotest::TempFolder folder;
  engine::iotest::WriteFile(folder / "replay.txt", kReplay);

  engine::iotest::WriteFile(folder / "good/sdk_settings.json", R"({"privacy_policy_host": "studio.example.org"})");
  const testing_support::RunResult good = Play(folder, folder / "good");
  ASSERT_EQ(good.exitCode, 0) << good.output;
  EXPECT_THAT(good.output, Not(HasSubstr("[error]"))) << good.output;
  const std::string pages = engine::Files::ReadAll(folder / "good/browser.jsonl").ValueOr("");
  const std::string page = R"("call":"open_url","url":"https://studio.example.org/privacy-policy/"})";
  const size_t first = pages.find(page);
  ASSERT_NE(first, std::string::npos) << pages;
  EXPECT_NE(pages.find(page, first + 1), std::string::npos) << pages;

  engine::iotest::WriteFile(folder / "bad/sdk_settings.json",
                            R"({"privacy_policy_host": "example.com/x?y=1;rm -rf ~"})");
  const testing_support::RunResult bad = Play(folder, folder / "bad");
  ASSERT_EQ(bad.exitCode, 0) << bad.output;
  EXPECT_THAT(bad.output, HasSubstr("[SettingsPopup] The privacy-policy host")) << bad.output;
  EXPECT_FALSE(engine::Files::Exists(folder / "bad/browser.jsonl"));
}

}  // namespace
}  // namespace app
