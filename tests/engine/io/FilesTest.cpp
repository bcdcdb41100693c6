// Whole-file reads, atomic replacement under failure, keeping damaged files aside, the data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TempFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using iotest::ReadFile;
using iotest::TempFolder;
using iotest::WriteFile;
using ::testing::ElementsAre;

TEST(FilesTest, WriteAtomicReplacesContentAndLeavesNoTemporaryFile) {
  TempFolder dir;
  std::string path = dir / "save.json";
  ASSERT_TRUE(Files::WriteAtomic(path, "first"));
  // The explicit length keeps the zero byte and what follows it; built from the bare literal, the
  // string would end after "sec". The read below thus shows that content is handled as bytes.
  ASSERT_TRUE(Files::WriteAtomic(path, std::string("sec\0ond", 7)));
  EXPECT_EQ(Files::ReadAll(path).Value(), std::string("sec\0ond", 7));
  // The exact listing also proves that the temporary file of each of the two writes is gone.
  EXPECT_THAT(dir.Entries(), ElementsAre("save.json"));
}

TEST(FilesTest, ReadAllReportsMissingFilesAndFolders) {
  TempFolder dir;
  EXPECT_EQ(Files::ReadAll(dir / "missing.json").Error(), "No such file or directory");
  EXPECT_EQ(Files::ReadAll(dir.Path()).Error(), "is a folder, not a file");
  // Nothing has this name yet. The same path is read again once an empty file exists, so a missing
  // file and an empty one are told apart.
  EXPECT_FALSE(Files::ReadAll(dir / "empty").Ok());
  WriteFile(dir / "empty", "");
  EXPECT_EQ(Files::ReadAll(dir / "empty").Value(), "");
}

// Covers two stages of an atomic write: the final rename, and the writing of the temporary file
// before it. In both, the target must stay as it was and the temporary file must go.
TEST(FilesTest, FailedWriteKeepsTheOldContentAndRemovesTheTemporaryFile) {
  TempFolder dir;

  // The target is a folder: the rename fails.
  std::filesystem::create_directory(dir / "target");
  // A file inside the target folder shows that the failed rename left the folder's contents alone
  // too.
  WriteFile(dir / "target/inside.txt", "kept");
  Result<void> intoFolder = Files::WriteAtomic(dir / "target", "new");
  EXPECT_FALSE(intoFolder.Ok());
  EXPECT_FALSE(intoFolder.Error().empty());
  EXPECT_EQ(ReadFile(dir / "target/inside.txt"), "kept");
  EXPECT_THAT(dir.Entries(), ElementsAre("target"));

  // The write itself fails half-way (file size limit), which also works when running as root.
  std::string path = dir / "save.json";
  WriteFile(path, "old content");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error that WriteAtomic can report.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, because an ordinary process cannot raise its hard limit again.
  // At 16 bytes, the 1000 byte write is sure to fail.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Result<void> written = Files::WriteAtomic(path, std::string(1000, 'x'));
  // The limit and the handler belong to the whole process, so both are put back before the
  // expectations, whose own output could otherwise hit the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written.Ok());
  EXPECT_EQ(ReadFile(path), "old content");
  // The folder "target" is left from the first half of the test; no temporary file stands beside
  // it.
  EXPECT_THAT(dir.Entries(), ElementsAre("save.json", "target"));
}

TEST(FilesTest, FailedWriteInReadOnlyFolderKeepsTheOldContent) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not bind root";
  TempFolder dir;
  std::string path = dir / "locked/save.json";
  WriteFile(path, "old content");
  // Mode 0555 forbids new entries in the folder but leaves the file itself writable. Code that
  // wrote the file in place would succeed here and lose the old content, which the checks below
  // would show.
  ASSERT_EQ(::chmod((dir / "locked").c_str(), 0555), 0);
  Result<void> written = Files::WriteAtomic(path, "new");
  EXPECT_FALSE(written.Ok());
  EXPECT_FALSE(written.Error().empty());
  EXPECT_EQ(ReadFile(path), "old content");
  EXPECT_THAT(dir.Entries("locked"), ElementsAre("save.json"));
}

// The names are tried in the order .bad, .bad1, .bad2. The first call takes .bad; with .bad1 then
// taken by hand, the second call must skip to .bad2.
TEST(FilesTest, KeepAsideTakesTheFirstFreeNameAndNeverOverwrites) {
  TempFolder dir;
  std::string path = dir / "prefs.json";
  WriteFile(path, "one");
  EXPECT_EQ(Files::KeepAside(path).Value(), path + ".bad");
  // The first call moved the file away, so this creates a new one at the same path.
  WriteFile(path, "two");
  WriteFile(path + ".bad1", "taken");
  EXPECT_EQ(Files::KeepAside(path).Value(), path + ".bad2");
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_EQ(ReadFile(path + ".bad"), "one");
  EXPECT_EQ(ReadFile(path + ".bad1"), "taken");
  EXPECT_EQ(ReadFile(path + ".bad2"), "two");

  EXPECT_EQ(Files::KeepAside(dir / "missing").Error(), "No such file or directory");
}

TEST(FilesTest, DeleteAndRename) {
  TempFolder dir;
  WriteFile(dir / "a", "A");
  WriteFile(dir / "b", "B");
  // Rename replaces an existing target, so b now holds A's text and a is gone. That is why the
  // next rename from a fails.
  EXPECT_TRUE(Files::Rename(dir / "a", dir / "b"));
  EXPECT_EQ(ReadFile(dir / "b"), "A");
  EXPECT_FALSE(Files::Rename(dir / "a", dir / "c"));
  EXPECT_TRUE(Files::Delete(dir / "b"));
  EXPECT_FALSE(Files::Exists(dir / "b"));
  EXPECT_TRUE(Files::Delete(dir / "b"));  // already gone
  Result<void> folder = Files::Delete(dir.Path());  // a folder is not a file
  EXPECT_FALSE(folder.Ok());
  EXPECT_FALSE(folder.Error().empty());
}

// A leftover is a regular file whose name is a non-empty target name, then .tmp, then exactly six
// letters or digits.
TEST(FilesTest, LeftoverTemporaryFilesOfOurNamingAreRemovedAndNothingElse) {
  TempFolder dir;
  const std::vector<std::string> ours = {"save.json.tmpAb3xZ9", "prefs.json.tmp000000", "save.json.record.bad.tmpqwerty"};
  const std::vector<std::string> kept = {
      "save.json",            // the file being replaced
      "prefs.json",
      "save.json.bad",        // a damaged file kept aside
      "notes.tmp",            // not our naming: no six characters
      "save.json.tmp12345",   // five
      "save.json.tmp1234567", // seven
      "save.json.tmp-12345",  // not letters or digits
      ".tmpabcdef",           // no target name before the suffix
  };
  for (const std::string& name : ours) WriteFile(dir / name, "half a save");
  for (const std::string& name : kept) WriteFile(dir / name, "kept");
  std::filesystem::create_directory(dir / "folder.tmpABCDEF");  // a folder is not something we wrote

  std::vector<std::string> errors;
  std::vector<std::string> removed = Files::RemoveLeftoverTemporaryFiles(dir.Path(), &errors);
  // The result holds bare file names, not full paths, in no promised order.
  EXPECT_THAT(removed, ::testing::UnorderedElementsAreArray(ours));
  EXPECT_THAT(errors, ::testing::IsEmpty());
  std::vector<std::string> left = kept;
  // The folder's name fits the pattern, so only its kind keeps it from being removed.
  left.push_back("folder.tmpABCDEF");
  EXPECT_THAT(dir.Entries(), ::testing::UnorderedElementsAreArray(left));
  EXPECT_EQ(ReadFile(dir / "save.json"), "kept");

  // A missing folder has nothing to clean and is no error (the game creates it later).
  EXPECT_THAT(Files::RemoveLeftoverTemporaryFiles(dir / "absent", &errors), ::testing::IsEmpty());
  EXPECT_THAT(errors, ::testing::IsEmpty());
}

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  // A null value removes the variable for the length of the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, because setenv may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // A variable that was not set is removed again, not left behind as an empty one.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the uses here pass string
  // literals.
  const char* name_;
  // Empty when the variable was not set at all, which differs from being set to an empty text.
  std::optional<std::string> old_;
};

TEST(DataFolderTest, DefaultFollowsTheEnvironmentAndIsCreated) {
  TempFolder dir;
  // An empty path clears the override, so the environment decides in the two blocks below.
  DataFolder::SetPath("");
  {
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
    EXPECT_EQ(DataFolder::Path(), dir / "xdg/wordgame");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/wordgame"));
  }
  {
    // A relative XDG_DATA_HOME does not count, so the folder falls back to .local/share under
    // HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", (dir / "home").c_str());
    EXPECT_EQ(DataFolder::Path(), dir / "home/.local/share/wordgame");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home/.local/share/wordgame"));
  }
  // The override wins over the environment, is used without an added wordgame folder, and loses
  // its trailing slash.
  DataFolder::SetPath(dir / "override/");
  EXPECT_EQ(DataFolder::Path(), dir / "override");
  EXPECT_EQ(DataFolder::PathOf("save.json"), dir / "override/save.json");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "override"));
  // The override outlives this test, so it is cleared to keep later tests from using this test's
  // folder.
  DataFolder::SetPath("");
}

}  // namespace
}  // namespace engine
