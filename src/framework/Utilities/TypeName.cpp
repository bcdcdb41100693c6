// Writes a type's full name with dots between its namespaces.
#include "framework/Utilities/TypeName.h"

#include "engine/core/TypeName.h"

namespace Tamsk {

std::string FullTypeName(const std::type_info& type) {
  const std::string name = engine::TypeName(type);
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = engine::TypeName(type);
  // Namespaces end before the template arguments, which may hold qualified names of their own.
  const size_t arguments = name.find('<');
  const size_t lastScope = name.rfind("::", arguments == std::string::npos ? std::string::npos : arguments);
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Tamsk
