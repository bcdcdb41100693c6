// The settings file: defaults without it, typed values from it, members of the wrong kind, a
// damaged file kept aside, and a new data folder read afresh.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "sdk/common/SdkSettings.h"

namespace {

using engine::DataFolder;
using engine::LogCapture;
using engine::LogLevel;
using engine::iotest::TempFolder;
using engine::iotest::WriteFile;
using sdk::SdkSettings;
using ::testing::ElementsAre;

// The settings and the data folder are shared by the whole process, so both are set up and put
// back around each test.
class SdkSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder::SetPath(dir_.Path());
    SdkSettings::Reload();
  }
  void TearDown() override {
    // The path is cleared while dir_ still exists, so later tests do not look for settings in a
    // folder that has been removed.
    DataFolder::SetPath("");
    SdkSettings::Reload();
  }
  // Reload() makes the next read see the new text and not the settings already loaded.
  void Write(const std::string& text) {
    WriteFile(dir_ / "sdk_settings.json", text);
    SdkSettings::Reload();
  }
  TempFolder dir_;
  LogCapture log;
};

TEST_F(SdkSettingsTest, WithoutAFileEverySettingHasItsDefault) {
  EXPECT_EQ(SdkSettings::GetString("privacy_policy_host", "www.example.com"), "www.example.com");
  EXPECT_FALSE(SdkSettings::GetBool("reward_ad_test_mode", false));
  // Asking for the same key with the opposite default shows that the answer is the caller's
  // default, not one remembered from the read before.
  EXPECT_TRUE(SdkSettings::GetBool("reward_ad_test_mode", true));
  EXPECT_EQ(SdkSettings::GetInt("api_level", 33), 33);
  EXPECT_TRUE(log.Lines().empty());
  // ElementsAre() without arguments matches only an empty listing.
  EXPECT_THAT(dir_.Entries(), ElementsAre());  // reading never writes the file
}

TEST_F(SdkSettingsTest, ValuesComeFromTheFile) {
  // Flags are read leniently: " TRUE " passes despite its spaces and capitals, "false" works as a
  // text, and the numbers 0 and 1 count as false and true.
  Write(R"({"privacy_policy_host": "studio.example.org", "reward_ad_test_mode": true, "api_level": 29,
            "a": " TRUE ", "b": 0, "c": "false", "d": 1})");
  EXPECT_EQ(SdkSettings::GetString("privacy_policy_host", "x"), "studio.example.org");
  EXPECT_TRUE(SdkSettings::GetBool("reward_ad_test_mode", false));
  EXPECT_EQ(SdkSettings::GetInt("api_level", 33), 29);
  EXPECT_TRUE(SdkSettings::GetBool("a", false));
  EXPECT_FALSE(SdkSettings::GetBool("b", true));
  EXPECT_FALSE(SdkSettings::GetBool("c", true));
  EXPECT_TRUE(SdkSettings::GetBool("d", false));
  EXPECT_EQ(SdkSettings::GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SdkSettingsTest, AMemberOfTheWrongKindReadsAsItsDefaultWithAnErrorNamingIt) {
  // Each member here is unusable for the type asked of it. 3.5 is not rounded, and 4294967296,
  // which is 2 to the power 32, is refused and not cut down to 0.
  Write(R"({"host": 12, "test_mode": "yes", "flag": 2, "level": 3.5, "big": 4294967296, "list": [1]})");
  EXPECT_EQ(SdkSettings::GetString("host", "www.example.com"), "www.example.com");
  EXPECT_FALSE(SdkSettings::GetBool("test_mode", false));
  // The default is true here, so the result alone would not show that 2 was refused; the count of
  // six errors below does.
  EXPECT_TRUE(SdkSettings::GetBool("flag", true));
  EXPECT_EQ(SdkSettings::GetInt("level", 7), 7);
  EXPECT_EQ(SdkSettings::GetInt("big", 7), 7);
  EXPECT_FALSE(SdkSettings::GetBool("list", false));
  EXPECT_EQ(log.Count(LogLevel::Error, "\"host\" is not a text"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "\"test_mode\" is not true or false"), 1);
  // One error for each of the six reads, every one naming the file.
  EXPECT_EQ(log.Count(LogLevel::Error, "sdk_settings.json"), 6);
}

TEST_F(SdkSettingsTest, AFileThatIsNotAnObjectIsKeptAsideAndTheDefaultsApply) {
  Write("[\"privacy_policy_host\"]");
  EXPECT_EQ(SdkSettings::GetString("privacy_policy_host", "www.example.com"), "www.example.com");
  EXPECT_EQ(log.Count(LogLevel::Error, "not a JSON object"), 1);
  // The file is renamed, not copied: its original name is gone from the folder.
  EXPECT_THAT(dir_.Entries(), ElementsAre("sdk_settings.json.bad"));
  // This text is cut off, so it fails in parsing, where the array above parsed but was the wrong
  // kind. As ".bad" is taken, the second file becomes ".bad1" and the first one survives.
  Write("{\"privacy_policy_host\": ");
  EXPECT_FALSE(SdkSettings::GetBool("reward_ad_test_mode", false));
  EXPECT_THAT(dir_.Entries(), ElementsAre("sdk_settings.json.bad", "sdk_settings.json.bad1"));
}

TEST_F(SdkSettingsTest, ANewDataFolderIsReadAfresh) {
  Write(R"({"privacy_policy_host": "one.example.com"})");
  EXPECT_EQ(SdkSettings::GetString("privacy_policy_host", ""), "one.example.com");
  TempFolder other;
  WriteFile(other / "sdk_settings.json", R"({"privacy_policy_host": "two.example.com"})");
  // No Reload() here: changing the data folder is enough for the next read to use the new file.
  DataFolder::SetPath(other.Path());
  EXPECT_EQ(SdkSettings::GetString("privacy_policy_host", ""), "two.example.com");
  // Points back to the fixture's folder before the local one is destroyed at the end of the test.
  DataFolder::SetPath(dir_.Path());
}

}  // namespace
