// Preferences: values surviving a restart, kinds, folder changes and the damaged-file rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FolderWrites.h"
#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using iotest::FolderWrites;
using iotest::ReadFile;
using iotest::TempFolder;
using iotest::WriteFile;
using ::testing::ElementsAre;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder::SetPath(dir_.Path());
    Preferences::Reload();
  }
  void TearDown() override {
    DataFolder::SetPath("");
    Preferences::Reload();
  }
  // A new run: memory forgotten, the file read again.
  static void Restart() { Preferences::Reload(); }

  TempFolder dir_;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  LogCapture log;
  EXPECT_EQ(Preferences::GetInt("session_num_show_spinner", 2), 2);
  EXPECT_FALSE(Preferences::HasKey("session_count"));

  Preferences::SetInt("session_count", 3);
  Preferences::SetInt("negative", -2147483647 - 1);
  Preferences::SetString("last_rate_us_time_showed", "133497648000000000");
  Preferences::SetString("quoted", "a \"b\"\\\n\t\x01 Ä😀");
  Preferences::SetString("to_delete", "x");
  Preferences::DeleteKey("to_delete");
  Restart();

  EXPECT_EQ(Preferences::GetInt("session_count"), 3);
  EXPECT_EQ(Preferences::GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(Preferences::GetString("last_rate_us_time_showed"), "133497648000000000");
  EXPECT_EQ(Preferences::GetString("quoted"), "a \"b\"\\\n\t\x01 Ä😀");
  EXPECT_FALSE(Preferences::HasKey("to_delete"));
  EXPECT_TRUE(Preferences::HasKey("session_count"));

  Preferences::DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("session_count"));
  EXPECT_TRUE(log.Lines().empty());
}

// Files written by earlier releases (no space after the colon) still load; the file is written one
// member a line with the keys in order, so a person can read and compare it.
TEST_F(PreferencesTest, TheFileLayoutReadsBackAndEarlierFilesStillLoad) {
  const std::string path = dir_ / "prefs.json";
  WriteFile(path, "{\n\"session_count\":3,\n\"last_rate_us_time_showed\":\"133497648000000000\",\n\"a\":-1\n}\n");
  EXPECT_EQ(Preferences::GetInt("session_count"), 3);
  EXPECT_EQ(Preferences::GetString("last_rate_us_time_showed"), "133497648000000000");

  Preferences::SetString("tab", "a\tb\x01\"\xC3\x84");
  EXPECT_EQ(ReadFile(path),
            "{\n\"a\": -1,\n\"last_rate_us_time_showed\": \"133497648000000000\",\n\"session_count\": 3,\n"
            "\"tab\": \"a\\tb\\u0001\\\"\xC3\x84\"\n}\n");
  Preferences::DeleteAll();
  EXPECT_EQ(ReadFile(path), "{}\n");
}

TEST_F(PreferencesTest, ReadingTheOtherKindGivesTheDefault) {
  Preferences::SetInt("number", 5);
  Preferences::SetString("text", "7");
  EXPECT_EQ(Preferences::GetString("number", "def"), "def");
  EXPECT_EQ(Preferences::GetInt("text", -1), -1);
  Preferences::SetString("number", "now text");  // a set replaces the kind too
  EXPECT_EQ(Preferences::GetInt("number", -1), -1);
  EXPECT_EQ(Preferences::GetString("number"), "now text");
}

// A file whose member is of the other kind than the game reads it as: the default is used, the
// key named once, and the file copied aside before the next change replaces it.
TEST_F(PreferencesTest, AFileValueOfTheOtherKindIsDamageKeptAsideOnce) {
  const std::string path = dir_ / "prefs.json";
  const std::string content = "{\"session_count\": \"x\", \"spinner_date\": 17, \"kept\": 4}";
  WriteFile(path, content);
  LogCapture log;
  EXPECT_EQ(Preferences::GetInt("session_count", 0), 0);
  EXPECT_EQ(Preferences::GetInt("session_count", 0), 0);
  EXPECT_EQ(Preferences::GetString("spinner_date", ""), "");
  EXPECT_EQ(Preferences::GetInt("kept"), 4);
  EXPECT_THAT(log.Lines(), testing::SizeIs(2));
  EXPECT_EQ(log.Count(LogLevel::Error, path + ": \"session_count\" is \"x\", not a whole number; read as 0; kept a copy as " +
                                           path + ".bad"),
            1);
  EXPECT_EQ(log.Count(LogLevel::Error, "\"spinner_date\" is 17, not a text; read as \"\""), 1);

  Preferences::SetInt("session_count", 1);
  EXPECT_EQ(ReadFile(path + ".bad"), content);
  EXPECT_EQ(ReadFile(path), "{\n\"kept\": 4,\n\"session_count\": 1,\n\"spinner_date\": 17\n}\n");
  EXPECT_EQ(Preferences::GetInt("session_count"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(PreferencesTest, IllFormedUtf8IsStoredSoTheFileStillParses) {
  LogCapture log;
  Preferences::SetString("name\xFF", "a\xC3");
  Restart();
  EXPECT_EQ(Preferences::GetString("name\xFF"), "a\xEF\xBF\xBD");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesTest, AChangedDataFolderIsLoadedAfresh) {
  TempFolder other;
  Preferences::SetInt("coins", 1);
  DataFolder::SetPath(other.Path());
  EXPECT_FALSE(Preferences::HasKey("coins"));
  Preferences::SetInt("coins", 2);
  DataFolder::SetPath(dir_.Path());
  EXPECT_EQ(Preferences::GetInt("coins"), 1);
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndNeverOverwritten) {
  const std::string path = dir_ / "prefs.json";
  const std::vector<std::string> damaged = {
      "",                       // empty
      "{\"session_count\": 3",  // truncated
      "[1, 2]",                 // not an object
      "{\"a\": 1.5}",           // not an int
      "{\"a\": 1.0}",           // written as a fraction: not one this store wrote
      "{\"a\": true}",          // not an int or text
      "{\"a\": 4294967296}",    // outside 32 bits
      "{\"a\": \"\xFF\"}",      // ill-formed UTF-8
  };
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    TempFolder folder;
    DataFolder::SetPath(folder.Path());
    const std::string file = folder / "prefs.json";
    WriteFile(file, content);
    Restart();

    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("session_count", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("a"));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, file), 1);
    EXPECT_EQ(ReadFile(file + ".bad"), content);

    Preferences::SetInt("session_count", 1);
    EXPECT_EQ(ReadFile(file + ".bad"), content);
    EXPECT_THAT(folder.Entries(), ElementsAre("prefs.json", "prefs.json.bad"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("session_count"), 1);
  }

  // A second damaged file does not replace the first kept copy.
  LogCapture log;
  WriteFile(path, "first damage");
  DataFolder::SetPath(dir_.Path());
  Restart();
  Preferences::HasKey("x");
  WriteFile(path, "second damage");
  Restart();
  Preferences::HasKey("x");
  EXPECT_EQ(ReadFile(path + ".bad"), "first damage");
  EXPECT_EQ(ReadFile(path + ".bad1"), "second damage");
  EXPECT_EQ(log.Count(LogLevel::Error, path + ".bad1"), 1);
}

// A frame's changes are one write at its end, and a change between frames joins the next one's;
// nothing is lost on a quit, however soon after a change it comes.
TEST_F(PreferencesTest, TheChangesOfAFrameAreWrittenOnceAtItsEnd) {
  const std::string path = dir_ / "prefs.json";
  FolderWrites writes(dir_.Path());
  ASSERT_TRUE(writes.Watching());
  Engine engine(std::make_unique<SimulatedClock>(60));
  Engine::RegisterScene("PreferencesFrames", [](Scene&) {});
  engine.LoadSceneNow("PreferencesFrames");
  auto* changer = GameObject::Create("changer")->AddComponent<testing_support::Recorder>();
  bool writtenInFrame = true;
  changer->onUpdate = [&](testing_support::Recorder&) {
    Preferences::SetInt("session_count", 1);
    Preferences::SetString("spinner_date", "1799020800");
    Preferences::SetInt("spinner_count", 2);
    Preferences::DeleteKey("spinner_skip_time");
    writtenInFrame = Files::Exists(path);
  };
  engine.Step();
  EXPECT_FALSE(writtenInFrame);
  EXPECT_EQ(writes.Take("prefs.json"), 1);
  changer->onUpdate = nullptr;
  engine.Step();
  EXPECT_EQ(writes.Take("prefs.json"), 0);

  // Before the frame loop runs (the start-up), a change waits for the first frame.
  Preferences::SetInt("sessions_count", 1);
  EXPECT_EQ(writes.Take("prefs.json"), 0);
  // Whatever reads the file again first gets what is pending.
  changer->onUpdate = [&](testing_support::Recorder&) {
    Preferences::SetInt("spinner_count", 3);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("spinner_count"), 3);
    Preferences::SetString("spinner_date", "1799107200");
    engine.Quit();
  };
  engine.Run();
  EXPECT_EQ(writes.Take("prefs.json"), 2);  // the reload's, then the frame's end
  changer->onUpdate = nullptr;
  // A change in the last moments, with no frame to come: the shutdown writes it.
  Preferences::SetInt("session_count", 2);
  engine.Shutdown();
  EXPECT_EQ(writes.Take("prefs.json"), 1);

  Restart();
  EXPECT_EQ(Preferences::GetInt("session_count"), 2);
  EXPECT_EQ(Preferences::GetInt("sessions_count"), 1);
  EXPECT_EQ(Preferences::GetInt("spinner_count"), 3);
  EXPECT_EQ(Preferences::GetString("spinner_date"), "1799107200");
}

// Held writes wait for the hold's end and then go out once, at that frame's end; a hold that
// ends in the shutdown writes at once, so nothing changed under it is lost.
TEST_F(PreferencesTest, HeldChangesAreWrittenOnceTheHoldEnds) {
  FolderWrites writes(dir_.Path());
  ASSERT_TRUE(writes.Watching());
  Engine engine(std::make_unique<SimulatedClock>(60));
  Engine::RegisterScene("PreferencesHold", [](Scene&) {});
  engine.LoadSceneNow("PreferencesHold");
  auto* changer = GameObject::Create("changer")->AddComponent<testing_support::Recorder>();
  Registration hold = Preferences::HoldWrites();
  int frame = 0;
  changer->onUpdate = [&](testing_support::Recorder&) {
    Preferences::SetInt("frame", ++frame);
    if (frame == 3) hold.Reset();
  };
  engine.Step();
  engine.Step();
  EXPECT_EQ(writes.Take("prefs.json"), 0);
  EXPECT_EQ(Preferences::GetInt("frame"), 2);
  engine.Step();  // the hold ends in this frame
  EXPECT_EQ(writes.Take("prefs.json"), 1);
  engine.Step();  // held no more: a frame's change, a frame's write
  EXPECT_EQ(writes.Take("prefs.json"), 1);

  changer->onUpdate = nullptr;
  hold = Preferences::HoldWrites();
  Preferences::SetInt("frame", 10);
  engine.Step();
  EXPECT_EQ(writes.Take("prefs.json"), 0);
  engine.Shutdown();
  hold.Reset();
  EXPECT_EQ(writes.Take("prefs.json"), 1);
  Restart();
  EXPECT_EQ(Preferences::GetInt("frame"), 10);
}

}  // namespace
}  // namespace engine
