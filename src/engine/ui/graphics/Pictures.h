// Pictures shared by path: a PNG in use is in memory once, however many images show it, so two
// screens showing the same background hold the very same picture.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/Texture.h"

namespace engine {

class Pictures {
 public:
  // The picture of the file at relativePath (relative to the assets folder), loaded when no image
  // holds it any more. The cache does not keep a picture alive: one that nothing shows is let go
  // (a pack's background, 2 MB, once faded out), so a long session holds only what is on screen.
  // A file that failed is remembered as failed, so it is reported once.
  static std::shared_ptr<Texture> Get(const std::string& relativePath);
  // Forgets every picture and failure; images that hold one keep it.
  static void Clear();
};

// A picture named by its file, for a value kept to be shown again later (the menus' background):
// it holds nothing while no image shows the picture, and Get loads it again once it was let go.
class PictureRef {
 public:
  PictureRef() = default;
  explicit PictureRef(std::string relativePath) : path_(std::move(relativePath)) {}

  // The picture, or null for an empty reference or a file that cannot be loaded.
  std::shared_ptr<Texture> Get() const { return path_.empty() ? nullptr : Pictures::Get(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
