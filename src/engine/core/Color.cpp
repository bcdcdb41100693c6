// Colour parsing from the catalogue's hex notation.
#include "engine/core/Color.h"

namespace engine {

// Turns each pair of hex digits into one channel byte, starting from opaque black so that a text
// without an alpha pair keeps alpha 255.
std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint8_t bytes[4] = {0, 0, 0, 255};
  // The length check above leaves whole pairs after the '#', so text[i + k] stays in range.
  for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
    int value = 0;
    for (size_t k = 0; k < 2; ++k) {
      char c = text[i + k];
      int digit = (c >= '0' && c <= '9') ? c - '0'
                  : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                  : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                           : -1;
      if (digit < 0) return std::nullopt;
      // The high digit comes first: "8F" gives 8, then 8 * 16 + 15 = 143.
      value = value * 16 + digit;
    }
    bytes[b] = static_cast<uint8_t>(value);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
