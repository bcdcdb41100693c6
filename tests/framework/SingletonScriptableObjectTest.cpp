// One data asset per type: read from the assets folder once, or made in memory when there is no
// readable file, which is never written.
#include "framework/Utilities/SingletonScriptableObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"

namespace {

// Each test uses its own type, since an instance lives as long as the process.
template <class Self>
struct Settings : Tamsk::SingletonScriptableObject<Self> {
  // Differs from every number the tests write, so a 25 can only come from the defaults.
  int coins = 25;
  // The base calls this with the parsed file. A failure makes it log an error and fall back to a
  // default-made instance; a missing member and a text such as "many" are both refused.
  static engine::Result<Self> FromDocument(const engine::JsonNode& document) {
    if (!document["coins"].IsInteger()) return engine::Failure("no whole number of coins");
    Self read;
    read.coins = document["coins"].AsInt();
    return read;
  }
};
// The type's name picks the file, so this one reads ShippedSettings.json.
struct ShippedSettings : Settings<ShippedSettings> {};
struct AbsentSettings : Settings<AbsentSettings> {};
struct BrokenSettings : Settings<BrokenSettings> {};
struct RefusedSettings : Settings<RefusedSettings> {};

class SingletonScriptableObjectTest : public ::testing::Test {
 protected:
  // The root must point at the temporary folder before a test first calls Instance(), because that
  // call decides for good where the values come from.
  SingletonScriptableObjectTest() { engine::TextAssets::SetRoot(assets.Path()); }
  ~SingletonScriptableObjectTest() override { engine::TextAssets::SetRoot(""); }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // Instance() reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(assets / name) << text; }

  engine::iotest::TempFolder assets;
  engine::LogCapture log;
};

TEST_F(SingletonScriptableObjectTest, TheAssetIsReadOnceAndTheInstanceKept) {
  Write("ShippedSettings.json", R"({"coins": 40})");
  ShippedSettings& first = ShippedSettings::Instance();
  EXPECT_EQ(first.coins, 40);
  // Changed in memory to 41 while the file moves on to 50: reading 41 afterwards rules out both a
  // second read and a fresh copy.
  first.coins = 41;
  Write("ShippedSettings.json", R"({"coins": 50})");
  EXPECT_EQ(&ShippedSettings::Instance(), &first);
  EXPECT_EQ(ShippedSettings::Instance().coins, 41);
  EXPECT_FALSE(log.Contains("Creating Resources/"));
}

TEST_F(SingletonScriptableObjectTest, WithoutAReadableAssetTheDefaultsAreMadeInMemory) {
  Write("BrokenSettings.json", R"({"coins": )");
  Write("RefusedSettings.json", R"({"coins": "many"})");
  struct Case {
    const char* name;
    // A plain function pointer lets one table cover three unrelated types, and delays the first
    // Instance() call until the log has been cleared for that row.
    int (*coins)();
    int errors;
  };
  const Case cases[] = {
      {"AbsentSettings", [] { return AbsentSettings::Instance().coins; }, 0},
      {"BrokenSettings", [] { return BrokenSettings::Instance().coins; }, 1},
      {"RefusedSettings", [] { return RefusedSettings::Instance().coins; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_EQ(c.coins(), 25);
    EXPECT_TRUE(log.Contains(std::string("Creating Resources/") + c.name + ".asset"));
    // A missing file is no error. Cut-off JSON and a refused value log one each, naming the file's
    // path.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, assets / (std::string(c.name) + ".json")), c.errors);
  }
  EXPECT_EQ(assets.Entries(), (std::vector<std::string>{"BrokenSettings.json", "RefusedSettings.json"}))
      << "nothing is written, and the damaged files stay as they were";
}

}  // namespace
