// A text element: UTF-8 text in a font size given in canvas units, laid out in the rect (alignment,
// word wrap, line spacing, optional best fit) and drawn as one quad per visible glyph from the
// font's atlas. Its preferred size comes from the real font metrics, with or without a window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/TextAnchor.h"

namespace engine {

class Font;

class TextGraphic : public Graphic, public ILayoutElement {
  ENGINE_COMPONENT(TextGraphic)
 public:
  TextGraphic() = default;

  // A one-line label on o: no wrapping, and taps pass through it to what lies under it.
  static TextGraphic* AddLabel(GameObject* o, const std::string& text, float size, Color color, bool bold = true,
                               TextAnchor alignment = TextAnchor::MiddleCenter);

  // Changes to these are picked up by the next mesh request and size query.
  std::string text;
  float fontSize = 40;  // canvas units; rasterised at fontSize x the canvas scale, in whole pixels
  bool bold = false;
  std::string fontFile;  // empty: DejaVu Sans (bold or regular)
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;        // break lines at spaces to stay inside the rect's width; else overflow
  float lineSpacing = 1;   // multiplies the font's baseline-to-baseline distance
  bool bestFit = false;    // shrink (or grow) the size between minSize and maxSize to fit the rect
  float minSize = 10, maxSize = 40;

  // The mesh holds 4 vertices (bottom-left, top-left, top-right, bottom-right) per visible glyph,
  // in text order; blanks and line breaks have none. Subclasses and mesh effects may move them.
  int GetGlyphCount();
  // The code point index (into the text) of a glyph quad.
  int GlyphCharacterIndex(int glyph);
  // Where the character at a code point index starts: the pen on its baseline, in local space.
  // Index = the code point count gives the end of the text.
  Vector2 GetCharacterPosition(int codePointIndex);
  // The size actually used (differs from fontSize under best fit).
  float ResolvedFontSize();

  std::shared_ptr<Texture> mainTexture() const override;

  float preferredWidth() const override;   // the widest line, unwrapped
  float preferredHeight() const override;  // all lines, wrapped at the current width when wrapping

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool IsMeshOutdated() const override;

 private:
  struct Settings {
    std::string text, fontFile;
    float fontSize = 0;
    bool bold = false, wrap = false, bestFit = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1, minSize = 0, maxSize = 0, scale = 0;
  };
  Settings Current() const;
  std::string FontPath() const;
  int RasterSize(float size) const;

  // The last build's results; a copy builds its own.
  struct RunState {
    Settings built;
    std::shared_ptr<Font> font;  // the font of the last build
    std::shared_ptr<Texture> atlas;
    unsigned builtGeneration = 0;
    std::vector<int> glyphChars;
    std::vector<Vector2> charPositions;
  };
  Transient<RunState> run_;
};

}  // namespace engine
