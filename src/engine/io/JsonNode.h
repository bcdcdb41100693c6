// A lenient, read-only view of a parsed JSON document, for level files, the save file and other
// data: absent members and kind mismatches read as empty values instead of failing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// A node shares its document, so copies are cheap and stay valid after the parse result is gone.
// A default-constructed node, an absent member and an out-of-range element are null nodes.
//
// Typed reads never fail:
//   AsString: a string gives its text; a number gives its decimal text (3, -5, 2.5, 1e+100);
//             a bool gives "true" or "false"; null, absent, arrays and objects give "".
//   AsInt, AsLong: an integer gives its value, saturated to the type's range; a float is truncated
//             toward zero (and saturated); a bool gives 0 or 1; a string holding a decimal number
//             (white space around it allowed, "42", " -7 ", "3.9", "1e3") gives that number read
//             the same way; anything else gives 0.
//   AsUnsigned: a whole number from 0 gives its value, also past AsLong's range up to 2^64 - 1;
//             anything else gives 0.
//   AsDouble, AsFloat: numbers give their value (AsFloat saturates to the float range); a bool
//             gives 0 or 1; a numeric string as above is parsed; anything else gives 0.
//   AsBool:   a bool gives its value; a number gives value != 0; a string "true" or "false"
//             (any case, white space around it allowed) gives that value, a numeric string gives
//             value != 0; anything else gives false.
class JsonNode {
 public:
  JsonNode() = default;

  // Arrays and objects nest at most this deep. None of our files comes near it, and a deeper
  // document (only a damaged or hostile one) would make whoever walks the tree recurse without bound.
  static constexpr size_t MaxDepth = 512;

  // Parses a whole document, keeping object members in document order. A syntax error, or a
  // document nested deeper than MaxDepth, fails with a line naming fileName, the line, column and
  // byte offset. A document of JSON null is a null node. Never throws and never logs.
  static Result<JsonNode> Parse(std::string_view text, std::string_view fileName);

  bool HasMember(std::string_view key) const;
  bool IsNull() const;  // also true for absent nodes
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsInteger() const;  // a number written without fraction or exponent
  bool IsBool() const;

  JsonNode operator[](std::string_view key) const;  // absent or not an object: null node
  JsonNode operator[](size_t index) const;          // out of range or not an array: null node

  size_t Count() const;                   // elements of an array, members of an object, else 0
  std::vector<JsonNode> Items() const;    // elements of an array, else empty
  std::vector<std::string> Keys() const;  // member names of an object in document order, else empty

  std::string AsString() const;
  int AsInt() const;
  int64_t AsLong() const;
  uint64_t AsUnsigned() const;
  double AsDouble() const;
  float AsFloat() const;
  bool AsBool() const;

  // How the value reads in a damage report: a string quoted, a number or bool as AsString gives
  // it, else "an object", "an array" or "null".
  std::string Described() const;

 private:
  using Json = nlohmann::ordered_json;
  JsonNode(std::shared_ptr<const Json> document, const Json* value)
      : document_(std::move(document)), value_(value) {}

  std::shared_ptr<const Json> document_;
  const Json* value_ = nullptr;  // points into *document_; null for a null or absent node
};

}  // namespace engine
