// Pictures shared by path: each PNG is loaded once, however many images show it, so two screens
// showing the same background hold the very same picture.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/Texture.h"

namespace engine {

class Pictures {
 public:
  // The picture of the file at relativePath (relative to the assets folder), loaded on first use.
  // A file that failed stays cached as null, so it is reported once.
  static std::shared_ptr<Texture> Get(const std::string& relativePath);
  // Forgets every picture; images that hold one keep it.
  static void Clear();
};

}  // namespace engine
