// Text helpers implemented with ICU (uchar, ustring, the root collator and the UTF-8 macros).
#include "engine/io/Text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <climits>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// ICU takes int32_t lengths.
bool FitsIcu(std::string_view text) { return text.size() < static_cast<size_t>(INT32_MAX / 4); }

// Decodes the code point at offset i (advancing i); ill-formed input gives U+FFFD.
char32_t Next(std::string_view text, size_t& i) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t length = text.size();
  UChar32 c;
  U8_NEXT_OR_FFFD(s, i, length, c);
  return static_cast<char32_t>(c);
}

void Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  char buffer[U8_MAX_LENGTH];
  int32_t length = 0;
  U8_APPEND_UNSAFE(buffer, length, static_cast<UChar32>(c));
  out.append(buffer, static_cast<size_t>(length));
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out(utf8.size(), u'\0');  // UTF-16 never needs more units than UTF-8 bytes
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(),
                       static_cast<int32_t>(utf8.size()), static_cast<UChar32>(kReplacement),
                       nullptr, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<size_t>(length));
  return out;
}

std::string ToUtf8(const std::u16string& utf16) {
  std::string out(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                     static_cast<int32_t>(utf16.size()), static_cast<UChar32>(kReplacement),
                     nullptr, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<size_t>(length));
  return out;
}

struct CollatorHolder {
  CollatorHolder() {
    UErrorCode status = U_ZERO_ERROR;
    collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !collator) {
      collator.reset();
      Log::Error(std::string("Text: cannot create the root collator (") + u_errorName(status) +
                 "); comparing by code point instead");
    } else {
      collator->setStrength(icu::Collator::TERTIARY);
    }
  }
  std::mutex mutex;  // compare is const in ICU, but the guard costs little and removes any doubt
  std::unique_ptr<icu::Collator> collator;
};

CollatorHolder& SharedCollator() {
  static CollatorHolder holder;  // created once; function-local statics initialise thread-safely
  return holder;
}

int CodePointCompare(std::string_view a, std::string_view b) {
  std::u32string ca = Text::CodePoints(a);
  std::u32string cb = Text::CodePoints(b);
  return ca < cb ? -1 : (cb < ca ? 1 : 0);
}

}  // namespace

std::string Text::ToLower(std::string_view utf8) {
  if (IsAscii(utf8)) {
    // Root lower-casing of ASCII letters is exactly A-Z to a-z.
    std::string out(utf8);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  if (!FitsIcu(utf8)) {
    Log::Error("Text::ToLower: text too long, left unchanged");
    return std::string(utf8);
  }
  std::u16string source = ToUtf16(utf8);
  std::u16string lower(source.size() + 16, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), source.data(),
                                static_cast<int32_t>(source.size()), "", &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    // Full case mapping can grow the text ("İ" becomes two code points).
    lower.assign(static_cast<size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    length = u_strToLower(lower.data(), static_cast<int32_t>(lower.size()), source.data(),
                          static_cast<int32_t>(source.size()), "", &status);
  }
  if (U_FAILURE(status)) return ToValidUtf8(utf8);
  lower.resize(static_cast<size_t>(length));
  return ToUtf8(lower);
}

int Text::Compare(std::string_view a, std::string_view b) {
  CollatorHolder& holder = SharedCollator();
  if (holder.collator && FitsIcu(a) && FitsIcu(b)) {
    std::lock_guard<std::mutex> lock(holder.mutex);
    UErrorCode status = U_ZERO_ERROR;
    // compareUTF8 reads ill-formed bytes as U+FFFD.
    UCollationResult result = holder.collator->compareUTF8(
        icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_SUCCESS(status)) return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
  }
  return CodePointCompare(a, b);
}

size_t Text::CodePointLength(std::string_view utf8) {
  size_t count = 0;
  for (size_t i = 0; i < utf8.size();) {
    Next(utf8, i);
    ++count;
  }
  return count;
}

std::u32string Text::CodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out.push_back(Next(utf8, i));
  return out;
}

std::string Text::FromCodePoints(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

std::string Text::FromCodePoint(char32_t codePoint) {
  std::string out;
  Append(out, codePoint);
  return out;
}

std::string Text::Trim(std::string_view utf8) {
  if (!FitsIcu(utf8)) return std::string(utf8);  // backward decoding takes 32-bit offsets
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  int32_t begin = 0;
  int32_t end = static_cast<int32_t>(utf8.size());
  while (begin < end) {
    int32_t next = begin;
    UChar32 c;
    U8_NEXT_OR_FFFD(s, next, end, c);
    if (!u_isUWhiteSpace(c)) break;
    begin = next;
  }
  while (end > begin) {
    int32_t previous = end;
    UChar32 c;
    U8_PREV_OR_FFFD(s, begin, previous, c);
    if (!u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return std::string(utf8.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin)));
}

std::string Text::Quoted(std::string_view text) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string(...) when inlined.
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

bool Text::IsValidUtf8(std::string_view utf8) {
  const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
  const size_t length = utf8.size();
  for (size_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string Text::ToValidUtf8(std::string_view utf8) {
  if (IsValidUtf8(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size() + 8);
  for (size_t i = 0; i < utf8.size();) Append(out, Next(utf8, i));
  return out;
}

}  // namespace engine
