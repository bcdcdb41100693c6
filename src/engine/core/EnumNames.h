// The names of an enumeration whose values run 0, 1, 2, ... kept as one table in value order, so
// adding a value means adding its name in one place.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The name of value in names; "" for a value outside the table.
template <class E, std::size_t N>
  requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value, const std::array<std::string_view, N>& names) {
  const auto index = static_cast<std::underlying_type_t<E>>(value);
  if (std::cmp_less(index, 0) || !std::cmp_less(index, N)) return {};
  return names[static_cast<std::size_t>(index)];
}

}  // namespace engine
