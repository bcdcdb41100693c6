// Readable full type names for log lines ("Tamsk.ScreenManager").
#pragma once

#include <string>
#include <typeinfo>

namespace Tamsk {

std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}

}  // namespace Tamsk
