// Compact JSON writer with the standard escapes.
#include "framework/Utilities/JsonWriter.h"

#include <cstdio>
#include <string_view>

#include "engine/io/Text.h"

namespace Tamsk {
namespace {

void Write(std::string& out, const SaveValue& value, bool q);

// Ill-formed UTF-8 would make the whole save unreadable to the JSON reader on the next start,
// so it is written as U+FFFD and the rest of the document stays readable.
void AppendJsonString(std::string& out, std::string_view text, bool addQuoteEscapes) {
  if (addQuoteEscapes) out += '\\';
  out += '"';
  std::string valid;
  if (!engine::Text::IsValidUtf8(text)) {
    valid = engine::Text::ToValidUtf8(text);
    text = valid;
  }
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  if (addQuoteEscapes) out += '\\';
  out += '"';
}

void WriteRecord(std::string& out, const SaveRecord& record, bool q) {
  out += '{';
  bool first = true;
  for (const auto& [key, member] : record.Members()) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key, q);
    out += ':';
    Write(out, member, q);
  }
  out += '}';
}

void Write(std::string& out, const SaveValue& value, bool q) {
  if (value.IsString()) {
    AppendJsonString(out, value.AsString(), q);
  } else if (value.IsBool()) {
    out += value.AsBool() ? "true" : "false";
  } else if (value.IsInt()) {
    out += std::to_string(value.AsInt());
  } else if (value.IsLong()) {
    out += std::to_string(value.AsLong());
  } else if (value.IsUnsigned()) {
    out += std::to_string(value.AsUnsigned());
  } else if (value.IsDouble()) {
    // A real number that has no text (infinite, not a number) is no number at all.
    out += engine::Text::FormatNumber(value.AsDouble(), "null");
  } else if (value.IsNull()) {
    out += "null";
  } else if (value.IsRecord()) {
    WriteRecord(out, value.AsRecord(), q);
  } else {
    out += '[';
    bool first = true;
    for (const auto& element : value.AsList()) {
      if (!first) out += ',';
      first = false;
      Write(out, element, q);
    }
    out += ']';
  }
}

}  // namespace

std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes) {
  std::string out;
  Write(out, data, addQuoteEscapes);
  return out;
}

}  // namespace Tamsk
