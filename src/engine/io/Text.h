// Unicode text helpers on ICU: lower-casing, culture-aware comparison, code points and trimming.
// All text is UTF-8; ill-formed bytes never crash and count as U+FFFD (one per maximal ill-formed
// subsequence).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Text {
 public:
  // Full lower-case mapping with the root locale's rules (not the user's locale), so "İ" becomes
  // "i" + U+0307 and a final capital sigma becomes "ς". Pure ASCII input takes a fast path with
  // the same result. Ill-formed bytes come out as U+FFFD.
  static std::string ToLower(std::string_view utf8);

  // Root-locale collation at tertiary strength: culture-aware ("a" < "B"), accent- and
  // case-sensitive ("b" < "B", "cote" < "côte"). Returns <0, 0 or >0.
  static int Compare(std::string_view a, std::string_view b);

  static size_t CodePointLength(std::string_view utf8);
  static std::u32string CodePoints(std::string_view utf8);
  // Values that are not Unicode scalar values (surrogates, above U+10FFFF) become U+FFFD.
  static std::string FromCodePoints(std::u32string_view codePoints);
  static std::string FromCodePoint(char32_t codePoint);

  // Removes Unicode white space (the White_Space property: also no-break and ideographic spaces)
  // at both ends; the bytes in between are kept as they are.
  static std::string Trim(std::string_view utf8);

  // The text between double quotes, as log lines and checker messages show names and words.
  static std::string Quoted(std::string_view text);

  // Strict: rejects overlong forms, surrogates, values above U+10FFFF and truncated sequences.
  static bool IsValidUtf8(std::string_view utf8);
  // The text with every ill-formed subsequence replaced by U+FFFD.
  static std::string ToValidUtf8(std::string_view utf8);
};

}  // namespace engine
