// Lenient JSON node: parsing with position-bearing errors and forgiving typed reads.
#include "engine/io/JsonNode.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Saturating.h"
#include "engine/io/Text.h"

namespace engine {
namespace {

// The result is a view into the caller's characters, so it lasts only as long as they do. Text
// that is all white space gives an empty view.
std::string_view TrimAscii(std::string_view s) {
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// A number written as text, the way a lenient reader accepts it: decimal integer or float, with
// white space around and an optional sign. Hex, inf and nan are not numbers here.
struct ParsedNumber {
  // Says which of the two values below is filled in; the other one stays 0.
  bool isInteger = false;
  int64_t integer = 0;
  double real = 0;
};

// Gives nothing for text that is not a number as a whole, which the typed reads turn into 0 or
// false.
std::optional<ParsedNumber> NumberFromText(std::string_view text) {
  text = TrimAscii(text);
  // "+5" goes on as "5", and a lone "+" becomes empty and is refused by the next line.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  ParsedNumber number;
  // The integer reading is tried first because a double holds whole numbers exactly only up to
  // 2^53: "9007199254740993" keeps its last digit here, while as a double it would end in 2.
  if (Text::ParseNumber(text, number.integer)) {
    number.isInteger = true;
    return number;
  }
  // Out-of-range integers land here too and read as a (saturating) real.
  if (!Text::ParseNumber(text, number.real)) return std::nullopt;
  return number;
}

// Casting a double outside the int64_t range is undefined behaviour, so both ends are checked
// before the cast. 3.9 gives 3 and -3.9 gives -3.
int64_t SaturateToLong(double value) {
  // 2^63 is exactly representable; anything at or above it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);  // truncates toward zero
}

std::string ErrorDetail(const char* what) {
  std::string_view text(what);
  size_t column = text.find("column ");
  if (column != std::string_view::npos) {
    size_t colon = text.find(": ", column);
    if (colon != std::string_view::npos) return std::string(text.substr(colon + 2));
  }
  return std::string(text);
}

std::string PositionText(std::string_view text, size_t offset) {
  // An error at the end of the input can lie past the last character; the clamp keeps the loop
  // below inside the text.
  if (offset > text.size()) offset = text.size();
  size_t line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1) +
         " (byte offset " + std::to_string(offset) + ")";
}

// The offset of the first bracket that opens a level deeper than maxDepth, or npos. Brackets
// inside strings do not count; the text need not be valid JSON.
size_t FirstTooDeep(std::string_view text, size_t maxDepth) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the character after a backslash, so an escaped quote does not end the string and
      // expose its brackets to the count.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The level is counted before the comparison: with maxDepth 2, "[[[" returns offset 2.
      if (++depth > maxDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Only reached with depth above 0. Unmatched closers would otherwise wrap the unsigned
      // count, and "]][" would be reported as too deep instead of as the syntax error it is.
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

Result<JsonNode> JsonNode::Parse(std::string_view text, std::string_view fileName) {
  // Checked before the parser runs, so a tree deeper than MaxDepth is never built.
  if (size_t deep = FirstTooDeep(text, MaxDepth); deep != std::string_view::npos) {
    return Failure(std::string(fileName) + ": invalid JSON at " + PositionText(text, deep) + ": nested deeper than " +
                   std::to_string(MaxDepth) + " levels");
  }
  try {
    auto document = std::make_shared<const Json>(Json::parse(text.begin(), text.end()));
    // Taken before the move below: function arguments have no fixed evaluation order, so calling
    // get() inside that call could read an already emptied pointer.
    const Json* root = document.get();
    return JsonNode(std::move(document), root);
  } catch (const nlohmann::json::parse_error& e) {
    // The reported byte is 1-based and points at the character that broke the parse.
    size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    return Failure(std::string(fileName) + ": invalid JSON at " + PositionText(text, offset) + ": " +
                   ErrorDetail(e.what()));
  } catch (const std::exception& e) {
    // The library throws only its own exceptions and bad_alloc, all of them std::exception.
    return Failure(std::string(fileName) + ": cannot parse JSON: " + e.what());
  }
}

// A member whose value is JSON null counts as present. This tells {"a": null} from {}, which
// operator[] followed by IsNull cannot.
bool JsonNode::HasMember(std::string_view key) const {
  return value_ != nullptr && value_->is_object() && value_->find(key) != value_->end();
}

bool JsonNode::IsNull() const { return value_ == nullptr || value_->is_null(); }
bool JsonNode::IsObject() const { return value_ != nullptr && value_->is_object(); }
bool JsonNode::IsArray() const { return value_ != nullptr && value_->is_array(); }
bool JsonNode::IsString() const { return value_ != nullptr && value_->is_string(); }
bool JsonNode::IsNumber() const { return value_ != nullptr && value_->is_number(); }
// The library's test covers signed and unsigned values alike, so 5 and -5 both pass, while 5.0 and
// 1e3 are stored as floats.
bool JsonNode::IsInteger() const { return value_ != nullptr && value_->is_number_integer(); }
bool JsonNode::IsBool() const { return value_ != nullptr && value_->is_boolean(); }

// A miss gives a null node rather than an error, so lookups can be chained: node["a"]["b"] is a
// null node when "a" is absent.
JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return JsonNode();
  auto it = value_->find(key);
  if (it == value_->end()) return JsonNode();
  // The child points into the shared tree and holds a share of it, so it outlives this node. The
  // tree is const, so the address stays valid.
  return JsonNode(document_, &*it);
}

JsonNode JsonNode::operator[](size_t index) const {
  if (!IsArray() || index >= value_->size()) return JsonNode();
  return JsonNode(document_, &(*value_)[index]);
}

// The kind test is needed because the library's size() gives 1 for a string, number or bool.
size_t JsonNode::Count() const { return IsArray() || IsObject() ? value_->size() : 0; }

std::vector<JsonNode> JsonNode::Items() const {
  std::vector<JsonNode> items;
  if (!IsArray()) return items;
  items.reserve(value_->size());
  for (const Json& element : *value_) items.push_back(JsonNode(document_, &element));
  return items;
}

std::vector<std::string> JsonNode::Keys() const {
  std::vector<std::string> keys;
  if (!IsObject()) return keys;
  keys.reserve(value_->size());
  for (auto it = value_->begin(); it != value_->end(); ++it) keys.push_back(it.key());
  return keys;
}

std::string JsonNode::AsString() const {
  if (value_ == nullptr) return {};
  switch (value_->type()) {
    case Json::value_t::string:
      return value_->get_ref<const std::string&>();
    case Json::value_t::boolean:
      return value_->get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
      // The parser stores integers without a minus sign as unsigned, so this case is for negative
      // ones. The next case reads the full unsigned range, so 18446744073709551615 is not printed
      // as -1.
      return std::to_string(value_->get<int64_t>());
    case Json::value_t::number_unsigned:
      return std::to_string(value_->get<uint64_t>());
    case Json::value_t::number_float:
      // A parsed document holds finite numbers only: the reader refuses one past the double range.
      return Text::FormatNumber(value_->get<double>());
    default:
      return {};
  }
}

int64_t JsonNode::AsLong() const {
  if (value_ == nullptr) return 0;
  switch (value_->type()) {
    case Json::value_t::number_integer:
      return value_->get<int64_t>();
    case Json::value_t::number_unsigned: {
      uint64_t v = value_->get<uint64_t>();
      constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
      // Compared while still unsigned, since a cast first could turn a large value negative.
      // 9223372036854775808 gives 9223372036854775807.
      return v > kMax ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(v);
    }
    case Json::value_t::number_float:
      return SaturateToLong(value_->get<double>());
    case Json::value_t::boolean:
      return value_->get<bool>() ? 1 : 0;
    case Json::value_t::string: {
      auto number = NumberFromText(value_->get_ref<const std::string&>());
      if (!number) return 0;
      // "42" is used as it is; "3.9" goes through the real value and gives 3, "1e3" gives 1000.
      return number->isInteger ? number->integer : SaturateToLong(number->real);
    }
    default:
      return 0;
  }
}

// Narrows in two steps: 1e30 first becomes the largest int64_t, then the largest int.
int JsonNode::AsInt() const { return SaturateToInt(AsLong()); }

uint64_t JsonNode::AsUnsigned() const {
  if (value_ == nullptr) return 0;
  // Must come before the signed test, which also accepts unsigned values: read as int64_t, one of
  // 2^63 or more would look negative and give 0.
  if (value_->is_number_unsigned()) return value_->get<uint64_t>();
  if (value_->is_number_integer() && value_->get<int64_t>() >= 0) return static_cast<uint64_t>(value_->get<int64_t>());
  return 0;
}

std::string JsonNode::Described() const {
  // The quotes tell the string "12" from the number 12 in a report.
  if (IsString()) return Text::Quote(AsString());
  if (IsNumber() || IsBool()) return AsString();
  if (IsObject()) return "an object";
  if (IsArray()) return "an array";
  return "null";
}

double JsonNode::AsDouble() const {
  if (value_ == nullptr) return 0;
  switch (value_->type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return value_->get<double>();
    case Json::value_t::boolean:
      return value_->get<bool>() ? 1 : 0;
    case Json::value_t::string: {
      auto number = NumberFromText(value_->get_ref<const std::string&>());
      if (!number) return 0;
      // Integers beyond 2^53 may be rounded here, as they are for stored numbers above.
      return number->isInteger ? static_cast<double>(number->integer) : number->real;
    }
    default:
      return 0;
  }
}

// Clamps first because converting a double beyond the float range is undefined; 1e300 gives the
// largest float.
float JsonNode::AsFloat() const {
  double value = AsDouble();
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

bool JsonNode::AsBool() const {
  if (value_ == nullptr) return false;
  switch (value_->type()) {
    case Json::value_t::boolean:
      return value_->get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      // Rounding a large integer to double cannot make it zero, so one comparison serves the three
      // number kinds.
      return value_->get<double>() != 0;
    case Json::value_t::string: {
      std::string_view text = TrimAscii(value_->get_ref<const std::string&>());
      // Only the text is folded to lower case, so word must be given in lower case. The size check
      // keeps the indexing in range.
      auto equalsNoCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
          char c = text[i];
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
          if (c != word[i]) return false;
        }
        return true;
      };
      if (equalsNoCase("true")) return true;
      if (equalsNoCase("false")) return false;
      auto number = NumberFromText(text);
      // "0.5" gives true, "0" gives false, and text that is no number, such as "yes", gives false.
      return number && (number->isInteger ? number->integer != 0 : number->real != 0);
    }
    default:
      return false;
  }
}

}  // namespace engine
