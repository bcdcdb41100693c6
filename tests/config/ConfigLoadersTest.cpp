// Configuration objects read from JSON: from the assets root, from a remote value, and the error
// line and crash report for text that does not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/ConfigFixture.h"
#include "config/RemoteConfigController.h"
#include "engine/io/TextAssets.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/app_services/CrashReports.h"

namespace config_test {
namespace {

using sdk::app_services::CrashReports;
using sdk::app_services::Script;
using Utility::RemoteConfigController;

// Reads a small two-field object from JSON text, from a file under the assets root and from a
// remote value, and checks what is left behind when a read fails. FromDocument turns a parsed
// document into the object or into a failure, and the controller's functions build AdsConfig
// through it. The freq value tells which source answered: 4 is the file under the assets root, 6
// the remote value and 99 the file outside the root.
struct AdsConfig {
  int freq = 0;
  std::string name;
  static engine::Result<AdsConfig> FromDocument(const engine::JsonNode& document) {
    if (!document.IsObject()) return engine::Failure("not an object");
    return AdsConfig{document["freq"].AsInt(), document["name"].AsString()};
  }
};

class ConfigLoadersTest : public ConfigTest {
 protected:
  ConfigLoadersTest() {
    // Has to come before the writes below: an ofstream creates a file but not its parent folder,
    // and a failed open throws nothing here, so the file would just be absent.
    std::filesystem::create_directory(folder / "assets");
    engine::TextAssets::SetRoot(folder / "assets");
    Write(folder / "assets/ads.json", R"({"freq": 4, "name": "front"})");
    // No expectation holds 99, so a read that climbed out of the assets root fails the comparison
    // with 0.
    Write(folder / "secret.json", R"({"freq": 99, "name": "outside"})");
  }
  // A destructor's body runs before the members are destroyed, so the root stops naming the
  // temporary folder while that folder object still exists.
  ~ConfigLoadersTest() override { engine::TextAssets::SetRoot(""); }
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

  engine::iotest::TempFolder folder;
};

TEST_F(ConfigLoadersTest, TextReadsIntoTheObjectOrReportsWhyAndLeavesItEmpty) {
  struct Case {
    const char* text;
    bool ok;
    int freq;
    const char* reason;  // part of the error line's last part
  };
  const Case cases[] = {
      {R"({"freq": 7, "name": "x"})", true, 7, ""},
      {R"({"freq": 7)", false, 0, "config"},       // broken JSON: the parser names the text
      {"[1, 2]", false, 0, "not an object"},      // JSON the object's reader refuses
      {"", false, 0, "config"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log.Clear();
    // Reports pile up over the cases, so each case compares against the count it started with.
    const size_t reportsBefore = CrashReports::Exceptions().size();
    // Filled with non-default values so that a failure which merely leaves the object alone is
    // caught: after bad text freq has to be 0, not 3, and name empty, not "stale".
    AdsConfig config{3, "stale"};
    EXPECT_EQ(RemoteConfigController::TryDeserializeConfigJson(c.text, config), c.ok);
    EXPECT_EQ(config.freq, c.freq);
    if (c.ok) {
      EXPECT_EQ(config.name, "x");
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
      EXPECT_EQ(CrashReports::Exceptions().size(), reportsBefore);
      continue;
    }
    EXPECT_EQ(config.name, "");
    const std::string head = std::string("Unable to deserialize config with type 'AdsConfig':\n") + c.text + "\n\n";
    ASSERT_EQ(log.Count(engine::LogLevel::Error, head), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.reason), 1);
    ASSERT_EQ(CrashReports::Exceptions().size(), reportsBefore + 1);
  }
}

TEST_F(ConfigLoadersTest, ResourcesConfigReadsOnlyTheNamedFileAtTheAssetsRoot) {
  struct Case {
    const char* path;
    int freq;  // 0: nothing read
  };
  const Case cases[] = {
      {"ads.json", 4},
      {"ui/config/ads.txt", 4},       // the folders and the extension do not count
      {"..\\ads", 4},
      {"../secret.json", 0},          // never the file beside the assets folder
      {"../../../etc/passwd", 0},
      {"missing.json", 0},
      {"", 0},
      {"config/", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log.Clear();
    std::string text = "stale";
    // Only the last part of the path, without its extension, picks the file: "..\\ads" becomes ads
    // and finds ads.json, giving 4, while "../secret.json" becomes secret, which does not exist at
    // the root, giving 0.
    AdsConfig config = RemoteConfigController::GetResourcesConfig<AdsConfig>(c.path, text);
    EXPECT_EQ(config.freq, c.freq);
    if (c.freq != 0) {
      EXPECT_EQ(text, R"({"freq": 4, "name": "front"})");
      EXPECT_EQ(config.name, "front");
    } else {
      EXPECT_EQ(text, "");
      EXPECT_EQ(log.Count(engine::LogLevel::Error, "; using an empty configuration."), 1);
    }
  }
  std::string text;
  EXPECT_EQ(RemoteConfigController::GetLocalConfig<AdsConfig>("ads", text).name, "front");
}

TEST_F(ConfigLoadersTest, RemotesConfigReadsTheKeysValue) {
  Script().remoteValues = {{"ads_config", R"({"freq": 6, "name": "remote"})"}, {"bad_config", "{"}};
  RemoteConfigController& controller = RemoteConfigController::Instance();
  controller.InitializeRemoteConfigAsync();
  FramesUntil([&] { return controller.Initialized(); });
  // Stops here if the chain never finished, which would otherwise show up below as wrong values.
  ASSERT_TRUE(controller.Initialized());
  AdsConfig read = controller.GetRemotesConfig<AdsConfig>("ads_config", "ads.json");
  EXPECT_EQ(read.freq, 6);
  EXPECT_EQ(read.name, "remote");
  log.Clear();
  EXPECT_EQ(controller.GetRemotesConfig<AdsConfig>("bad_config", "ads.json").freq, 0) << "the local file is not used";
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unable to deserialize config with type 'AdsConfig':\n{\n\n"), 1);
}

}  // namespace
}  // namespace config_test
