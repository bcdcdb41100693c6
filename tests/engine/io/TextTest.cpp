// Text helpers on non-ASCII text: root lower-casing, collation order, code points, trimming.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Text.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(TextTest, ToLowerUsesRootRulesOverCodePoints) {
  struct Row {
    std::string in, out;
  };
  const Row rows[] = {
      {"ÄÖÜ ABC", "äöü abc"},
      {"ΟΔΥΣΣΕΥΣ", "οδυσσευς"},        // final sigma in context
      {"İstanbul", "i\u0307stanbul"},  // root rules: dotted capital I keeps its dot as a mark
      {"DIŞ", "diş"},                  // plain I is i, not dotless ı, outside Turkish
      {"ẞ", "ß"},
      {"ПРИВЕТ", "привет"},
      {"😀A", "😀a"},
      {"A\xFF\x42", "a\uFFFDb"},  // an ill-formed byte before "B"
      {"", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(Text::ToLower(row.in), row.out);
  }
}

TEST(TextTest, AsciiFastPathMatchesTheFullMapping) {
  std::string ascii;
  for (int c = 0; c < 128; ++c) ascii += static_cast<char>(c);
  // The trailing "é" sends the same ASCII text through ICU.
  EXPECT_EQ(Text::ToLower(ascii) + "é", Text::ToLower(ascii + "É"));
}

TEST(TextTest, CompareIsCultureAwareAndCaseSensitive) {
  // Within each chain every text sorts strictly before the next.
  const std::vector<std::vector<std::string>> chains = {
      {"a", "A", "ä", "b", "B"},  // letters first, then accents, then case (lower first)
      {"ate", "eat"},
      {"cote", "coté", "côte", "côté"},
      {"Apfel", "Äpfel", "Birne"},
  };
  for (const auto& chain : chains) {
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
      SCOPED_TRACE(chain[i] + " < " + chain[i + 1]);
      EXPECT_LT(Text::Compare(chain[i], chain[i + 1]), 0);
      EXPECT_GT(Text::Compare(chain[i + 1], chain[i]), 0);
    }
  }
  EXPECT_LT(Text::Compare("a", "B"), 0);  // by code unit "B" would come first
  EXPECT_EQ(Text::Compare("MEAT", "MEAT"), 0);
  // Texts of ASCII letters alone: the alphabet first, case only where nothing else differs.
  struct Pair {
    const char *a, *b;
    int order;
  };
  for (const Pair& p : {Pair{"Banana", "apple", 1}, Pair{"ABC", "abd", -1}, Pair{"abc", "ABC", -1},
                        Pair{"aBc", "abC", 1}, Pair{"Ab", "abc", -1}, Pair{"", "a", -1}, Pair{"eat", "eat", 0}}) {
    SCOPED_TRACE(std::string(p.a) + " vs " + p.b);
    const int order = Text::Compare(p.a, p.b);
    EXPECT_EQ((order > 0) - (order < 0), p.order);
  }
  EXPECT_EQ(Text::Compare("\u00E9", "e\u0301"), 0);  // composed and decomposed é are the same
  EXPECT_NE(Text::Compare("a\xFF", "a"), 0);         // ill-formed bytes do not crash

  std::vector<std::string> words = {"TEAM", "EAT", "MEAT", "ATE"};
  std::stable_sort(words.begin(), words.end(), [](const std::string& x, const std::string& y) {
    return Text::CodePointLength(x) != Text::CodePointLength(y)
               ? Text::CodePointLength(x) < Text::CodePointLength(y)
               : Text::Compare(x, y) < 0;
  });
  EXPECT_THAT(words, ElementsAre("ATE", "EAT", "MEAT", "TEAM"));
}

TEST(TextTest, CodePoints) {
  EXPECT_EQ(Text::CodePointLength("Äbc"), 3u);
  EXPECT_EQ(Text::CodePointLength("😀"), 1u);  // outside the BMP: one code point, four bytes
  EXPECT_EQ(Text::CodePointLength("a😀ω"), 3u);
  EXPECT_EQ(Text::CodePoints("a😀ω"), (std::u32string{U'a', U'\U0001F600', U'ω'}));
  EXPECT_EQ(Text::FromCodePoints(U"a😀ω"), "a😀ω");
  EXPECT_EQ(Text::FromCodePoint(U'Ä'), "Ä");

  // Ill-formed input: one U+FFFD per maximal ill-formed part, never a crash.
  EXPECT_EQ(Text::CodePoints("a\xFF\xFE\x62"), (std::u32string{U'a', 0xFFFD, 0xFFFD, U'b'}));
  EXPECT_EQ(Text::CodePoints("\xE2\x82"), std::u32string{0xFFFD});  // truncated euro sign
  EXPECT_EQ(Text::CodePointLength("\xE2\x82"), 1u);
  EXPECT_EQ(Text::FromCodePoint(0xD800), "\uFFFD");
  EXPECT_EQ(Text::FromCodePoint(0x110000), "\uFFFD");
  EXPECT_EQ(Text::ToValidUtf8("a\xC0\xAF\x62"), "a\uFFFD\uFFFDb");  // overlong "/" before "b"
}

TEST(TextTest, IsValidUtf8IsStrict) {
  EXPECT_TRUE(Text::IsValidUtf8(""));
  EXPECT_TRUE(Text::IsValidUtf8("plain"));
  EXPECT_TRUE(Text::IsValidUtf8("Ä ω 😀 \U0010FFFF"));
  for (std::string_view bad :
       {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80"}) {
    SCOPED_TRACE(std::string(bad));
    EXPECT_FALSE(Text::IsValidUtf8(bad));
  }
}

TEST(TextTest, TrimRemovesUnicodeWhiteSpace) {
  struct Row {
    std::string in, out;
  };
  const Row rows[] = {
      {"  word\t\r\n", "word"},
      {"\u00A0\u3000wörd\u2003\u2028", "wörd"},  // no-break, ideographic, em space, line separator
      {"two words", "two words"},
      {" \u00A0 ", ""},
      {"", ""},
      {"\xFF ", "\xFF"},  // ill-formed bytes are not space and are kept
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(Text::Trim(row.in), row.out);
  }
}

// The one number reader: decimal text and nothing else, in every locale.
TEST(TextTest, ParseNumberIsStrict) {
  struct Row {
    const char* in;
    bool ok;
    double value;
  };
  const Row reals[] = {
      {"0.5", true, 0.5},  {"-3", true, -3},     {"1e3", true, 1000}, {"2.", true, 2},  {".25", true, 0.25},
      {"", false, 0},      {" 1", false, 0},     {"1 ", false, 0},    {"+1", false, 0}, {"0x10", false, 0},
      {"1,5", false, 0},   {"inf", false, 0},    {"nan", false, 0},   {"1e999", false, 0},
      {"5s", false, 0},
  };
  for (const Row& row : reals) {
    SCOPED_TRACE(row.in);
    double out = -42;
    EXPECT_EQ(Text::ParseNumber(row.in, out), row.ok);
    EXPECT_EQ(out, row.ok ? row.value : -42);  // untouched when refused
  }
  double cut = 0;
  EXPECT_FALSE(Text::ParseNumber(std::string_view("1\0" "2", 3), cut));  // the whole text, not up to a NUL
  long long whole = 0;
  EXPECT_TRUE(Text::ParseNumber("-9223372036854775808", whole));
  EXPECT_EQ(whole, std::numeric_limits<long long>::min());
  EXPECT_FALSE(Text::ParseNumber("9223372036854775808", whole));
  EXPECT_FALSE(Text::ParseNumber("1.5", whole));
  EXPECT_FALSE(Text::ParseNumber("1e3", whole));
  unsigned positive = 0;
  EXPECT_FALSE(Text::ParseNumber("-1", positive));
}

// The one number writer: the shortest decimal text that reads back as the same double, which the
// save writer, the JSON node and the remote configuration all use.
TEST(TextTest, FormatNumberGivesTheShortestTextThatReadsBack) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {-1.5, "-1.5"},
      {1e21, "1e+21"},
      {1e-7, "1e-07"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 has no double: the nearest is 2^53
      {std::numeric_limits<int32_t>::max(), "2147483647"},
      {std::numeric_limits<int32_t>::min(), "-2147483648"},
      {static_cast<double>(std::numeric_limits<int64_t>::max()), "9223372036854775808"},
      {static_cast<double>(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Text::FormatNumber(row.value), row.text);
    double back = 0;
    ASSERT_TRUE(Text::ParseNumber(Text::FormatNumber(row.value), back));
    EXPECT_EQ(back, row.value);
    EXPECT_EQ(std::signbit(back), std::signbit(row.value));
  }
  // No text reads back as infinity or NaN: each caller says what stands in for one.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Text::FormatNumber(inf), "0");
  EXPECT_EQ(Text::FormatNumber(-inf, "null"), "null");
  EXPECT_EQ(Text::FormatNumber(nan, "nan"), "nan");
}

TEST(TextTest, QuoteEscapesAndCuts) {
  struct Row {
    std::string in;
    size_t max;
    std::string out;
  };
  const Row rows[] = {
      {"plain", 40, "\"plain\""},
      {"wörd ✓", 40, "\"wörd ✓\""},
      {"a\"b\\c", 40, "\"a\\\"b\\\\c\""},
      {"\t\r\n\x1b[1m\x7f", 40, "\"\\t\\r\\n\\x1B[1m\\x7F\""},
      {"\xc2\x9b" "2J", 40, "\"\\u009B2J\""},
      {"ok\xff\xc3", 40, "\"ok\\xFF\\xC3\""},
      {"abcdef", 3, "\"abc\"..."},
      {"ééé", 2, "\"éé\"..."},
      {"abc", 3, "\"abc\""},
      {"", 40, "\"\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(Text::Quote(row.in, row.max), row.out);
  }
}

}  // namespace
}  // namespace engine
