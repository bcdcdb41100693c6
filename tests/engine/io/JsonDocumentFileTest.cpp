// The JSON document file: what a read gives, how damage is kept aside and never overwritten, and
// when writes are held back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FolderWrites.h"
#include "TempFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonDocumentFile.h"

namespace engine {
namespace {

using iotest::FolderWrites;
using iotest::ReadFile;
using iotest::TempFolder;
using iotest::WriteFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A check for Read: an empty text accepts the document, and anything else is the reason that ends
// up in the error message.
std::string ObjectOnly(const JsonNode& d) { return d.IsObject() ? "" : "not a JSON object"; }

TEST(JsonDocumentFileTest, ReadGivesTheDocumentOrANullNodeForNoFile) {
  TempFolder dir;
  JsonDocumentFile file(dir / "save.json");
  Result<JsonNode> none = file.Read(ObjectOnly);
  // ObjectOnly refuses a null document, so success here shows that the check is not applied when
  // there is no file. Callers tell a missing file by the null node, not by an error.
  ASSERT_TRUE(none.Ok());
  EXPECT_TRUE(none->IsNull());
  // Reading must not create the file.
  EXPECT_TRUE(dir.Entries().empty());

  WriteFile(dir / "save.json", R"({"b":1,"a":{"c":"x"}})");
  Result<JsonNode> read = file.Read(ObjectOnly);
  ASSERT_TRUE(read.Ok()) << read.Error();
  EXPECT_THAT(read->Keys(), ElementsAre("b", "a"));  // file order
  EXPECT_EQ((*read)["a"]["c"].AsString(), "x");

  // JSON null is a document the check decides about.
  WriteFile(dir / "save.json", "null");
  // With no check given, any document that parses is accepted, null included.
  EXPECT_TRUE(file.Read().Ok());
  EXPECT_TRUE(file.Read().Value().IsNull());
}

TEST(JsonDocumentFileTest, ADamagedFileIsMovedAsideAndTheFailureNamesBoth) {
  struct Case {
    const char* name;
    std::string content;
    const char* reason;
  };
  // Columns count from 1 and point just past the text when it ends too early: the truncated row
  // has 11 characters, hence column 12. The last row has matching brackets, so its depth of 600 is
  // the only thing wrong with it.
  const Case cases[] = {
      {"empty", "", "invalid JSON at line 1, column 1"},
      {"truncated", "{\"coins\": 3", "invalid JSON at line 1, column 12"},
      {"refused by the check", "[1, 2]", "not a JSON object"},
      {"JSON null refused by the check", "null", "not a JSON object"},
      {"deeper than any document of ours", std::string(600, '[') + std::string(600, ']'), "nested deeper than 512"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own, so the name .bad is free every time.
    TempFolder dir;
    const std::string path = dir / "prefs.json";
    WriteFile(path, c.content);
    JsonDocumentFile file(path);
    Result<JsonNode> read = file.Read(ObjectOnly);
    ASSERT_FALSE(read.Ok());
    EXPECT_THAT(read.Error(), HasSubstr(path + ": "));
    EXPECT_THAT(read.Error(), HasSubstr(c.reason));
    EXPECT_THAT(read.Error(), HasSubstr("; kept it aside as " + path + ".bad"));
    // The damaged content must survive byte for byte, since it is moved and not written out again.
    EXPECT_EQ(ReadFile(path + ".bad"), c.content);
    EXPECT_THAT(dir.Entries(), ElementsAre("prefs.json.bad"));

    // Writing afterwards makes a new file and leaves the kept one alone.
    EXPECT_TRUE(file.Write("{}").Ok());
    EXPECT_EQ(ReadFile(path), "{}");
    EXPECT_EQ(ReadFile(path + ".bad"), c.content);
  }
}

// A folder fails at the reading step, before any parsing, but goes the same way as a damaged file:
// moving it aside clears the name for the next write.
TEST(JsonDocumentFileTest, AFolderInTheFilesPlaceCannotBeReadAndIsMovedAside) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "save.json");
  JsonDocumentFile file(dir / "save.json");
  Result<JsonNode> read = file.Read();
  ASSERT_FALSE(read.Ok());
  EXPECT_THAT(read.Error(), HasSubstr(": cannot be read (is a folder, not a file); kept it aside as "));
  EXPECT_THAT(dir.Entries(), ElementsAre("save.json.bad"));
}

TEST(JsonDocumentFileTest, AnEarlierKeptFileIsNeverReplaced) {
  TempFolder dir;
  const std::string path = dir / "save.json";
  WriteFile(path + ".bad", "first damage");
  WriteFile(path, "second damage");
  // The file object lives only for this statement; the result carries its own error text.
  Result<JsonNode> read = JsonDocumentFile(path).Read();
  EXPECT_THAT(read.Error(), HasSubstr("kept it aside as " + path + ".bad1"));
  EXPECT_EQ(ReadFile(path + ".bad"), "first damage");
  EXPECT_EQ(ReadFile(path + ".bad1"), "second damage");
}

TEST(JsonDocumentFileTest, AFileThatCannotBeMovedAsideHoldsBackEveryWrite) {
  TempFolder dir;
  const std::string path = dir / "save.json";
  WriteFile(path, "{broken");
  WriteFile(path + ".bad", "older");
  // Together with .bad this takes all 1000 names that are tried, .bad and .bad1 to .bad999, so
  // there is nowhere to move the file.
  for (int i = 1; i < 1000; ++i) WriteFile(path + ".bad" + std::to_string(i), "older");
  JsonDocumentFile file(path);
  Result<JsonNode> read = file.Read();
  ASSERT_FALSE(read.Ok());
  EXPECT_THAT(read.Error(), HasSubstr("; it could not be moved aside (no free name to keep it aside)"));
  EXPECT_TRUE(file.WritesHeldBack());

  // The damaged text exists only at this path, so a write would destroy the last copy. It is
  // refused, and it counts as a failed write too.
  EXPECT_FALSE(file.Write("{}").Ok());
  EXPECT_TRUE(file.LastWriteFailed());
  EXPECT_EQ(ReadFile(path), "{broken");
}

// Here the JSON is sound and passes the check, but a value in it is of no use to the caller. The
// file is therefore copied and not moved, and both names exist afterwards.
TEST(JsonDocumentFileTest, ADamagedCopyIsKeptOnceAndTheFileStaysInUse) {
  TempFolder dir;
  const std::string path = dir / "save.json";
  WriteFile(path, R"({"coins":"abc"})");
  JsonDocumentFile file(path);
  ASSERT_TRUE(file.Read(ObjectOnly).Ok());

  Result<std::string> copy = file.KeepDamagedCopy();
  ASSERT_TRUE(copy.Ok()) << copy.Error();
  EXPECT_EQ(*copy, path + ".bad");
  // A second call returns the first copy's name and does not go on to .bad1.
  EXPECT_EQ(file.KeepDamagedCopy().Value(), path + ".bad");  // once a run
  EXPECT_THAT(dir.Entries(), ElementsAre("save.json", "save.json.bad"));

  // With the copy in place, writing is allowed and must leave the copy as it was.
  ASSERT_TRUE(file.Write(R"({"coins":0})").Ok());
  EXPECT_EQ(ReadFile(path + ".bad"), R"({"coins":"abc"})");
}

// The counterpart for copies: reading succeeds, but once no copy can be made, the object refuses
// to replace the only text there is.
TEST(JsonDocumentFileTest, ACopyThatCannotBeKeptHoldsBackWrites) {
  TempFolder dir;
  const std::string path = dir / "save.json";
  WriteFile(path, R"({"coins":"abc"})");
  WriteFile(path + ".bad", "older");
  for (int i = 1; i < 1000; ++i) WriteFile(path + ".bad" + std::to_string(i), "older");
  JsonDocumentFile file(path);
  ASSERT_TRUE(file.Read().Ok());
  Result<std::string> copy = file.KeepDamagedCopy();
  ASSERT_FALSE(copy.Ok());
  EXPECT_EQ(copy.Error(), "no copy of " + path + " could be kept (no free name to keep a copy)");
  EXPECT_FALSE(file.Write("{}").Ok());
  EXPECT_EQ(ReadFile(path), R"({"coins":"abc"})");
}

TEST(JsonDocumentFileTest, AFailedWriteIsReportedUntilTheNextOneSucceeds) {
  TempFolder dir;
  JsonDocumentFile file(dir / "gone/save.json");  // no such folder
  Result<void> written = file.Write("{}");
  ASSERT_FALSE(written.Ok());
  // The path and the message are joined in one literal: what follows the colon is the expected
  // error, not part of a file name.
  EXPECT_THAT(written.Error(), HasSubstr(dir / "gone/save.json: cannot create a temporary file beside it"));
  EXPECT_TRUE(file.LastWriteFailed());
  EXPECT_FALSE(file.WritesHeldBack());  // nothing was lost: the next write may succeed

  std::filesystem::create_directory(dir / "gone");
  // The same object is used again, so one failure must not block later writes, and a success must
  // clear the failure flag.
  EXPECT_TRUE(file.Write("{}").Ok());
  EXPECT_FALSE(file.LastWriteFailed());
  EXPECT_EQ(ReadFile(dir / "gone/save.json"), "{}");
  EXPECT_TRUE(file.Delete().Ok());
  EXPECT_TRUE(file.Delete().Ok());  // nothing left to remove is no failure
  EXPECT_THAT(dir.Entries("gone"), ElementsAre());
}

// A write is skipped only while the file holds the very text: the one this object last wrote or
// read, in a file nothing has touched since. Anything else writes.
TEST(JsonDocumentFileTest, TheTextTheFileAlreadyHoldsIsNotWrittenAgain) {
  TempFolder dir;
  const std::string path = dir / "save.json";
  // The watch has to start before the first write, as inotify reports only what happens after it
  // is added.
  FolderWrites writes(dir.Path());
  ASSERT_TRUE(writes.Watching());
  JsonDocumentFile file(path);
  ASSERT_TRUE(file.Write(R"({"coins":1})").Ok());
  ASSERT_TRUE(file.Write(R"({"coins":1})").Ok());
  // Two calls, one replacement: the second found its text already in the file. Take also resets
  // the count, so the next check starts from zero.
  EXPECT_EQ(writes.Take("save.json"), 1);
  ASSERT_TRUE(file.Write(R"({"coins":2})").Ok());
  EXPECT_EQ(writes.Take("save.json"), 1);

  // This object has written nothing yet, so it can only know the file's text from its own Read.
  JsonDocumentFile reader(path);  // a later run: what it read is what the file holds
  ASSERT_TRUE(reader.Read().Ok());
  ASSERT_TRUE(reader.Write(R"({"coins":2})").Ok());
  EXPECT_EQ(writes.Take("save.json"), 0);

  struct Case {
    const char* name;
    std::function<void()> meanwhile;
  };
  // Each step makes the reader's knowledge of the file out of date, though the text to write stays
  // the same. The write in the loop restores that text, so every case starts from the same state.
  // After the last step a write is due even though the file still holds that very text.
  const Case cases[] = {
      {"written by someone else", [&] { WriteFile(path, R"({"coins":7})"); }},
      {"removed", [&] { ASSERT_TRUE(Files::Delete(path).Ok()); }},
      {"kept aside as damaged", [&] { ASSERT_TRUE(reader.KeepDamagedCopy().Ok()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.meanwhile();
    // Drops whatever the step itself caused, so the count below is that of the one write.
    writes.Take("save.json");
    ASSERT_TRUE(reader.Write(R"({"coins":2})").Ok());
    EXPECT_EQ(writes.Take("save.json"), 1);
    EXPECT_EQ(ReadFile(path), R"({"coins":2})");
  }
}

}  // namespace
}  // namespace engine
