// A TrueType font file at one pixel size (SDL_ttf), with its metrics and a glyph atlas made when a
// first glyph is drawn and grown as more are. Fonts are shared per (file, pixel size) and work
// without a window; a size that only measured text (a best-fit probe) has no atlas. Every size of
// a file uses the file's one open face.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Texture;

class Font {
 public:
  // A glyph's ink box relative to the pen on the baseline (pixels, y up) and its place in the atlas.
  struct Glyph {
    int left = 0, bottom = 0, width = 0, height = 0;
    int atlasX = 0, atlasY = 0;  // top-left corner in the atlas surface
    bool visible = false;        // false for blanks, or when the atlas had no room
  };

  // The font of file at pixelSize (clamped to 1..1000); null when the file cannot be opened, with
  // one error line naming the file the first time.
  static std::shared_ptr<Font> Get(const std::string& file, int pixelSize);
  // Closes the sizes nothing holds any more (no text is built with them), atlas and all.
  static void ReleaseUnused();
  static size_t OpenCount();
  static std::string RegularPath();
  static std::string BoldPath();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  int ascent() const { return ascent_; }    // above the baseline
  int descent() const { return descent_; }  // below the baseline, negative
  int height() const { return ascent_ - descent_; }
  int lineSkip() const { return lineSkip_; }  // baseline to baseline

  int Advance(char32_t codePoint);
  int Kerning(char32_t previous, char32_t next);
  // Rasterises the glyph into the atlas on first use.
  const Glyph& GetGlyph(char32_t codePoint);

  // Null until a glyph has been drawn.
  std::shared_ptr<Texture> atlas() const { return atlas_; }
  // Changes when the atlas is replaced by a larger one (glyph coordinates stay, uvs change).
  unsigned generation() const { return generation_; }

  static constexpr int MaxAtlasSize = 4096;

 private:
  struct Face;
  Font(std::shared_ptr<Face> face, int pixelSize);
  bool Place(int width, int height, int* x, int* y);
  // Twice the height, or twice the width for a glyph wider than the atlas; old glyphs keep their
  // place at the top left.
  bool GrowAtlas(bool wider);

  std::shared_ptr<Face> face_;
  int pixelSize_, ascent_, descent_, lineSkip_;
  std::map<char32_t, int> advances_;
  std::unordered_map<uint64_t, int> kernings_;  // by the pair's code points, previous in the high half
  std::map<char32_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  unsigned generation_ = 0;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;  // shelf packing with a 1-pixel gap
};

}  // namespace engine
