// The save manager: what reaches the file and when, what a load returns, and the rules that keep
// a save from being lost (damaged file kept aside, failed write, saveables that are gone).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/FolderWrites.h"
#include "engine/io/TempFolder.h"
#include "framework/Save/SaveManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::iotest::FolderWrites;
using engine::iotest::ReadFile;
using engine::iotest::TempFolder;
using engine::iotest::WriteFile;
using Tamsk::SaveList;
using Tamsk::SaveManager;
using Tamsk::SaveRecord;

// A saveable component that registers and loads when it wakes, as the game's saveables do.
class TestSaveable : public engine::Component, public Tamsk::ISaveable {
  ENGINE_COMPONENT(TestSaveable)
 public:
  // The id and record are constructor arguments because the component wakes within AddComponent,
  // and Awake already needs the id to register and load.
  TestSaveable(std::string id, SaveRecord record, bool registerOnWake = true)
      : id(std::move(id)), record(std::move(record)), registerOnWake(registerOnWake) {}

  std::string SaveId() const override { return id; }
  SaveRecord Save() override {
    // Thrown before any record is returned, so the manager has nothing new from this saveable.
    if (throwOnSave) throw std::runtime_error("disk of the mind is full");
    return record;
  }

  std::string id;
  SaveRecord record;
  // When false, the component neither registers nor loads on waking, and the test chooses when
  // each happens.
  bool registerOnWake;
  bool throwOnSave = false;
  // Stays empty when the component woke without a manager or the file held no member for its id.
  std::optional<engine::JsonNode> loaded;

 protected:
  void Awake() override {
    // Without a manager there is nothing to register with, so the component may also wake alone.
    if (!registerOnWake || !SaveManager::Exists()) return;
    SaveManager::Instance()->Register(this);
    loaded = SaveManager::Instance()->LoadSave(this);
  }
};

class SaveManagerTest : public testing_support::EngineTest {
 protected:
  // The data folder is redirected before a test can add a manager, so save.json is read and
  // written in the test's own temporary folder.
  SaveManagerTest() { engine::DataFolder::SetPath(dir.Path()); }
  ~SaveManagerTest() override { engine::DataFolder::SetPath(""); }

  SaveManager* AddManager() { return GameObject::Create("SaveManager")->AddComponent<SaveManager>(); }
  // The component registers itself on waking, so the manager has to be added first.
  TestSaveable* AddSaveable(const std::string& id, SaveRecord record) {
    return GameObject::Create(id)->AddComponent<TestSaveable>(id, std::move(record));
  }
  std::string SavePath() const { return dir / "save.json"; }
  std::string SaveText() const { return ReadFile(SavePath()); }

  TempFolder dir;
};

TEST_F(SaveManagerTest, QuitWritesEveryMemberInRegistrationOrderCompactly) {
  // Capturing starts before the manager is added, so that its message with the save path is
  // caught.
  LogCapture log;
  AddManager();
  AddSaveable("save", {{"coins", int32_t{-5}}, {"on", true}, {"name", "a \"b\""}, {"levels", SaveList{1, 2}}});
  AddSaveable("sound_manager", {{"sound", true}, {"music", false}});
  Frames(1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Save file path: " + SavePath()), 1);
  // Registering and running a frame write nothing; the file first appears with the shutdown below.
  EXPECT_FALSE(engine::Files::Exists(SavePath()));

  engine.Shutdown();
  EXPECT_EQ(SaveText(),
            R"({"save":{"coins":-5,"on":true,"name":"a \"b\"","levels":[1,2]},)"
            R"("sound_manager":{"sound":true,"music":false}})");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SaveManagerTest, NothingRegisteredWritesNothingAndResumeWritesNothing) {
  SaveManager* manager = AddManager();
  // A pause does write, but with nothing registered there is nothing to put in the file.
  engine.SendApplicationPause(true);
  EXPECT_FALSE(engine::Files::Exists(SavePath()));
  manager->Register(AddSaveable("save", {{"coins", int32_t{1}}}));
  engine.SendApplicationPause(false);
  EXPECT_FALSE(engine::Files::Exists(SavePath()));
}

TEST_F(SaveManagerTest, LoadReturnsTheStoredMemberOrNone) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool hasSave, hasSound;
  };
  const Case cases[] = {
      {"no file", std::nullopt, false, false},
      {"JSON null counts as no file", "null", false, false},
      {"member missing", R"({"save":{"coins":3}})", true, false},
      {"both", R"({"save":{"coins":3},"sound_manager":{"sound":false}})", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // Deleting also succeeds when the file does not exist, as in the first case.
    EXPECT_TRUE(engine::Files::Delete(SavePath()).Ok());
    if (c.file) WriteFile(SavePath(), *c.file);
    // A manager keeps the document it has parsed, so each case needs a fresh one to read its own
    // file. The loads go through this pointer and not through Instance(), as the managers of
    // earlier cases still exist.
    auto* manager = GameObject::Create("fresh")->AddComponent<SaveManager>();
    std::optional<engine::JsonNode> save = manager->LoadSave("save");
    std::optional<engine::JsonNode> sound = manager->LoadSave("sound_manager");
    EXPECT_EQ(save.has_value(), c.hasSave);
    EXPECT_EQ(sound.has_value(), c.hasSound);
    if (save) {
      EXPECT_EQ((*save)["coins"].AsInt(), 3);
    }
    if (sound) {
      EXPECT_TRUE((*sound)["sound"].IsBool());
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(dir.Entries().size(), c.file ? 1u : 0u);  // nothing moved aside
  }
}

TEST_F(SaveManagerTest, TheDocumentIsParsedOnceAndKeptForTheRun) {
  WriteFile(SavePath(), R"({"save":{"coins":3}})");
  SaveManager* manager = AddManager();
  TestSaveable* game = AddSaveable("save", {{"coins", int32_t{9}}});
  ASSERT_TRUE(game->loaded.has_value());
  // With the file gone, the 3 below can only come from the document in memory.
  EXPECT_TRUE(engine::Files::Delete(SavePath()).Ok());
  EXPECT_EQ((*manager->LoadSave("save"))["coins"].AsInt(), 3);
  engine.SendApplicationPause(true);
  EXPECT_EQ(SaveText(), R"({"save":{"coins":9}})");
  // Later writes do not change what a load returns in this run.
  EXPECT_EQ((*manager->LoadSave(game))["coins"].AsInt(), 3);
}

// This compares only the text of the file; how often it is written is counted in the next test.
TEST_F(SaveManagerTest, TwoPausesWithoutAChangeWriteTheSameText) {
  AddManager();
  AddSaveable("save", {{"coins", int32_t{4}}, {"hints", SaveRecord{{"a", true}}}});
  engine.SendApplicationPause(true);
  std::string first = SaveText();
  engine.SendApplicationPause(false);
  engine.SendApplicationPause(true);
  EXPECT_EQ(SaveText(), first);
  EXPECT_EQ(first, R"({"save":{"coins":4,"hints":{"a":true}}})");
}

// A pause, a second one and the quit after them write the file once; a change writes again.
TEST_F(SaveManagerTest, ASaveOfTheTextLastWrittenWritesNothing) {
  // Watching starts before the manager exists, so that no write is missed. If the watch could not
  // be set up, the counts would mean nothing, hence the ASSERT.
  FolderWrites writes(dir.Path());
  ASSERT_TRUE(writes.Watching());
  AddManager();
  TestSaveable* game = AddSaveable("save", {{"coins", int32_t{4}}});
  engine.SendApplicationPause(true);
  engine.SendApplicationPause(false);
  engine.SendApplicationPause(true);
  // One write for two pauses, as the record did not change between them. Take also starts the
  // count afresh: the next call reports 1 for the changed record, not 2.
  EXPECT_EQ(writes.Take("save.json"), 1);
  game->record.Set("coins", int32_t{5});
  engine.SendApplicationPause(true);
  EXPECT_EQ(writes.Take("save.json"), 1);
  engine.Shutdown();
  EXPECT_EQ(writes.Take("save.json"), 0);
  EXPECT_EQ(SaveText(), R"({"save":{"coins":5}})");
}

// What is paid just before a pause's or a quit's write is in that write, whichever component hears
// the pause first; a payment that throws is logged and costs nothing else.
TEST_F(SaveManagerTest, WhatIsPaidJustBeforeAPauseOrAQuitIsInItsWrite) {
  LogCapture log;
  AddManager();
  TestSaveable* game = AddSaveable("save", {{"coins", int32_t{1}}});
  int32_t coins = 1;
  // Each call pays one coin into the record, so the saved number also tells how often the event
  // was raised: 2 after the pause and 3 after the quit. Had the resume raised it too, the quit
  // would have written 4.
  engine::Subscription payer = SaveManager::OnBeforePauseSave.Subscribe([&] { game->record.Set("coins", ++coins); });
  // This one throws on the same pause, and the coin paid by the other subscriber must still be
  // saved.
  engine::Subscription failing =
      SaveManager::OnBeforePauseSave.Subscribe([] { throw std::runtime_error("the prize is not there"); });
  engine.SendApplicationPause(true);
  EXPECT_EQ(SaveText(), R"({"save":{"coins":2}})");
  EXPECT_EQ(log.Count(LogLevel::Exception, "the prize is not there"), 1);
  engine.SendApplicationPause(false);
  EXPECT_EQ(SaveText(), R"({"save":{"coins":2}})");
  engine.Shutdown();
  EXPECT_EQ(SaveText(), R"({"save":{"coins":3}})");
}

TEST_F(SaveManagerTest, DamagedFileIsKeptAsideBeforeTheFirstWrite) {
  struct Case {
    const char* name;
    const char* content;
    bool loadFirst;  // a saveable asks for its record before the first write
  };
  // Writing back a member of a saveable that is gone walks the member, so depth is damage too.
  static const std::string tooDeep = R"({"save":{},"sound_manager":)" + std::string(100000, '[') +
                                     std::string(100000, ']') + "}";
  // The cases hold bare pointers, so the string behind tooDeep has to outlive them.
  const Case cases[] = {
      {"empty", "", true},
      {"nested deeper than any save", tooDeep.c_str(), true},
      {"truncated", R"({"save":{"coins":3)", true},
      {"array", "[1,2]", true},
      {"string", R"("save")", false},
      {"malformed, first seen by the write", "{save:1}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    engine::DataFolder::SetPath(folder.Path());
    WriteFile(folder / "save.json", c.content);
    LogCapture log;
    auto* manager = GameObject::Create("fresh")->AddComponent<SaveManager>();
    // Passing false keeps the component from loading on waking. Otherwise the file would be read
    // at once, and the cases in which the write is the first to see the damage could not be set
    // up.
    auto* game = GameObject::Create("game")->AddComponent<TestSaveable>("save", SaveRecord{{"coins", int32_t{1}}}, false);
    manager->Register(game);
    if (c.loadFirst) {
      EXPECT_FALSE(manager->LoadSave(game).has_value());
    }
    engine.SendApplicationPause(true);

    // The two counts together say that the single error logged is the one naming the file, even
    // where both the load and the write come across the damage.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, folder / "save.json"), 1);
    // The damaged content is kept byte for byte under the new name, and save.json then starts over
    // with the live record only.
    EXPECT_EQ(ReadFile(folder / "save.json.bad"), c.content);
    EXPECT_EQ(ReadFile(folder / "save.json"), R"({"save":{"coins":1}})");
    // Each case brings its own folder, manager and saveable, so these are destroyed and a frame is
    // run before the next case starts.
    engine::Destroy(manager->gameObject());
    engine::Destroy(game->gameObject());
    Frames(1);
  }
}

TEST_F(SaveManagerTest, DamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
  WriteFile(SavePath(), "{broken");
  // Every name a kept-aside copy could take is already used.
  WriteFile(dir / "save.json.bad", "older");
  // Together with save.json.bad itself, this takes the names up to save.json.bad999.
  for (int i = 1; i < 1000; ++i) WriteFile(dir / ("save.json.bad" + std::to_string(i)), "older");
  LogCapture log;
  AddManager();
  AddSaveable("save", {{"coins", int32_t{1}}});
  // The pause and the quit both try to write. Each must leave the damaged file alone, and the
  // error is logged only once for the two.
  engine.SendApplicationPause(true);
  engine.Shutdown();
  EXPECT_EQ(SaveText(), "{broken");
  EXPECT_EQ(log.Count(LogLevel::Error, "could not be moved aside"), 1);
}

TEST_F(SaveManagerTest, FailedWriteIsLoggedAndKeepsTheOldFile) {
  AddManager();
  TestSaveable* game = AddSaveable("save", {{"coins", int32_t{1}}});
  engine.SendApplicationPause(true);
  const std::string old = SaveText();
  ASSERT_EQ(old, R"({"save":{"coins":1}})");

  game->record.Set("coins", int32_t{2});
  // The padding takes the new text well past the 64-byte limit set below, so the write cannot
  // complete.
  game->record.Set("padding", std::string(256, 'x'));
  LogCapture log;
  {
    // A file-size limit makes the write fail part-way, as a full disk would.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    tiny.rlim_cur = 64;
    // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the manager can handle.
    auto previous = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(true);  // failing again says nothing new
    // The limit holds for the whole process, so it is lifted before anything else has to write a
    // file.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "Could not write the save file " + SavePath()), 1);
  EXPECT_TRUE(Tamsk::SaveManager::LastWriteFailed());
  EXPECT_EQ(SaveText(), old);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"save.json"});  // no temporary file left

  // The record is the same as in the two failed attempts. A failed text must therefore not count
  // as the last one written, or this pause would be skipped as unchanged.
  engine.SendApplicationPause(true);  // the next pause simply writes again
  EXPECT_NE(SaveText().find(R"("coins":2)"), std::string::npos);
  EXPECT_FALSE(Tamsk::SaveManager::LastWriteFailed());
}

TEST_F(SaveManagerTest, ASaveableThatIsGoneKeepsTheMemberItLastWrote) {
  LogCapture log;
  AddManager();
  TestSaveable* game = AddSaveable("save", {{"coins", int32_t{10}}});
  TestSaveable* sound = AddSaveable("sound_manager", {{"sound", true}});
  engine.SendApplicationPause(true);

  // One that throws keeps its last record too.
  game->record.Set("coins", int32_t{11});
  sound->throwOnSave = true;
  // A saveable that throws does not stop the others: coins goes to 11 while sound_manager keeps
  // the member from the first pause.
  engine.SendApplicationPause(true);
  EXPECT_EQ(SaveText(), R"({"save":{"coins":11},"sound_manager":{"sound":true}})");
  EXPECT_EQ(log.Count(LogLevel::Error, "Saving \"sound_manager\" failed"), 1);

  sound->throwOnSave = false;
  sound->record.Set("sound", false);
  game->record.Set("coins", int32_t{12});
  engine.SendApplicationPause(true);
  // The saveable goes after its 12 was written, so the quit repeats that member in its old place
  // and adds the new record of the one still alive.
  engine::Destroy(game->gameObject());
  Frames(1);
  sound->record.Set("music", true);
  engine.Shutdown();
  EXPECT_EQ(SaveText(), R"({"save":{"coins":12},"sound_manager":{"sound":false,"music":true}})");
}

TEST_F(SaveManagerTest, ASaveableGoneBeforeAnyWriteKeepsItsMemberFromTheFile) {
  WriteFile(SavePath(), R"({ "save": {"coins": 7, "words": ["a\"b", true, -3, {}], "n": null},
                             "sound_manager": {"sound": true} })");
  AddManager();
  // The record says 0 coins, but the component is destroyed before any write asks for it, so the 7
  // from the file must survive. The live sound_manager does replace its member.
  TestSaveable* game = AddSaveable("save", {{"coins", int32_t{0}}});
  AddSaveable("sound_manager", {{"sound", false}});
  engine::Destroy(game->gameObject());
  Frames(1);
  engine.Shutdown();
  EXPECT_EQ(SaveText(),
            R"({"save":{"coins":7,"words":["a\"b",true,-3,{}],"n":null},"sound_manager":{"sound":false}})");
}

// A member kept from the file is written as the writer writes every value: numbers in their
// shortest text, whole numbers past the int range as they stand, text as UTF-8 with only the
// escapes JSON needs.
TEST_F(SaveManagerTest, AMemberKeptFromTheFileIsWrittenInTheWritersOwnForm) {
  WriteFile(SavePath(), R"({"save": {
      "real": [2.5, 1.0, -0.0, 1E2, 1e-7, 0.1, 1e+300, 4.9e-324],
      "whole": [5000000000, -9223372036854775808, 18446744073709551615, 18446744073709551616, -0],
      "text": ["\u00e9\u2028\ud83d\ude00", "\/ \n\t\u0001\u007f", "\"\\\b\f\r"]}})");
  AddManager();
  // The saveable only claims the id and is destroyed before a write, so the whole member has to
  // come from the file.
  TestSaveable* game = AddSaveable("save", {});
  engine::Destroy(game->gameObject());
  Frames(1);
  engine.Shutdown();
  EXPECT_EQ(SaveText(),
            "{\"save\":{"
            "\"real\":[2.5,1,-0,100,1e-07,0.1,1e+300,5e-324],"
            "\"whole\":[5000000000,-9223372036854775808,18446744073709551615,18446744073709551616,0],"
            "\"text\":[\"\u00e9\u2028\U0001F600\",\"/ \\n\\t\\u0001\x7f\",\"\\\"\\\\\\b\\f\\r\"]}}");
}

}  // namespace
