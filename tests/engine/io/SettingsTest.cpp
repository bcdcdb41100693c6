// The settings file: defaults without it, typed values from it, members of the wrong kind, a
// damaged file kept aside, and a new data folder read afresh.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"

namespace engine {
namespace {

using iotest::TempFolder;
using iotest::WriteFile;
using ::testing::ElementsAre;

// Each test runs against its own temporary folder: SetUp points DataFolder at it and calls
// Settings::Reload, and Write swaps the file and reloads. The path and the loaded settings are
// static and outlive the fixture, so TearDown resets both while dir_ still exists. The log member
// captures from construction, which lets a test count the errors its reads caused.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder::SetPath(dir_.Path());
    Settings::Reload();
  }
  void TearDown() override {
    DataFolder::SetPath("");
    Settings::Reload();
  }
  void Write(const std::string& text) {
    // The reload belongs to the write: it makes the next getter read the new text even if the file
    // was already loaded.
    WriteFile(dir_ / "settings.json", text);
    Settings::Reload();
  }
  TempFolder dir_;
  LogCapture log;
};

TEST_F(SettingsTest, WithoutAFileEverySettingHasItsDefault) {
  EXPECT_EQ(Settings::GetString("privacy_policy_host", "www.example.com"), "www.example.com");
  EXPECT_FALSE(Settings::GetBool("reward_ad_test_mode", false));
  EXPECT_EQ(Settings::GetInt("api_level", 33), 33);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_THAT(dir_.Entries(), ElementsAre());  // reading never writes the file
}

TEST_F(SettingsTest, ValuesComeFromTheFile) {
  Write(R"({"privacy_policy_host": "studio.example.org", "reward_ad_test_mode": true, "api_level": 29,
            "a": "TRUE ", "b": 0, "c": "false"})");
  EXPECT_EQ(Settings::GetString("privacy_policy_host", "x"), "studio.example.org");
  EXPECT_TRUE(Settings::GetBool("reward_ad_test_mode", false));
  EXPECT_EQ(Settings::GetInt("api_level", 33), 29);
  // Text is accepted for a bool whatever its case and with a trailing space. The default passed
  // here and in the next two reads is the opposite of the expected value, so a fallback would fail
  // the test.
  EXPECT_TRUE(Settings::GetBool("a", false));
  EXPECT_FALSE(Settings::GetBool("b", true));
  EXPECT_FALSE(Settings::GetBool("c", true));
  EXPECT_EQ(Settings::GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SettingsTest, AMemberOfTheWrongKindReadsAsItsDefaultWithOneErrorPerKey) {
  Write(R"({"host": 12, "test_mode": "yes", "flag": 2, "level": 3.5, "big": 4294967296, "list": [1]})");
  EXPECT_EQ(Settings::GetString("host", "www.example.com"), "www.example.com");
  EXPECT_EQ(Settings::GetString("host", "www.example.com"), "www.example.com");
  EXPECT_FALSE(Settings::GetBool("test_mode", false));
  // A true result alone does not show that 2 was refused; the count of six errors below does.
  EXPECT_TRUE(Settings::GetBool("flag", true));
  EXPECT_EQ(Settings::GetInt("level", 7), 7);
  // 4294967296 is 2^32, whose low 32 bits are zero, so plain truncation would give 0 and not the
  // default.
  EXPECT_EQ(Settings::GetInt("big", 7), 7);
  EXPECT_EQ(Settings::GetString("list", "d"), "d");
  EXPECT_EQ(log.Count(LogLevel::Error, "\"host\" is not a string"), 1);
  // Seven reads, six errors: the second read of "host" adds none.
  EXPECT_EQ(log.Count(LogLevel::Error, "settings.json"), 6);
}

TEST_F(SettingsTest, AFileThatIsNotAnObjectIsKeptAsideAndTheDefaultsApply) {
  Write("[\"privacy_policy_host\"]");
  EXPECT_EQ(Settings::GetString("privacy_policy_host", "www.example.com"), "www.example.com");
  EXPECT_EQ(log.Count(LogLevel::Error, "not a JSON object"), 1);
  // The damaged file is moved, not copied, so settings.json itself is gone.
  EXPECT_THAT(dir_.Entries(), ElementsAre("settings.json.bad"));
  Write("{\"privacy_policy_host\": ");
  EXPECT_EQ(Settings::GetString("privacy_policy_host", "www.example.com"), "www.example.com");
  EXPECT_THAT(dir_.Entries(), ElementsAre("settings.json.bad", "settings.json.bad1"));
}

TEST_F(SettingsTest, ANewDataFolderIsReadAfresh) {
  Write(R"({"privacy_policy_host": "one.example.com"})");
  EXPECT_EQ(Settings::GetString("privacy_policy_host", ""), "one.example.com");
  TempFolder other;
  WriteFile(other / "settings.json", R"({"privacy_policy_host": "two.example.com"})");
  // No Reload here: the changed path alone must make the next read load the other file.
  DataFolder::SetPath(other.Path());
  EXPECT_EQ(Settings::GetString("privacy_policy_host", ""), "two.example.com");
  DataFolder::SetPath(dir_.Path());
}

}  // namespace
}  // namespace engine
