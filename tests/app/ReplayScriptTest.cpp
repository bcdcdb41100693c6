// Replay files: which lines are read and how, which are refused and with what line number, and
// when the events play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ReplayScript.h"
#include "engine/io/TempFolder.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

// Turns replay text into timed events or into one error that names the source and line, then plays
// the events as time advances. Parse works on a string and Load on a file, with the path as the
// name in errors. A verb is a pair of functions: one checks the event's words during parsing, the
// other acts when PlayDue reaches its time. The last tests register a verb of their own and watch
// pause and resume reach a component in a running engine.
TEST(ReplayScriptTest, ReadsPointerWheelAndKeyEventsSkippingBlanksAndComments) {
  const char* text =
      "# a tap on the button\n"
      "\n"
      "0 down 540 405\n"
      "  0.25\tmove 541.5 -3   \r\n"
      "0.25 up 1e3 2000\n"
      "   # indented comment\n"
      "1 scroll 540 900 -2.5\n"
      "2 key back";  // no final newline
  // The second argument is just the name that errors begin with; no file is read.
  engine::Result<ReplayScript> script = ReplayScript::Parse(text, "r.txt");
  ASSERT_TRUE(script.Ok()) << script.Error();
  const auto& e = script->Events();
  // Eight lines give five events: two comments and one empty line are dropped.
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].verb, "down");
  EXPECT_EQ(e[0].point, engine::Vector2(540, 405));
  EXPECT_EQ(e[0].line, 3);
  EXPECT_DOUBLE_EQ(e[1].time, 0.25);
  // This line has leading spaces, a tab and a trailing carriage return, and none of them spoils a
  // number.
  EXPECT_EQ(e[1].point, engine::Vector2(541.5f, -3));
  EXPECT_EQ(e[2].point, engine::Vector2(1000, 2000));
  EXPECT_EQ(e[3].verb, "scroll");
  EXPECT_EQ(e[3].point, engine::Vector2(540, 900));
  // Scroll's first two numbers are the point, and the third, which may be negative, is the
  // notches.
  EXPECT_FLOAT_EQ(e[3].notches, -2.5f);
  EXPECT_EQ(e[4].verb, "key");
  EXPECT_EQ(e[4].line, 8);
}

TEST(ReplayScriptTest, MalformedLinesAreNamedWithFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"0 down 1 2\nsoon down 1 2\n", "r.txt:2: \"soon\" is not a time"},
      {"-1 down 1 2\n", "r.txt:1: \"-1\" is not a time"},
      {"nan down 1 2\n", "r.txt:1: \"nan\" is not a time"},
      // Numbers are read strictly, whatever the C library would take.
      {"0x10 down 1 2\n", "r.txt:1: \"0x10\" is not a time"},
      {"+1 down 1 2\n", "r.txt:1: \"+1\" is not a time"},
      {"1,5 down 1 2\n", "r.txt:1: \"1,5\" is not a time"},
      {"1 down 0x10 2\n", "r.txt:1: 'down' needs two numbers X Y"},
      {"1 down 1e999 2\n", "r.txt:1: 'down' needs two numbers X Y"},
      {"# only\n1\n", "r.txt:2: an event needs a verb"},
      {"1 tap 3 4\n", "r.txt:1: unknown event \"tap\""},
      {"1 down 3\n", "r.txt:1: 'down' needs two numbers X Y"},
      {"1 move 3 4 5\n", "r.txt:1: 'move' needs two numbers X Y"},
      {"1 up x 4\n", "r.txt:1: 'up' needs two numbers X Y"},
      {"1 up 3 inf\n", "r.txt:1: 'up' needs two numbers X Y"},
      {"1 scroll 1 2\n", "r.txt:1: 'scroll' needs three numbers X Y DY"},
      {"1 scroll 1 2 3 4\n", "r.txt:1: 'scroll' needs three numbers X Y DY"},
      {"1 scroll 1 2 nan\n", "r.txt:1: 'scroll' needs three numbers X Y DY"},
      {"1 scroll 1 2 +1\n", "r.txt:1: 'scroll' needs three numbers X Y DY"},
      {"1 key escape\n", "r.txt:1: 'key' takes one key name: back"},
      {"1 key\n", "r.txt:1: 'key' takes one key name: back"},
      {"1 down 1 2\n\n\n0.5 up 1 2\n", "r.txt:4: time 0.5 is earlier than the line before"},
      {"1 DOWN 1 2\n", "r.txt:1: unknown event \"DOWN\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Result<ReplayScript> script = ReplayScript::Parse(c.text, "r.txt");
    EXPECT_FALSE(script.Ok());
    // Compares only the start, because a message may go on: the one for a bad time continues with
    // "in seconds (T verb ...)".
    EXPECT_THAT(script.Error(), ::testing::StartsWith(c.error));
  }
}

// What the file says is shown escaped and cut, so no byte of it reaches the terminal raw.
TEST(ReplayScriptTest, BadTextIsQuotedEscapedAndCut) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"1 \x1b[2Jboom\x07 1 2\n", "r.txt:1: unknown event \"\\x1B[2Jboom\\x07\""},
      {"\xff\xfe\x01 down 1 2\n", "r.txt:1: \"\\xFF\\xFE\\x01\" is not a time in seconds (T verb ...)"},
      {"1 say\"\\\xc2\x9b 1\n", "r.txt:1: unknown event \"say\\\"\\\\\\u009B\""},
      {"1 " + std::string(5000, 'z') + "\n", "r.txt:1: unknown event \"" + std::string(40, 'z') + "\"..."},
  };
  for (const Case& c : cases) {
    // Compares the whole message, so text left over after the cut would fail here.
    EXPECT_EQ(ReplayScript::Parse(c.text, "r.txt").Error(), c.error);
  }
}

TEST(ReplayScriptTest, AFileThatCannotBeReadIsNamed) {
  engine::iotest::TempFolder folder;
  EXPECT_THAT(ReplayScript::Load(folder / "missing.txt").Error(),
              ::testing::StartsWith(folder / "missing.txt" + ": cannot read"));
  // The path exists but holds no text to read, so it has to fail like a missing file rather than
  // give an empty script.
  EXPECT_THAT(ReplayScript::Load(folder.Path()).Error(), ::testing::HasSubstr("cannot read"));  // a folder

  engine::iotest::WriteFile(folder / "r.txt", "0 down 1 2\n1 wiggle\n");
  // An error found while parsing a loaded file carries the full path, then the line.
  EXPECT_THAT(ReplayScript::Load(folder / "r.txt").Error(),
              ::testing::StartsWith(folder / "r.txt:2: unknown event \"wiggle\""));
}

TEST(ReplayScriptTest, AddedVerbsParseAndPlayInOrderWhenDue) {
  // The way later verbs plug in: a parse that checks the words and a play that acts.
  std::vector<std::string> played;
  // The check returns an empty string to accept the event, or a message that Parse prefixes with
  // name and line. The play function holds a reference to the local list, so the events must play
  // before this test ends.
  ReplayScript::RegisterVerb("say", {[](ReplayEvent& e) -> std::string { return e.args.size() == 1 ? "" : "'say' needs one word"; },
                                     [&](const ReplayEvent& e) { played.push_back(e.args[0]); }});
  EXPECT_EQ(ReplayScript::Parse("1 say\n", "r.txt").Error(), "r.txt:1: 'say' needs one word");

  engine::Result<ReplayScript> parsed = ReplayScript::Parse("0.5 say a\n0.5 say b\n1 say c\n", "r.txt");
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  ReplayScript& script = *parsed;
  // 29/60 is about 0.483, just short of 0.5, so nothing is due; at 30/60 the time is equal, and
  // that is enough.
  EXPECT_EQ(script.PlayDue(29.0 / 60), 0);
  EXPECT_EQ(script.PlayDue(30.0 / 60), 2);  // the frame at 0.5 s takes both, in file order
  // Events already played do not play again, and the third is not due until 1.
  EXPECT_EQ(script.PlayDue(0.9), 0);
  // A jump far past an event's time still plays it instead of dropping it.
  EXPECT_EQ(script.PlayDue(5), 1);
  EXPECT_TRUE(script.Finished());
  EXPECT_THAT(played, ::testing::ElementsAre("a", "b", "c"));
}

class ReplayPauseTest : public testing_support::EngineTest {
 protected:
  std::vector<std::string> journal;  // outlives the test body: shutting down still notes calls
};

TEST_F(ReplayPauseTest, PauseAndResumeRaiseTheApplicationPause) {
  engine::GameObject::Create("game")->AddComponent<testing_support::Recorder>(&journal);
  Frames(1);
  // Drops what the component noted while starting, so the journal holds only what the script
  // causes.
  journal.clear();
  engine::Result<ReplayScript> parsed = ReplayScript::Parse("1 pause\n1 resume\n2 pause\n", "r.txt");
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  ReplayScript& script = *parsed;
  // Both events are due at 1 and play within one call, in file order, so the pause is noted before
  // the resume.
  EXPECT_EQ(script.PlayDue(1), 2);
  EXPECT_THAT(journal, ::testing::ElementsAre("game.Pause", "game.Resume"));
  EXPECT_EQ(script.PlayDue(2), 1);
  // The journal was not cleared in between, so a single new entry shows that the first two events
  // were not repeated.
  EXPECT_THAT(journal, ::testing::ElementsAre("game.Pause", "game.Resume", "game.Pause"));

  // Extra words are refused while parsing, before anything could pause.
  EXPECT_EQ(ReplayScript::Parse("1 pause now\n", "r.txt").Error(), "r.txt:1: 'pause' takes no arguments");
  EXPECT_EQ(ReplayScript::Parse("0 resume 1\n", "r.txt").Error(), "r.txt:1: 'resume' takes no arguments");
}

}  // namespace
}  // namespace app
