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

// The type's own name without its namespaces ("ScreenManager"); template arguments stay as written.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace Tamsk
