// The string table: loaded from the assets, an entry it lacks reading "", a table that cannot be
// loaded, and a reload on every locale change, each load raising its event when it ends.
#include "services/LocalizedManager.h"

#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

namespace services_test {
namespace {

using sdk::localization::LocalizationSettings;
using Utility::LocalizedManager;

class LocalizedManagerTest : public ServicesTest {
 protected:
  LocalizedManagerTest() {
    strings = Add<LocalizedManager>("LocalizedManager");
    loads = strings->OnLoadStrings.Subscribe([this] { ++ended; });
  }
  LocalizedManager* strings = nullptr;
  int ended = 0;
  engine::Subscription loads;
};

TEST_F(LocalizedManagerTest, TheShippedTableLoadsAndAMissingEntryReadsEmpty) {
  EXPECT_EQ(LocalizedManager::stringTableGeneralName, "Localization");
  EXPECT_EQ(strings->GetLocalizedString("splash_loading"), "") << "nothing loaded yet";
  strings->Init();
  Frames(1);
  EXPECT_EQ(ended, 0);
  Frames(1);  // the table comes on the next frame, the routine sees it a frame later
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(strings->GetLocalizedString("splash_loading"), "Loading\u2026");
  EXPECT_EQ(strings->GetLocalizedString("no_such_entry"), "");
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Wrong entry name no_such_entry from table Localization"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LocalizedManagerTest, ATableThatCannotBeLoadedIsAnErrorAndTheEventStillComes) {
  struct Case {
    const char* content;  // nullptr: no file
    const char* error;
  };
  const Case cases[] = {
      {nullptr, "Cannot read asset "},
      {"[\"a\"]", "/strings/Localization.json: not a JSON object of entry names and texts"},
      {R"({"a": "x", "b": 2})", "/strings/Localization.json: the entry \"b\" is not a text"},
  };
  for (const Case& c : cases) {
    engine::iotest::TempFolder assets;
    if (c.content) engine::iotest::WriteFile(assets / "strings/Localization.json", c.content);
    engine::TextAssets::SetRoot(assets.Path());
    log.Clear();
    ended = 0;
    strings->Init();
    Frames(2);
    EXPECT_EQ(ended, 1) << c.error;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not load String Table\n"), 1) << c.error;
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
    EXPECT_EQ(strings->GetLocalizedString("a"), "");
  }
}

TEST_F(LocalizedManagerTest, ALocaleChangeLoadsAgainAlsoWhileALoadRuns) {
  engine::iotest::TempFolder assets;
  engine::iotest::WriteFile(assets / "strings/Localization.json", R"({"spin": "Spin"})");
  engine::iotest::WriteFile(assets / "strings/fr/Localization.json", R"({"spin": "Tourner"})");
  engine::TextAssets::SetRoot(assets.Path());
  LocalizationSettings::LoadDelayForTests() = 0.5;
  strings->Init();
  Frames(10);
  LocalizationSettings::SetSelectedLocale("fr");
  Frames(22);  // the first load ends at 0.5 s and is seen a frame later
  EXPECT_EQ(ended, 1);
  Frames(10);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(strings->GetLocalizedString("spin"), "Tourner");

  // A locale without its own table reads the base one; a disabled manager no longer follows.
  LocalizationSettings::LoadDelayForTests() = 0;
  LocalizationSettings::SetSelectedLocale("de");
  Frames(2);
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(strings->GetLocalizedString("spin"), "Spin");
  strings->SetEnabled(false);
  LocalizationSettings::SetSelectedLocale("en");
  Frames(2);
  EXPECT_EQ(ended, 3);
}

}  // namespace
}  // namespace services_test
