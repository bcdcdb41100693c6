// Fonts through SDL_ttf: metrics for layout, and glyph bitmaps cropped to their ink and packed in
// shelves into an atlas (a white mask, coverage in alpha) that texts tint with vertex colours.
#include "engine/ui/graphics/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {
bool InitTtf() {
  static const bool ready = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error(std::string("Text drawing unavailable: SDL_ttf did not start: ") + TTF_GetError());
    return false;
  }();
  return ready;
}

std::map<std::pair<std::string, int>, std::shared_ptr<Font>>& Fonts() {
  static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> fonts;
  return fonts;
}

// The smallest power of two from 32 up that is at least atLeast pixels.
int AtlasSide(int atLeast) {
  int side = 32;
  while (side < atLeast && side < Font::MaxAtlasSize) side *= 2;
  return side;
}
}  // namespace

// A font file opened once for all its sizes: each open TTF_Font holds a FreeType face and shaping
// tables of its own (over 100 KB), and the game shows a few dozen sizes. The face is set to a size
// only when a size asks it for something its caches do not hold.
struct Font::Face {
  TTF_Font* font;
  int size;
  Face(TTF_Font* opened, int openedSize) : font(opened), size(openedSize) { TTF_SetFontKerning(font, 1); }
  ~Face() { TTF_CloseFont(font); }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  TTF_Font* At(int pixelSize) {
    if (size != pixelSize) {
      // A size the face cannot take leaves it unset, so the next call tries again.
      size = TTF_SetFontSize(font, pixelSize) == 0 ? pixelSize : 0;
    }
    return font;
  }
  // The file's face while any size of it is alive.
  static std::map<std::string, std::weak_ptr<Face>>& Opened() {
    static std::map<std::string, std::weak_ptr<Face>> faces;
    return faces;
  }
};

std::string Font::RegularPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
std::string Font::BoldPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

std::shared_ptr<Font> Font::Get(const std::string& file, int pixelSize) {
  // The UI pass the texts are built under closes the sizes they let go of, now and then.
  if (UiSystem* pass = UiSystem::Current()) pass->AddSweep(&ReleaseUnused);
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_pair(file, pixelSize);
  auto& fonts = Fonts();
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  // One error line per file, however often it is asked for.
  static ProcessLocal<std::set<std::string>> failed;
  if (failed->count(file) || !InitTtf()) return nullptr;
  std::shared_ptr<Face> face = Face::Opened()[file].lock();
  if (!face) {
    TTF_Font* ttf = TTF_OpenFont(file.c_str(), pixelSize);
    if (!ttf) {
      failed->insert(file);
      Log::Error("Font not loaded: " + file + ": " + TTF_GetError());
      return nullptr;
    }
    face = std::make_shared<Face>(ttf, pixelSize);
    Face::Opened()[file] = face;
  }
  std::shared_ptr<Font> font(new Font(std::move(face), pixelSize));
  fonts[key] = font;
  return font;
}

void Font::ReleaseUnused() {
  std::erase_if(Fonts(), [](const auto& entry) { return entry.second.use_count() == 1; });
  std::erase_if(Face::Opened(), [](const auto& entry) { return entry.second.expired(); });
}

size_t Font::OpenCount() { return Fonts().size(); }

Font::Font(std::shared_ptr<Face> face, int pixelSize) : face_(std::move(face)), pixelSize_(pixelSize) {
  TTF_Font* font = face_->At(pixelSize_);
  ascent_ = TTF_FontAscent(font);
  descent_ = TTF_FontDescent(font);
  lineSkip_ = TTF_FontLineSkip(font);
}

Font::~Font() = default;

int Font::Advance(char32_t codePoint) {
  if (auto it = advances_.find(codePoint); it != advances_.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face_->At(pixelSize_), codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  advances_[codePoint] = advance;
  return advance;
}

int Font::Kerning(char32_t previous, char32_t next) {
  const uint64_t pair = static_cast<uint64_t>(previous) << 32 | next;
  if (auto it = kernings_.find(pair); it != kernings_.end()) return it->second;
  const int kerning = TTF_GetFontKerningSizeGlyphs32(face_->At(pixelSize_), previous, next);
  kernings_[pair] = kerning;
  return kerning;
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint) {
  if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
  Glyph& glyph = glyphs_[codePoint];
  TTF_Font* font = face_->At(pixelSize_);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
  SDL_Surface* bitmap = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
  if (!bitmap) return glyph;
  // Crop to the inked pixels; the bitmap's left edge is the pen, moved left by a negative bearing.
  int x0 = bitmap->w, x1 = -1, y0 = bitmap->h, y1 = -1;
  SDL_LockSurface(bitmap);
  for (int y = 0; y < bitmap->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bitmap->pixels) +
                                                        static_cast<ptrdiff_t>(y) * bitmap->pitch);
    for (int x = 0; x < bitmap->w; ++x) {
      if ((row[x] & bitmap->format->Amask) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  SDL_UnlockSurface(bitmap);
  if (x1 >= x0 && y1 >= y0) {
    glyph.width = x1 - x0 + 1;
    glyph.height = y1 - y0 + 1;
    glyph.left = x0 + std::min(0, minx);
    glyph.bottom = ascent_ - y1 - 1;
    if (Place(glyph.width, glyph.height, &glyph.atlasX, &glyph.atlasY)) {
      // The bitmap is white at each pixel's coverage: its alpha is all the atlas keeps.
      SDL_Surface* atlas = atlas_->surface();
      SDL_LockSurface(bitmap);
      for (int y = 0; y < glyph.height; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bitmap->pixels) +
                                                           static_cast<ptrdiff_t>(y0 + y) * bitmap->pitch);
        uint8_t* out = static_cast<uint8_t*>(atlas->pixels) + static_cast<ptrdiff_t>(glyph.atlasY + y) * atlas->pitch;
        for (int x = 0; x < glyph.width; ++x)
          out[glyph.atlasX + x] = static_cast<uint8_t>((in[x0 + x] & bitmap->format->Amask) >> bitmap->format->Ashift);
      }
      SDL_UnlockSurface(bitmap);
      atlas_->MarkPixelsChanged();
      glyph.visible = true;
    }
  }
  SDL_FreeSurface(bitmap);
  return glyph;
}

bool Font::Place(int width, int height, int* x, int* y) {
  if (!atlas_) {
    // One shelf two lines long: most sizes show a few words and never grow past it.
    const int atlasWidth = AtlasSide(std::max({64, lineSkip_ * 2, width + 2}));
    const int atlasHeight = AtlasSide(std::max(lineSkip_, height) + 2);
    SDL_Surface* surface = Texture::NewMask(atlasWidth, atlasHeight);
    if (!surface) return false;
    atlas_ = std::make_shared<Texture>(surface);
  }
  for (;;) {
    const int w = atlas_->width(), h = atlas_->height();
    if (shelfX_ + width + 1 > w) {  // next shelf
      shelfY_ += shelfHeight_ + 1;
      shelfX_ = 1;
      shelfHeight_ = 0;
    }
    if (width + 2 <= w && shelfY_ + height + 1 <= h) {
      *x = shelfX_;
      *y = shelfY_;
      shelfX_ += width + 1;
      shelfHeight_ = std::max(shelfHeight_, height);
      return true;
    }
    if (!GrowAtlas(width + 2 > w)) return false;
  }
}

bool Font::GrowAtlas(bool wider) {
  const int w = atlas_->width(), h = atlas_->height();
  const int newW = wider ? w * 2 : w, newH = wider ? h : h * 2;
  if (newW > MaxAtlasSize || newH > MaxAtlasSize) {
    static ProcessLocal<std::set<std::pair<std::string, int>>> reported;
    TTF_Font* font = face_->At(pixelSize_);
    if (reported->insert({TTF_FontFaceFamilyName(font) ? TTF_FontFaceFamilyName(font) : "", pixelSize_}).second)
      Log::Error("Glyph atlas full at " + std::to_string(pixelSize_) + " px; some characters are not drawn.");
    return false;
  }
  SDL_Surface* larger = Texture::NewMask(newW, newH);
  if (!larger) return false;
  const SDL_Surface* old = atlas_->surface();
  for (int y = 0; y < h; ++y) {
    std::memcpy(static_cast<uint8_t*>(larger->pixels) + static_cast<ptrdiff_t>(y) * larger->pitch,
                static_cast<const uint8_t*>(old->pixels) + static_cast<ptrdiff_t>(y) * old->pitch, static_cast<size_t>(w));
  }
  // Taller: the shelves go on below. Wider: a new shelf starts below the old ones, full width.
  if (wider && shelfX_ > 1) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  atlas_ = std::make_shared<Texture>(larger);
  ++generation_;
  return true;
}

}  // namespace engine
