// Lenient JSON reads: absent, null and mismatched kinds, numeric text, order, parse errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/io/JsonNode.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Comparing the error with an empty text prints the parser's message on failure. The test then
// goes on with a null node, which can be read without harm.
JsonNode ParseOk(std::string_view text) {
  Result<JsonNode> node = JsonNode::Parse(text, "test.json");
  EXPECT_EQ(node.Error(), "");
  return node.ValueOr({});
}

TEST(JsonNodeTest, TypedReadsAreLenient) {
  JsonNode root = ParseOk(R"({
    "s": "text", "i": 42, "neg": -5, "f": 3.9, "nf": -3.9, "big": 1e100,
    "huge": 12345678901234567890, "t": true, "no": false, "n": null,
    "ns": "17", "nsf": " 2.5 ", "nsneg": "-8", "nexp": "1e3", "bad": "12abc", "inf": "inf",
    "strue": "TRUE", "sfalse": "false", "arr": [1, "2", [3]], "obj": {"k": "v"}
  })");
  // One node read in four ways. asInt also serves as the expected AsLong, except where the int is
  // at its limit.
  struct Row {
    const char* name;
    JsonNode node;
    std::string asString;
    int asInt;
    double asDouble;
    bool asBool;
  };
  // Text counts as a number only if all of it is one, apart from spaces around it: " 2.5 " gives
  // 2.5, cut to 2 as an int, while "12abc" gives 0. Numbers are true unless zero. A wrong key,
  // index or kind gives a node that reads as null, so a long chain of lookups needs no checks on
  // the way.
  const Row rows[] = {
      {"string", root["s"], "text", 0, 0, false},
      {"int", root["i"], "42", 42, 42, true},
      {"negative", root["neg"], "-5", -5, -5, true},
      {"float truncates", root["f"], "3.9", 3, 3.9, true},
      {"negative float truncates toward zero", root["nf"], "-3.9", -3, -3.9, true},
      {"float beyond int saturates", root["big"], "1e+100", INT_MAX, 1e100, true},
      {"unsigned beyond int saturates", root["huge"], "12345678901234567890", INT_MAX,
       12345678901234567890.0, true},
      {"true", root["t"], "true", 1, 1, true},
      {"false", root["no"], "false", 0, 0, false},
      {"null", root["n"], "", 0, 0, false},
      {"absent", root["missing"], "", 0, 0, false},
      {"numeric string", root["ns"], "17", 17, 17, true},
      {"numeric string with spaces", root["nsf"], " 2.5 ", 2, 2.5, true},
      {"negative numeric string", root["nsneg"], "-8", -8, -8, true},
      {"exponent string", root["nexp"], "1e3", 1000, 1000, true},
      {"partly numeric string", root["bad"], "12abc", 0, 0, false},
      {"inf is not a number", root["inf"], "inf", 0, 0, false},
      {"string TRUE", root["strue"], "TRUE", 0, 0, true},
      {"string false", root["sfalse"], "false", 0, 0, false},
      {"array", root["arr"], "", 0, 0, false},
      {"object", root["obj"], "", 0, 0, false},
      {"array element", root["arr"][1], "2", 2, 2, true},
      {"index past the end", root["arr"][3], "", 0, 0, false},
      {"index into an object", root["obj"][0], "", 0, 0, false},
      {"key into an array", root["arr"]["k"], "", 0, 0, false},
      {"absent chain", root["a"]["b"][3]["c"], "", 0, 0, false},
      {"key into a string", root["s"]["k"], "", 0, 0, false},
      {"nested", root["arr"][2][0], "3", 3, 3, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.node.AsString(), row.asString);
    EXPECT_EQ(row.node.AsInt(), row.asInt);
    // INT_MAX stands for values too large for an int. Their 64-bit reading is larger, so it cannot
    // be compared with asInt.
    if (row.asInt != INT_MAX) {
      EXPECT_EQ(row.node.AsLong(), row.asInt);
    }
    EXPECT_DOUBLE_EQ(row.node.AsDouble(), row.asDouble);
    EXPECT_EQ(row.node.AsBool(), row.asBool);
  }
  // 12345678901234567890 fits in an unsigned 64-bit number but not in a signed one, so AsLong
  // stops at its maximum.
  EXPECT_EQ(root["huge"].AsLong(), INT64_MAX);
  // 1e100 is beyond any float; the reading stops at the largest finite value and does not become
  // infinity.
  EXPECT_EQ(root["big"].AsFloat(), std::numeric_limits<float>::max());
  EXPECT_EQ(root["nf"].AsLong(), -3);
  // Only whole numbers from 0 read as unsigned, past AsLong's range too.
  EXPECT_EQ(root["huge"].AsUnsigned(), 12345678901234567890u);
  EXPECT_EQ(root["i"].AsUnsigned(), 42u);
  // Stricter than AsInt: the text "17" and the value true give 0 here, though AsInt reads them as
  // 17 and 1.
  for (const char* other : {"neg", "f", "ns", "t", "n", "arr"}) EXPECT_EQ(root[other].AsUnsigned(), 0u) << other;
}

// HasMember is the way to tell a member that is null from one that is absent, since both read as
// null.
TEST(JsonNodeTest, KindQueriesAndCollections) {
  JsonNode root = ParseOk(R"({"z": 1, "a": [true, null], "m": {"y": 1, "b": 2}, "n": null})");
  EXPECT_TRUE(root.IsObject());
  EXPECT_THAT(root.Keys(), ElementsAre("z", "a", "m", "n"));  // document order, not sorted
  EXPECT_THAT(root["m"].Keys(), ElementsAre("y", "b"));
  EXPECT_EQ(root.Count(), 4u);

  EXPECT_TRUE(root.HasMember("n"));  // present, though null
  EXPECT_TRUE(root["n"].IsNull());
  EXPECT_FALSE(root.HasMember("missing"));
  EXPECT_TRUE(root["missing"].IsNull());
  // An array has no members, so an index written as text finds nothing.
  EXPECT_FALSE(root["a"].HasMember("0"));

  EXPECT_TRUE(root["z"].IsNumber());
  EXPECT_TRUE(root["a"].IsArray());
  EXPECT_TRUE(root["a"][0].IsBool());
  EXPECT_EQ(root["a"].Items().size(), 2u);
  EXPECT_TRUE(root["a"].Items()[1].IsNull());

  // Absent, scalars and objects have no items; absent and scalars no keys and no count.
  for (const JsonNode& node : {root["missing"], root["z"], root["m"]})
    EXPECT_TRUE(node.Items().empty());
  // Unlike Items above, the third node is an array here: it has items but no keys.
  for (const JsonNode& node : {root["missing"], root["z"], root["a"]})
    EXPECT_TRUE(node.Keys().empty());
  EXPECT_EQ(root["missing"].Count(), 0u);
  EXPECT_EQ(root["z"].Count(), 0u);
}

TEST(JsonNodeTest, NodesKeepTheirDocumentAlive) {
  // Declared outside the block so that it outlives root, the node it was taken from.
  JsonNode word;
  {
    JsonNode root = ParseOk(R"({"words": [{"word": "EAT"}]})");
    word = root["words"][0];
  }
  // By now root and the Result that held it are gone, so word must hold a share of the document
  // itself.
  EXPECT_EQ(word["word"].AsString(), "EAT");
}

TEST(JsonNodeTest, ParseErrorNamesTheFileAndPosition) {
  // Has to exist before the parsing starts, or lines logged by it would be missed by the check
  // further down.
  LogCapture log;
  Result<JsonNode> node = JsonNode::Parse("{\n  \"id\": \"a\",\n  \"type\": ,\n}", "levels/level_3.json");
  ASSERT_FALSE(node.Ok());
  EXPECT_THAT(node.Error(), HasSubstr("levels/level_3.json"));
  // The comma stands where a value is due. The first two lines take 2 + 13 = 15 bytes, and ten
  // characters precede the comma on the third, which gives column 11 and offset 15 + 10 = 25.
  EXPECT_THAT(node.Error(), HasSubstr("line 3, column 11"));
  EXPECT_THAT(node.Error(), HasSubstr("byte offset 25"));

  // In order: no text, an unclosed object, a comma before the closing bracket, a byte that is not
  // valid UTF-8, and a keyword cut short.
  for (std::string_view bad : {"", "{\"a\": 1", "[1,]", "{\"a\": \"\xFF\"}", "nul"}) {
    SCOPED_TRACE(bad);
    Result<JsonNode> parsed = JsonNode::Parse(bad, "x.json");
    EXPECT_FALSE(parsed.Ok());
    EXPECT_THAT(parsed.Error(), HasSubstr("x.json"));
  }
  EXPECT_TRUE(log.Lines().empty());  // the caller logs, knowing what it does instead

  // A document that is just null parses, and reads as null.
  Result<JsonNode> null = JsonNode::Parse("null", "save.json");
  ASSERT_TRUE(null.Ok());
  EXPECT_TRUE(null->IsNull());
}

TEST(JsonNodeTest, DocumentsNestedDeeperThanTheLimitAreRefused) {
  // Builds exactly depth levels, arrays at even positions and objects at odd ones, so both kinds
  // count toward the limit. The second loop runs backward to close them in matching order;
  // nested(2) is [{"a":1}].
  auto nested = [](int depth, std::string inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"a\":" : "[";
    text += inner.empty() ? "1" : inner;
    for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
    return text;
  };
  // 512 levels are still accepted. The outermost is position 0, hence an array.
  EXPECT_TRUE(ParseOk(nested(512)).IsArray());
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(ParseOk(nested(512, "\"[[{{\\\"[\"")).IsArray());

  Result<JsonNode> deeper = JsonNode::Parse(nested(513), "deep.json");
  EXPECT_FALSE(deeper.Ok());
  // A pair of levels opens with 1 + 5 = 6 bytes, so the 512 allowed levels take 256 * 6 = 1536.
  // The bracket that opens level 513 is at offset 1536, column 1537, and the error points at it.
  EXPECT_THAT(deeper.Error(), HasSubstr("deep.json: invalid JSON at line 1, column 1537 (byte offset 1536)"));
  EXPECT_THAT(deeper.Error(), HasSubstr("nested deeper than 512 levels"));
  // Far deeper, as a damaged file may be: refused the same way, without exhausting the stack.
  EXPECT_THAT(JsonNode::Parse(std::string(1000000, '['), "deep.json").Error(),
              HasSubstr("nested deeper than 512 levels"));
}

}  // namespace
}  // namespace engine
