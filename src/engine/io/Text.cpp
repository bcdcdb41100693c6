// Text helpers: the UTF-8 macros of ICU's headers, and ICU itself (the root collator, case mapping
// and the White_Space property) loaded with the first text that needs more than ASCII.
#include "engine/io/Text.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>
#include <unicode/uvernum.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiLetters(std::string_view text) {
  for (char c : text) {
    if (!IsAsciiLetter(c)) return false;
  }
  return true;
}
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ICU takes int32_t lengths.
bool FitsIcu(std::string_view text) { return text.size() < static_cast<size_t>(INT32_MAX / 4); }

// ICU's entry points carry its version ("ucol_open_72"); its headers name them so.
#define WORDGAME_ICU_SYMBOL_TEXT(name) #name
#define WORDGAME_ICU_SYMBOL(name) WORDGAME_ICU_SYMBOL_TEXT(name)

// ICU, opened when a text first needs it: the game's words and texts are ASCII, and the two
// libraries (their symbol tables and relocations) are a good part of a window's memory.
struct Icu {
  SharedLibrary common{"libicuuc.so." U_ICU_VERSION_SHORT, "ICU"};
  SharedLibrary::Function<decltype(u_strToLower)> toLower{common, WORDGAME_ICU_SYMBOL(u_strToLower)};
  SharedLibrary::Function<decltype(u_strFromUTF8WithSub)> fromUtf8{common, WORDGAME_ICU_SYMBOL(u_strFromUTF8WithSub)};
  SharedLibrary::Function<decltype(u_strToUTF8WithSub)> toUtf8{common, WORDGAME_ICU_SYMBOL(u_strToUTF8WithSub)};
  SharedLibrary::Function<decltype(u_isUWhiteSpace)> isWhiteSpace{common, WORDGAME_ICU_SYMBOL(u_isUWhiteSpace)};
  SharedLibrary::Function<decltype(u_errorName)> errorName{common, WORDGAME_ICU_SYMBOL(u_errorName)};
  SharedLibrary collation{"libicui18n.so." U_ICU_VERSION_SHORT, "ICU collation"};
  SharedLibrary::Function<decltype(ucol_open)> openCollator{collation, WORDGAME_ICU_SYMBOL(ucol_open)};
  SharedLibrary::Function<decltype(ucol_setStrength)> setStrength{collation, WORDGAME_ICU_SYMBOL(ucol_setStrength)};
  SharedLibrary::Function<decltype(ucol_strcollUTF8)> collateUtf8{collation, WORDGAME_ICU_SYMBOL(ucol_strcollUTF8)};
  UCollator* collator = nullptr;  // the root collator at tertiary strength; null if it failed
  std::mutex collatorMutex;       // collating is const in ICU, but the guard costs little
};

// Null, with one error line, when ICU cannot be loaded.
Icu* LoadedIcu() {
  static Icu* loaded = []() -> Icu* {
    static Icu icu;
    if (!icu.common.Usable() || !icu.collation.Usable()) {
      Log::Error("Text: " + (icu.common.Usable() ? icu.collation.Error() : icu.common.Error()) +
                 "; text outside ASCII is compared by code point and kept as it is");
      return nullptr;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu.collator = icu.openCollator("", &status);  // "" is the root locale
    if (U_FAILURE(status) || !icu.collator) {
      icu.collator = nullptr;
      Log::Error(std::string("Text: cannot create the root collator (") + icu.errorName(status) +
                 "); comparing by code point instead");
    } else {
      icu.setStrength(icu.collator, UCOL_TERTIARY);
    }
    return &icu;
  }();
  return loaded;
}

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

// One ICU conversion into out, made capacity units long and cut to what was written; empty when
// the conversion fails.
template <class Out, class In, class Convert>
Out Converted(Convert convert, const In& in, size_t capacity) {
  Out out(capacity, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  convert(out.data(), static_cast<int32_t>(out.size()), &length, in.data(), static_cast<int32_t>(in.size()),
          static_cast<UChar32>(kReplacement), nullptr, &status);
  if (U_FAILURE(status)) return {};
  out.resize(static_cast<size_t>(length));
  return out;
}

std::u16string ToUtf16(const Icu& icu, std::string_view utf8) {
  // UTF-16 never needs more units than UTF-8 bytes.
  return Converted<std::u16string>(icu.fromUtf8, utf8, utf8.size());
}

std::string ToUtf8(const Icu& icu, const std::u16string& utf16) {
  return Converted<std::string>(icu.toUtf8, utf16, utf16.size() * 3);
}

// The root collation of two texts of ASCII letters alone, which is the alphabet ignoring case
// first (a shorter text before a longer one it begins), then at the first letter that differs
// only in case, lower case first.
int CompareAsciiLetters(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const char x = AsciiLower(a[i]), y = AsciiLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;  // 'a' (0x61) above 'A' (0x41) comes first
  }
  return 0;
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
    for (char& c : out) c = AsciiLower(c);
    return out;
  }
  const Icu* icu = LoadedIcu();
  if (!icu) return ToValidUtf8(utf8);
  if (!FitsIcu(utf8)) {
    Log::Error("Text::ToLower: text too long, left unchanged");
    return std::string(utf8);
  }
  std::u16string source = ToUtf16(*icu, utf8);
  std::u16string lower(source.size() + 16, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = icu->toLower(lower.data(), static_cast<int32_t>(lower.size()), source.data(),
                                static_cast<int32_t>(source.size()), "", &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    // Full case mapping can grow the text ("İ" becomes two code points).
    lower.assign(static_cast<size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    length = icu->toLower(lower.data(), static_cast<int32_t>(lower.size()), source.data(),
                          static_cast<int32_t>(source.size()), "", &status);
  }
  if (U_FAILURE(status)) return ToValidUtf8(utf8);
  lower.resize(static_cast<size_t>(length));
  return ToUtf8(*icu, lower);
}

int Text::Compare(std::string_view a, std::string_view b) {
  if (IsAsciiLetters(a) && IsAsciiLetters(b)) return CompareAsciiLetters(a, b);
  Icu* icu = LoadedIcu();
  if (icu && icu->collator && FitsIcu(a) && FitsIcu(b)) {
    std::lock_guard<std::mutex> lock(icu->collatorMutex);
    UErrorCode status = U_ZERO_ERROR;
    // Ill-formed bytes read as U+FFFD.
    const UCollationResult result = icu->collateUtf8(icu->collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                     static_cast<int32_t>(b.size()), &status);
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
  if (IsAscii(utf8)) {
    // The ASCII members of the White_Space property.
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    size_t begin = 0, end = utf8.size();
    while (begin < end && space(utf8[begin])) ++begin;
    while (end > begin && space(utf8[end - 1])) --end;
    return std::string(utf8.substr(begin, end - begin));
  }
  const Icu* icu = LoadedIcu();
  if (!icu) return std::string(utf8);
  // Where each code point starts and whether it is white space; the text ends at the last start
  // that is followed by none but white space.
  size_t begin = utf8.size(), end = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const char32_t c = Next(utf8, i);
    if (icu->isWhiteSpace(static_cast<UChar32>(c)) != 0) continue;
    begin = std::min(begin, start);
    end = i;
  }
  if (begin >= end) return {};
  return std::string(utf8.substr(begin, end - begin));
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

std::string Text::Quote(std::string_view text, size_t maxCodePoints) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const size_t length = text.size();
  std::string out = "\"";
  char escape[16];
  size_t shown = 0;
  size_t i = 0;
  while (i < length && shown < maxCodePoints) {
    const size_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    ++shown;
    if (c < 0) {
      for (size_t b = start; b < i; ++b) {
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(s[b]));
        out += escape;
      }
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
      out += escape;
    } else if (c >= 0x80 && c <= 0x9F) {
      // C1 controls: a terminal takes U+009B as the start of a control sequence.
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out.append(text.substr(start, i - start));
    }
  }
  out += '"';
  if (i < length) out += "...";
  return out;
}

}  // namespace engine
