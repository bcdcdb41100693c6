// The log limit: the first lines of a run of problems are written, the rest counted in one closing
// line at the most severe level held back; and the one-line list of items.
#include "engine/core/LogLimit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Texts(const LogCapture& log) {
  std::vector<std::string> texts;
  for (const LogLine& line : log.Lines()) texts.push_back(std::string(ToString(line.level)) + ": " + line.text);
  return texts;
}

TEST(LogLimitTest, WritesTheFirstLinesAndClosesWithTheCountOfTheRest) {
  LogCapture log;
  {
    LogLimit limit("[Reader] items.json: ", " more problems are not logged", 2);
    limit.Write(LogLevel::Warning, "one");
    limit.Write(LogLevel::Warning, "two");
    limit.Write(LogLevel::Warning, "three");
    limit.Write(LogLevel::Error, "four");
    limit.Write(LogLevel::Warning, "five");
    limit.Finish();
    limit.Finish();  // nothing held back since
    limit.Write(LogLevel::Warning, "six");
  }  // the end of the limit closes the rest
  EXPECT_EQ(Texts(log), (std::vector<std::string>{"warning: one", "warning: two",
                                                  "error: [Reader] items.json: 3 more problems are not logged",
                                                  "warning: [Reader] items.json: 1 more problems are not logged"}));

  log.Clear();
  { LogLimit quiet("[Reader] ", " more", 5); }
  EXPECT_TRUE(log.Lines().empty());
}

TEST(LogLimitTest, JoinListsTheFirstItemsAndHowManyMore) {
  struct Case {
    std::vector<std::string> items;
    int shown;
    const char* line;
  };
  const Case cases[] = {
      {{}, 5, ""},
      {{"a"}, 5, "a"},
      {{"a", "b", "c", "d", "e"}, 5, "a; b; c; d; e"},
      {{"a", "b", "c", "d", "e", "f", "g"}, 5, "a; b; c; d; e; and 2 more"},
      {{"a", "b"}, 0, "2 more"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogLimit::Join(c.items, c.shown), c.line);
}

}  // namespace
}  // namespace engine
