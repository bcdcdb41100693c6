// The save document's writer: escapes, value forms and member order.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "engine/io/JsonNode.h"
#include "framework/Utilities/Utilities.h"

namespace {

using Tamsk::SaveList;
using Tamsk::SaveRecord;
using Tamsk::SaveValue;
using Tamsk::Utilities;

TEST(JsonWriterTest, StringEscapes) {
  struct Case {
    std::string text, written;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {" /\x7f", "\" /\x7f\""},  // space, solidus and DEL are left as they are
      {"Äé😀", "\"Äé😀\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(Utilities::ConvertToJsonString(SaveValue(c.text), false), c.written);
    // Keys are escaped the same way, and what is written reads back unchanged.
    std::string doc = Utilities::ConvertToJsonString(SaveRecord{{c.text, c.text}}, false);
    EXPECT_EQ(doc, "{" + c.written + ":" + c.written + "}");
    EXPECT_EQ(engine::JsonNode::Parse(doc, "test").ValueOr({})[c.text].AsString(), c.text);
  }
}

TEST(JsonWriterTest, IllFormedUtf8IsWrittenAsReplacementSoTheDocumentStaysReadable) {
  std::string doc = Utilities::ConvertToJsonString(SaveRecord{{"w", "ab\xC3"}, {"x", "\xFF\xC0\x80ok"}}, false);
  EXPECT_EQ(doc, "{\"w\":\"ab\uFFFD\",\"x\":\"\uFFFD\uFFFD\uFFFDok\"}");
  engine::Result<engine::JsonNode> parsed = engine::JsonNode::Parse(doc, "test");
  ASSERT_TRUE(parsed.Ok()) << parsed.Error();
  EXPECT_EQ((*parsed)["w"].AsString(), "ab\uFFFD");
}

TEST(JsonWriterTest, ValuesAndMemberOrder) {
  SaveRecord inner{{"z", true}, {"a", int32_t{-5}}};
  SaveRecord record{{"b", int32_t{0}}, {"a", SaveList{}}, {"c", SaveRecord{}}};
  record.Set("inner", inner);
  record.Set("b", SaveList{int32_t{INT32_MIN}, int32_t{INT32_MAX}, false, "x", SaveList{SaveRecord{}}});
  // Replacing a member keeps its place; new members go last.
  EXPECT_EQ(Utilities::ConvertToJsonString(record, false),
            R"({"b":[-2147483648,2147483647,false,"x",[{}]],"a":[],"c":{},"inner":{"z":true,"a":-5}})");
}

// The kinds only a member kept from the file holds.
TEST(JsonWriterTest, NullWholeNumbersPastTheIntRangeAndRealNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Utilities::ConvertToJsonString(SaveList{nullptr, int64_t{-5000000000}, UINT64_MAX, 0.5, 1e21, -0.0, nan, inf},
                                           false),
            "[null,-5000000000,18446744073709551615,0.5,1e+21,-0,null,null]");
}

TEST(JsonWriterTest, QuoteEscapesOnlyTouchTheWritersOwnQuotes) {
  EXPECT_EQ(Utilities::ConvertToJsonString(SaveRecord{{"k", "v\"w"}, {"n", int32_t{1}}}, true),
            R"({\"k\":\"v\"w\",\"n\":1})");
}

}  // namespace
