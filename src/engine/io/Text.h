// Unicode text helpers on ICU: lower-casing, culture-aware comparison, code points and trimming.
// All text is UTF-8; ill-formed bytes never crash and count as U+FFFD (one per maximal ill-formed
// subsequence).
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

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

  // Strict: rejects overlong forms, surrogates, values above U+10FFFF and truncated sequences.
  static bool IsValidUtf8(std::string_view utf8);
  // The text with every ill-formed subsequence replaced by U+FFFD.
  static std::string ToValidUtf8(std::string_view utf8);

  // The one reader of numbers written as text. Strict and the same in every locale: the whole
  // text must be an optional '-' and decimal digits, for floating-point types with an optional
  // fraction and exponent. White space, '+', hex, "inf", "nan", trailing characters and values
  // outside the type's range are refused (false, out unchanged).
  template <class T>
  static bool ParseNumber(std::string_view text, T& out) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return false;
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) return false;
    }
    out = value;
    return true;
  }

  // The shortest decimal text that ParseNumber reads back as the same value ("0.1", "1e+100",
  // "-3"), the same in every locale. Non-finite values have no such text and give nonFinite.
  static std::string FormatNumber(double value, std::string_view nonFinite = "0") {
    if (!std::isfinite(value)) return std::string(nonFinite);
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string(nonFinite);
  }

  // Text from outside shown in a log or error line: between quotation marks, with '"', '\\' and
  // control characters escaped and bytes that are not UTF-8 written as \xNN, so nothing reaches a
  // terminal raw; cut after maxCodePoints characters with "..." after the closing mark.
  static std::string Quote(std::string_view text, size_t maxCodePoints = 40);
};

}  // namespace engine
