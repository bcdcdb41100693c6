// Text layout in the font's pixels (line breaking, alignment, kerning), turned into glyph quads in
// canvas units. Quads start on whole pixels so glyphs drawn 1:1 stay sharp.
#include "engine/ui/graphics/TextGraphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Font.h"
#include "engine/ui/graphics/Texture.h"

namespace engine {
namespace {

struct Line {
  int begin = 0, end = 0;  // code point range, line break excluded
  int width = 0;           // pixels
};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }

// Control characters other than the tab (a carriage return before a line break) take no room.
int AdvanceOf(Font& font, char32_t c) {
  if (c == U'\t') return 4 * font.Advance(U' ');
  return c < 0x20 ? 0 : font.Advance(c);
}

int RunWidth(Font& font, const std::u32string& cps, int begin, int end) {
  int width = 0;
  for (int i = begin; i < end; ++i) {
    width += AdvanceOf(font, cps[i]);
    if (i > begin) width += font.Kerning(cps[i - 1], cps[i]);
  }
  return width;
}

// Lines at explicit breaks; with maxWidth >= 0 also after the last blank that keeps a line inside
// maxWidth, or between characters when a single word is wider than that.
// brokeWord, when given, tells whether a word had to be split.
std::vector<Line> BreakLines(Font& font, const std::u32string& cps, float maxWidth, bool* brokeWord = nullptr) {
  std::vector<Line> lines;
  const int n = static_cast<int>(cps.size());
  int begin = 0, x = 0, breakAt = -1, widthAtBreak = 0;
  for (int i = 0; i < n; ++i) {
    const char32_t c = cps[i];
    if (c == U'\n') {
      lines.push_back({begin, i, x});
      begin = i + 1;
      x = 0;
      breakAt = -1;
      continue;
    }
    int advance = AdvanceOf(font, c) + (i > begin ? font.Kerning(cps[i - 1], c) : 0);
    if (maxWidth >= 0 && !IsBlank(c) && i > begin && x + advance > maxWidth) {
      if (breakAt >= begin) {
        lines.push_back({begin, breakAt, widthAtBreak});
        begin = breakAt + 1;
        breakAt = -1;
        x = RunWidth(font, cps, begin, i);
        advance = AdvanceOf(font, c) + (i > begin ? font.Kerning(cps[i - 1], c) : 0);
      }
      if (i > begin && x + advance > maxWidth) {
        if (brokeWord) *brokeWord = true;
        lines.push_back({begin, i, x});
        begin = i;
        x = 0;
        advance = AdvanceOf(font, c);
      }
    }
    if (IsBlank(c)) {
      if (i == begin || !IsBlank(cps[i - 1])) widthAtBreak = x;  // the line's width without the blanks
      breakAt = i;
    }
    x += advance;
  }
  lines.push_back({begin, n, x});
  return lines;
}

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

float BlockHeight(const Font& font, size_t lineCount, float lineSpacing) {
  if (lineCount == 0) return 0;
  return font.height() + (lineCount - 1) * font.lineSkip() * lineSpacing;
}

}  // namespace

std::string TextGraphic::FontPath() const {
  if (!fontFile.empty()) return fontFile;
  return bold ? Font::BoldPath() : Font::RegularPath();
}

TextGraphic* TextGraphic::AddLabel(GameObject* o, const std::string& text, float size, Color color, bool bold,
                                   TextAnchor alignment) {
  auto* t = o->AddComponent<TextGraphic>();
  t->text = text;
  t->fontSize = size;
  t->bold = bold;
  t->alignment = alignment;
  t->wrap = false;
  t->SetColor(color);
  t->raycastTarget = false;
  return t;
}

int TextGraphic::RasterSize(float size) const {
  return std::max(1, static_cast<int>(std::lround(size * Canvas::ScaleFactor())));
}

TextGraphic::Settings TextGraphic::Current() const {
  return {text, fontFile, fontSize, bold, wrap, bestFit, alignment, lineSpacing, minSize, maxSize,
          Canvas::ScaleFactor()};
}

// Asked before every draw, so it compares in place instead of copying the text.
bool TextGraphic::IsMeshOutdated() const {
  const Settings& b = run_.built;
  return b.text != text || b.fontFile != fontFile || b.fontSize != fontSize || b.bold != bold || b.wrap != wrap ||
         b.bestFit != bestFit || b.alignment != alignment || b.lineSpacing != lineSpacing || b.minSize != minSize ||
         b.maxSize != maxSize || b.scale != Canvas::ScaleFactor() ||
         (run_.font && run_.font->generation() != run_.builtGeneration);
}

// The atlas the mesh's uvs were made for (a grown atlas is picked up with the next mesh).
std::shared_ptr<Texture> TextGraphic::mainTexture() const { return run_.atlas; }

float TextGraphic::preferredWidth() const {
  auto font = Font::Get(FontPath(), RasterSize(fontSize));
  if (!font || text.empty()) return 0;
  int widest = 0;
  for (const Line& line : BreakLines(*font, Text::CodePoints(text), -1)) widest = std::max(widest, line.width);
  return widest / Canvas::ScaleFactor();
}

float TextGraphic::preferredHeight() const {
  auto font = Font::Get(FontPath(), RasterSize(fontSize));
  if (!font || text.empty()) return 0;
  const float scale = Canvas::ScaleFactor();
  float maxWidth = -1;
  if (wrap && rectTransform() && rectTransform()->rect().width > 0) maxWidth = rectTransform()->rect().width * scale;
  auto lines = BreakLines(*font, Text::CodePoints(text), maxWidth);
  return BlockHeight(*font, lines.size(), lineSpacing) / scale;
}

float TextGraphic::ResolvedFontSize() {
  Mesh();
  return run_.font ? run_.font->pixelSize() / Canvas::ScaleFactor() : fontSize;
}

int TextGraphic::GetGlyphCount() {
  Mesh();
  return static_cast<int>(run_.glyphChars.size());
}

int TextGraphic::GlyphCharacterIndex(int glyph) {
  Mesh();
  return glyph >= 0 && glyph < static_cast<int>(run_.glyphChars.size()) ? run_.glyphChars[glyph] : -1;
}

Vector2 TextGraphic::GetCharacterPosition(int codePointIndex) {
  Mesh();
  if (run_.charPositions.empty()) return {};
  return run_.charPositions[std::clamp(codePointIndex, 0, static_cast<int>(run_.charPositions.size()) - 1)];
}

void TextGraphic::OnPopulateMesh(VertexHelper& vh) {
  run_.built = Current();
  run_.glyphChars.clear();
  run_.charPositions.clear();
  const std::u32string cps = Text::CodePoints(text);
  run_.charPositions.assign(cps.size() + 1, Vector2{});
  const float scale = Canvas::ScaleFactor();
  const Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
  const Rect px{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
  const float maxWidth = wrap ? std::max(0.0f, px.width) : -1.0f;
  const std::string path = FontPath();

  int size = RasterSize(fontSize);
  if (bestFit) {
    // The largest whole-pixel size between the limits whose lines fit the rect without splitting
    // a word.
    auto fits = [&](int candidate) {
      auto f = Font::Get(path, candidate);
      if (!f) return false;
      bool brokeWord = false;
      auto lines = BreakLines(*f, cps, maxWidth, &brokeWord);
      if (brokeWord) return false;
      if (BlockHeight(*f, lines.size(), lineSpacing) > px.height + 0.5f) return false;
      for (const Line& line : lines)
        if (line.width > px.width + 0.5f) return false;
      return true;
    };
    int lo = RasterSize(std::min(minSize, maxSize)), hi = RasterSize(std::max(minSize, maxSize));
    size = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (fits(mid)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  run_.font = Font::Get(path, size);
  run_.atlas = nullptr;
  if (!run_.font) return;
  Font& font = *run_.font;
  const auto lines = BreakLines(font, cps, maxWidth);
  const float blockHeight = BlockHeight(font, lines.size(), lineSpacing);
  float blockTop = px.yMax();
  if (Row(alignment) == 1) blockTop = px.center().y + blockHeight / 2;
  if (Row(alignment) == 2) blockTop = px.yMin() + blockHeight;

  // Glyphs are placed first: the atlas may grow while they are added, and uvs need its final size.
  struct Quad {
    Rect local;
    Font::Glyph glyph;
  };
  std::vector<Quad> quads;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float start = px.xMin();
    if (Column(alignment) == 1) start = px.center().x - line.width / 2.0f;
    if (Column(alignment) == 2) start = px.xMax() - line.width;
    const float baseline = std::round(blockTop - font.ascent() - li * font.lineSkip() * lineSpacing);
    int pen = static_cast<int>(std::round(start));
    for (int i = line.begin; i < line.end; ++i) {
      const char32_t c = cps[i];
      if (i > line.begin) pen += font.Kerning(cps[i - 1], c);
      run_.charPositions[i] = Vector2{static_cast<float>(pen), baseline} / scale;
      const Font::Glyph g = c < 0x20 ? Font::Glyph{} : font.GetGlyph(c);
      if (g.visible) {
        Vector2 min{(pen + g.left) / scale, (baseline + g.bottom) / scale};
        quads.push_back({Rect(min.x, min.y, g.width / scale, g.height / scale), g});
        run_.glyphChars.push_back(i);
      }
      pen += AdvanceOf(font, c);
    }
    // Characters a line does not draw (its break, blanks moved out by wrapping) sit at its end.
    const size_t next = li + 1 < lines.size() ? static_cast<size_t>(lines[li + 1].begin) : cps.size() + 1;
    for (size_t i = line.end; i < next && i <= cps.size(); ++i)
      run_.charPositions[i] = Vector2{static_cast<float>(pen), baseline} / scale;
  }
  run_.builtGeneration = font.generation();
  run_.atlas = font.atlas();
  if (!run_.atlas) return;  // nothing visible: blanks only
  const Color32 colour(color());
  const float atlasW = static_cast<float>(run_.atlas->width()), atlasH = static_cast<float>(run_.atlas->height());
  for (const Quad& q : quads) {
    const Font::Glyph& g = q.glyph;
    const float u0 = g.atlasX / atlasW, u1 = (g.atlasX + g.width) / atlasW;
    const float v1 = 1 - g.atlasY / atlasH, v0 = 1 - (g.atlasY + g.height) / atlasH;
    vh.AddRect(q.local, colour, Rect::MinMax({u0, v0}, {u1, v1}));
  }
}

}  // namespace engine
