// The lenient JSON node over any bytes: parsing never throws and reports errors with the file name;
// every typed read of every node of a parsed document gives an answer.
#include <algorithm>
#include <limits>

#include "FuzzSupport.h"
#include "engine/io/JsonNode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Result<engine::JsonNode> parsed = engine::JsonNode::Parse(fuzz::AsText(data, size), "fuzz.json");
  if (!parsed) {
    FUZZ_CHECK(parsed.Error().starts_with("fuzz.json: "), "an error names the file: " + parsed.Error());
    return 0;
  }
  const engine::JsonNode root = *parsed;
  // Walked without recursion: a deeply nested document must not need a deep stack here either.
  std::vector<engine::JsonNode> pending{root};
  while (!pending.empty()) {
    engine::JsonNode node = pending.back();
    pending.pop_back();
    (void)node.AsString();
    (void)node.AsDouble();
    (void)node.AsFloat();
    (void)node.AsBool();
    const int64_t asLong = node.AsLong();
    const int64_t clamped = std::clamp<int64_t>(asLong, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    FUZZ_CHECK(node.AsInt() == clamped, "AsInt is AsLong saturated to int");
    FUZZ_CHECK(node.IsNull() == !(node.IsObject() || node.IsArray() || node.IsString() || node.IsNumber() || node.IsBool()),
               "a node is of exactly one kind or null");
    if (node.IsObject()) {
      const std::vector<std::string> keys = node.Keys();
      FUZZ_CHECK(keys.size() == node.Count(), "an object counts its members");
      for (const std::string& key : keys) {
        FUZZ_CHECK(node.HasMember(key), "a listed key is a member");
        pending.push_back(node[key]);
      }
      FUZZ_CHECK(node[size_t{0}].IsNull(), "an object has no elements");
    } else if (node.IsArray()) {
      const std::vector<engine::JsonNode> items = node.Items();
      FUZZ_CHECK(items.size() == node.Count(), "an array counts its elements");
      FUZZ_CHECK(node[items.size()].IsNull(), "past the end is a null node");
      FUZZ_CHECK(!node.HasMember("a"), "an array has no members");
      pending.insert(pending.end(), items.begin(), items.end());
    } else {
      FUZZ_CHECK(node.Count() == 0 && node.Items().empty() && node.Keys().empty(), "a scalar has no children");
    }
  }
  return 0;
}
