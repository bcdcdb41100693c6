// The bonus-word dictionary: the line rules (CR LF, case, blanks, byte-order mark, Unicode), the
// worker's single pass on its own thread, and the hand-over once it has stopped: never of a failed read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Text.h"
#include "engine/io/TextAssets.h"
#include "game/Controller/LoadExtraWordsWorker.h"
#include "game/Utilities/WorkerThread.h"

namespace {

using testing::UnorderedElementsAreArray;
using Vellum::LoadExtraWordsWorker;
using Vellum::WorkerThread;
using WordSet = LoadExtraWordsWorker::WordSet;

WordSet Parse(const std::string& contents) {
  LoadExtraWordsWorker worker(contents);
  worker.Run();  // on this thread: Begin, the one pass, stopped
  EXPECT_TRUE(worker.Stopped());
  EXPECT_FALSE(worker.Failed());
  return worker.allWords;
}

TEST(DictionaryWorkerTest, LinesBecomeLowerCaseTrimmedEntries) {
  struct Case {
    const char* name;
    std::string contents;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"LF", "cat\ndog\nbird", {"cat", "dog", "bird"}},
      {"CR LF gives the same set as LF", "cat\r\ndog\r\nbird", {"cat", "dog", "bird"}},
      {"a carriage return anywhere is dropped", "ca\rt\r\r\ndo\rg", {"cat", "dog"}},
      {"case and trailing spaces fold into one entry", "Apple\napple  \nAPPLE", {"apple"}},
      {"tabs and spaces at both ends", "\t  Pear \t\n \x0B\x0C plum", {"pear", "plum"}},
      {"inner spaces stay", "Ice  Cream", {"ice  cream"}},
      {"a blank line is the empty entry", "cat\n\n   \ndog", {"cat", "", "dog"}},
      {"a final line feed ends with an empty piece", "cat\n", {"cat", ""}},
      {"empty text", "", {""}},
      {"a byte-order mark is not part of the first word", "\xEF\xBB\xBF" "Apple\r\napple", {"apple"}},
      {"a byte-order mark only counts at the start", "cat\n\xEF\xBB\xBF" "dog", {"cat", "\xEF\xBB\xBF" "dog"}},
      {"accented capitals", "\xC3\x89" "COLE\n" "CAF\xC3\x89", {"\xC3\xA9" "cole", "caf\xC3\xA9"}},
      {"Unicode white space is trimmed", "\xC2\xA0word\xE3\x80\x80\n\xE2\x80\x83Tree\xC2\x85", {"word", "tree"}},
      {"root rules, not a user's locale", "\xC4\xB0stanbul", {"i\xCC\x87stanbul"}},
      {"a final capital sigma", "\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3", {"\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82"}},
      {"ill-formed bytes become U+FFFD", "ab\xFF" "C", {"ab\xEF\xBF\xBD" "c"}},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Parse(c.contents), UnorderedElementsAreArray(c.want)) << c.name;
  }
}

TEST(DictionaryWorkerTest, TheAsciiPathAgreesWithTheUnicodeRules) {
  // Every ASCII character as padding and inside the word: the fast path must trim and fold exactly
  // as the ICU-backed text helpers do.
  for (int c = 0; c < 128; ++c) {
    if (c == '\n') continue;
    const std::string pad(1, static_cast<char>(c));
    for (const std::string& line : {pad + "Ab" + pad + "Z" + pad, pad + pad, pad}) {
      std::string withoutCr;
      for (char ch : line) {
        if (ch != '\r') withoutCr.push_back(ch);
      }
      EXPECT_EQ(LoadExtraWordsWorker::NormalizeLine(line), engine::Text::ToLower(engine::Text::Trim(withoutCr)))
          << "character " << c;
    }
  }
}

TEST(DictionaryWorkerTest, TheShippedDictionaryIsAlreadyInEntryForm) {
  engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  engine::Result<std::string> text = engine::TextAssets::Read("words/bonus_words.txt");
  engine::TextAssets::SetRoot("");
  ASSERT_TRUE(text.Ok()) << text.Error();
  WordSet words = Parse(*text);
  EXPECT_GT(words.size(), 10000u);
  EXPECT_TRUE(words.count("apple"));
  for (std::string_view w : words) {
    ASSERT_EQ(w, LoadExtraWordsWorker::NormalizeLine(w)) << "entries are fixed points of the rules";
  }
}

// A dictionary whose pass can be held at its first line, or made to fail at a given line.
class ControlledWorker : public LoadExtraWordsWorker {
 public:
  using LoadExtraWordsWorker::LoadExtraWordsWorker;
  std::promise<void> release;
  std::atomic<bool> holding{false};
  std::string failAt;

 protected:
  void AddLine(std::string_view line) override {
    if (!holding.exchange(true)) release.get_future().wait();
    if (!failAt.empty() && line == failAt) throw std::runtime_error("disk went away");
    LoadExtraWordsWorker::AddLine(line);
  }
};

bool WaitStopped(const Vellum::Worker& worker) {
  for (int i = 0; i < 2000 && !worker.Stopped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return worker.Stopped();
}

TEST(DictionaryWorkerTest, TheSetIsHandedOverOnlyOnceTheWorkerHasStopped) {
  WorkerThread thread;
  auto owned = std::make_unique<ControlledWorker>("Cat\r\nDog\r\n");
  ControlledWorker* worker = owned.get();
  ASSERT_TRUE(thread.Start(std::move(owned)));
  while (!worker->holding) std::this_thread::yield();
  // Mid-pass the owner sees a worker that has not stopped, and so takes nothing.
  EXPECT_FALSE(worker->Stopped());

  worker->release.set_value();
  ASSERT_TRUE(WaitStopped(*worker));
  // The owner's hand-over: take the set, then drop the worker (its thread is joined).
  engine::Result<WordSet> allWords = thread.Get<LoadExtraWordsWorker>()->TakeResult("words/bonus_words.txt");
  thread.Reset();
  EXPECT_EQ(thread.Get(), nullptr);
  ASSERT_TRUE(allWords.Ok());
  EXPECT_THAT(*allWords, UnorderedElementsAreArray({"cat", "dog", ""}));
}

TEST(DictionaryWorkerTest, AFailedReadEndsStoppedAndItsPartOfTheSetIsNeverHandedOver) {
  engine::LogCapture log;
  WorkerThread thread;
  auto owned = std::make_unique<ControlledWorker>("one\ntwo\nboom\nfour");
  ControlledWorker* worker = owned.get();
  worker->failAt = "boom";
  worker->release.set_value();
  ASSERT_TRUE(thread.Start(std::move(owned)));
  ASSERT_TRUE(WaitStopped(*worker));
  EXPECT_TRUE(worker->Failed());
  EXPECT_THAT(worker->Error(), testing::HasSubstr("after 2 words: disk went away"));

  engine::Result<WordSet> taken = worker->TakeResult("words/bonus_words.txt");
  ASSERT_FALSE(taken.Ok());
  EXPECT_THAT(taken.Error(), testing::HasSubstr("dictionary words/bonus_words.txt could not be read"));
  EXPECT_THAT(taken.Error(), testing::HasSubstr("disk went away"));
  thread.Reset();
}

}  // namespace
