// Frames drawn by the region that changed look exactly like frames drawn whole: a screen of
// pictures, shapes, texts, a turned tile, a clipped list and a popup goes through a run of
// changes, and after each one the frame drawn over the last shows the very pixels of a whole
// frame, with the software renderer and with SDL's GL ES one.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/CanvasDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/graphics/Texture.h"
#include "support/EngineFixture.h"

using engine::CanvasDrawer;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::PixelRect;
using engine::RectTransform;
using engine::TextGraphic;

namespace {

// Passes every call on to a renderer, counting the frames drawn by regions and their pixels.
class RegionCounter : public engine::Renderer {
 public:
  explicit RegionCounter(engine::Renderer& to) : to_(to) {}
  void BeginFrame(Color clear) override {
    ++wholeFrames;
    to_.BeginFrame(clear);
  }
  bool BeginRegionFrame(Color clear, std::span<const PixelRect> rects) override {
    if (!to_.BeginRegionFrame(clear, rects)) return false;
    ++regionFrames;
    for (const PixelRect& r : rects) regionPixels += r.Area();
    return true;
  }
  void DrawGeometry(std::span<const engine::RenderVertex> vertices, std::span<const int> indices,
                    const engine::Texture* texture, const std::optional<engine::Rect>& clip) override {
    to_.DrawGeometry(vertices, indices, texture, clip);
  }
  void EndFrame() override { to_.EndFrame(); }
  engine::PixelSize OutputPixels() const override { return to_.OutputPixels(); }

  int wholeFrames = 0, regionFrames = 0;
  long long regionPixels = 0;

 private:
  engine::Renderer& to_;
};

// An opaque picture with a gradient, so a copy from the wrong place shows.
std::shared_ptr<engine::Texture> Gradient(int w, int h) {
  SDL_Surface* s = engine::Texture::NewSurface(w, h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | (x * 255 / w) << 16 | (y * 255 / h) << 8 | 90;
  }
  return std::make_shared<engine::Texture>(s);
}

// The screen and the changes made to it, one after another.
struct Screen {
  GameObject* canvas = nullptr;
  TextGraphic* digits = nullptr;
  GameObject* popup = nullptr;
  engine::CanvasGroup* popupGroup = nullptr;
  RectTransform* mover = nullptr;
  RectTransform* turned = nullptr;
  GameObject* removed = nullptr;
  RectTransform* viewport = nullptr;
  engine::CanvasGroup* listGroup = nullptr;
  GameObject* cover = nullptr;

  static RectTransform* Place(GameObject* o, float x, float y, float w, float h) {
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return rt;
  }
  static Image* AddImage(GameObject* parent, const std::string& name, Color color, float x, float y, float w, float h) {
    auto* image = Place(engine::CreateUIObject(name, parent), x, y, w, h)->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  static TextGraphic* AddText(GameObject* parent, const std::string& text, float size, float x, float y) {
    auto* label = Place(engine::CreateUIObject("text", parent), x, y, 600, 160)->gameObject()->AddComponent<TextGraphic>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
  }

  void Build() {
    canvas = engine::CreateCanvas("Canvas");
    Image* background = AddImage(canvas, "background", Color::White(), 0, 0, 0, 0);
    static_cast<RectTransform*>(background->gameObject()->transform())->Stretch();
    background->sprite = Gradient(540, 960);
    // A second background under the first one's decoration, as a fade between two leaves them.
    Image* under = AddImage(canvas, "hidden", Color::White(), 0, 0, 0, 0);
    static_cast<RectTransform*>(under->gameObject()->transform())->Stretch();
    under->sprite = Gradient(270, 480);
    under->gameObject()->transform()->SetAsFirstSibling();

    digits = AddText(canvas, "10", 120, 0, 700);
    digits->SetColor(Color::FromBytes(255, 240, 200));
    AddImage(canvas, "spot", Color(1, 1, 0.9f, 0.3f), -300, 500, 400, 400)->SetShape(Image::Shape::Circle);
    mover = AddImage(canvas, "mover", Color::FromBytes(240, 120, 60), -200, 0, 160, 160)->rectTransform();
    mover->GetComponent<Image>()->SetShape(Image::Shape::RoundedRect, 30);
    Image* tile = AddImage(canvas, "turned", Color::White(), 250, 200, 150, 150);
    tile->SetShape(Image::Shape::RoundedRect, 24);
    turned = tile->rectTransform();
    turned->SetLocalRotation(20);
    AddText(tile->gameObject(), "A", 90, 0, 0)->SetColor(Color::FromBytes(30, 40, 80));
    removed = AddImage(canvas, "removed", Color::FromBytes(60, 200, 120), 300, -300, 120, 200)->gameObject();

    Image* view = AddImage(canvas, "viewport", Color::FromBytes(20, 24, 40), 0, -600, 900, 400);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    viewport = view->rectTransform();
    GameObject* list = engine::CreateUIObject("list", view->gameObject());
    listGroup = list->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 5; ++i) {
      Image* row = AddImage(list, "row", Color::FromBytes(40, 150, 150), 0, 240 - i * 120.0f, 860, 100);
      row->SetShape(Image::Shape::RoundedRect, 20);
      AddText(row->gameObject(), "Row " + std::to_string(i + 1), 56, 0, 0);
    }

    popup = engine::CreateUIObject("popup", canvas);
    static_cast<RectTransform*>(popup->transform())->Stretch();
    popupGroup = popup->AddComponent<engine::CanvasGroup>();
    popupGroup->alpha = 0;
    static_cast<RectTransform*>(AddImage(popup, "dim", Color(0, 0, 0, 0.5f), 0, 0, 0, 0)->gameObject()->transform())
        ->Stretch();
    Image* panel = AddImage(popup, "panel", Color::FromBytes(255, 249, 236), 0, 100, 800, 700);
    panel->SetShape(Image::Shape::RoundedRect, 40);
    AddText(panel->gameObject(), "Paused", 90, 0, 200)->SetColor(Color::FromBytes(30, 40, 80));

    // An opaque page over everything, off at first.
    cover = AddImage(canvas, "page", Color::FromBytes(30, 110, 90), 0, 0, 0, 0)->gameObject();
    static_cast<RectTransform*>(cover->transform())->Stretch();
    cover->SetActive(false);
  }

  // Each change, and how it is drawn: by region; whole (what covers most of the window); or not
  // at all (what is hidden).
  enum class Drawn { ByRegion, Whole, Not };
  struct Change {
    const char* what;
    std::function<void()> make;
    Drawn drawn = Drawn::ByRegion;
  };
  std::vector<Change> Changes() {
    return {
        {"the countdown's digits", [this] { digits->text = "9"; }},
        {"the digits again", [this] { digits->text = "8"; }},
        {"the popup fading in", [this] { popupGroup->alpha = 0.3f; }, Drawn::Whole},
        {"the popup faded in", [this] { popupGroup->alpha = 1; }, Drawn::Whole},
        {"the popup fading out", [this] { popupGroup->alpha = 0.4f; }, Drawn::Whole},
        {"the popup gone", [this] { popupGroup->alpha = 0; }, Drawn::Whole},
        {"an object moving", [this] { mover->SetAnchoredPosition({-180.5f, 37.25f}); }},
        {"moving again", [this] { mover->SetAnchoredPosition({-150, 90}); }},
        {"a turned tile turning", [this] { turned->SetLocalRotation(33); }},
        {"an object removed", [this] { removed->SetActive(false); }},
        {"the clip narrowed", [this] { viewport->SetSizeDelta({900, 250.5f}); }},
        {"the clip widened", [this] { viewport->SetSizeDelta({900, 330}); }},
        {"a group's alpha", [this] { listGroup->alpha = 0.55f; }},
        {"the object back", [this] { removed->SetActive(true); }},
        {"a page over all", [this] { cover->SetActive(true); }, Drawn::Whole},
        {"under the page", [this] { digits->text = "7"; }, Drawn::Not},
        {"the page gone", [this] { cover->SetActive(false); }, Drawn::Whole},
        {"the digits after it", [this] { digits->text = "6"; }},
    };
  }
};

class RegionFrameTest : public testing_support::EngineTest {
 protected:
  RegionFrameTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas::SetScreenPixels(540, 960);
    CanvasDrawer::SetBackgroundColor(Color::FromBytes(12, 14, 20));
  }
  ~RegionFrameTest() override { CanvasDrawer::SetBackgroundColor(Color::Black()); }

  // The run of changes with SDL's GL ES renderer over hidden windows of SDL's offscreen driver,
  // drawn by regions into one and whole into the other: 0 when every frame matched, 1 when one
  // did not, 2 when none was drawn by region, 77 when there is no such renderer here.
  int DrawChangesWithGl();
};

// A renderer's last frame, pixel by pixel.
std::vector<Color32> Pixels(const engine::SdlRenderer& r, int w, int h) {
  std::vector<Color32> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(r.ReadPixel(x, y));
  return pixels;
}

// The first pixel where two frames differ, as "x, y: a against b"; empty when they are the same.
std::string FirstDifference(const std::vector<Color32>& a, const std::vector<Color32>& b, int w) {
  if (a.size() != b.size()) return "frames of different sizes";
  for (size_t i = 0; i < a.size(); ++i) {
    if (!(a[i] == b[i])) {
      char text[128];
      std::snprintf(text, sizeof text, "%d, %d: %d %d %d against %d %d %d", static_cast<int>(i % w),
                    static_cast<int>(i / w), a[i].r, a[i].g, a[i].b, b[i].r, b[i].g, b[i].b);
      return text;
    }
  }
  return "";
}
std::string FirstDifference(const engine::SdlRenderer& a, const engine::SdlRenderer& b, int w, int h) {
  return FirstDifference(Pixels(a, w, h), Pixels(b, w, h), w);
}

TEST_F(RegionFrameTest, EachChangeDrawnByRegionShowsWhatAWholeFrameShows) {
  Screen screen;
  screen.Build();
  Frames(1);
  auto drawn = engine::SdlRenderer::Software(540, 960);
  auto whole = engine::SdlRenderer::Software(540, 960);
  RegionCounter counter(*drawn);
  engine::DrawList shown;
  ASSERT_TRUE(CanvasDrawer::DrawIfChanged(counter, shown));
  EXPECT_EQ(counter.wholeFrames, 1);
  EXPECT_FALSE(CanvasDrawer::DrawIfChanged(counter, shown)) << "nothing changed, nothing drawn";

  int expectedRegions = 0;
  for (const Screen::Change& change : screen.Changes()) {
    SCOPED_TRACE(change.what);
    change.make();
    Frames(1);
    const int regionsBefore = counter.regionFrames, wholeBefore = counter.wholeFrames;
    const long long pixelsBefore = counter.regionPixels;
    EXPECT_EQ(CanvasDrawer::DrawIfChanged(counter, shown), change.drawn != Screen::Drawn::Not);
    CanvasDrawer::Draw(*whole);
    EXPECT_EQ(FirstDifference(*drawn, *whole, 540, 960), "");
    if (change.drawn == Screen::Drawn::ByRegion) {
      ++expectedRegions;
      EXPECT_EQ(counter.regionFrames, regionsBefore + 1) << "drawn whole";
      EXPECT_LT(counter.regionPixels - pixelsBefore, 540 * 960 / 4) << "a region of most of the frame";
    } else {
      EXPECT_EQ(counter.wholeFrames, wholeBefore + (change.drawn == Screen::Drawn::Whole ? 1 : 0));
    }
  }
  EXPECT_EQ(counter.regionFrames, expectedRegions);
}

TEST_F(RegionFrameTest, AFrameOfANewSizeOrAFreshRendererIsDrawnWhole) {
  Screen screen;
  screen.Build();
  Frames(1);
  engine::DrawList shown;
  auto first = engine::SdlRenderer::Software(540, 960);
  RegionCounter counter(*first);
  ASSERT_TRUE(CanvasDrawer::DrawIfChanged(counter, shown));
  // Another renderer has no frame of its own to draw over, whatever the list shown says.
  auto second = engine::SdlRenderer::Software(540, 960);
  RegionCounter fresh(*second);
  screen.digits->text = "3";
  Frames(1);
  ASSERT_TRUE(CanvasDrawer::DrawIfChanged(fresh, shown));
  EXPECT_EQ(fresh.wholeFrames, 1);
  EXPECT_EQ(fresh.regionFrames, 0);
  auto whole = engine::SdlRenderer::Software(540, 960);
  CanvasDrawer::Draw(*whole);
  EXPECT_EQ(FirstDifference(*second, *whole, 540, 960), "");
}

int RegionFrameTest::DrawChangesWithGl() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 77;
  SDL_Window* window = SDL_CreateWindow("regions", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
  if (!window) return 77;
  auto drawn = engine::SdlRenderer::ForWindow(window);
  if (!drawn) return 77;
  drawn->SetCaptureFrames(true);
  Screen screen;
  screen.Build();
  Frames(1);
  RegionCounter counter(*drawn);
  engine::DrawList shown;
  CanvasDrawer::DrawIfChanged(counter, shown);
  // One renderer draws both (a second GL renderer in the process does not keep its frame): each
  // frame drawn by region is followed by a whole one, and the next region is drawn over that.
  for (const Screen::Change& change : screen.Changes()) {
    change.make();
    Frames(1);
    if (!CanvasDrawer::DrawIfChanged(counter, shown)) continue;
    const std::vector<Color32> byRegion = Pixels(*drawn, 540, 960);
    CanvasDrawer::Draw(*drawn);
    const std::string difference = FirstDifference(byRegion, Pixels(*drawn, 540, 960), 540);
    if (!difference.empty()) {
      std::fprintf(stderr, "after %s: %s\n", change.what, difference.c_str());
      return 1;
    }
  }
  return counter.regionFrames > 0 ? 0 : 2;
}

TEST_F(RegionFrameTest, WithSdlsGlRendererToo) {
  // In a child process: the GL driver keeps allocations it never frees, which the leak checker
  // would blame on this test. The child ends without exit handlers, so nothing checks it for leaks.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(DrawChangesWithGl());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no GL renderer without a display here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a frame drawn by region differs from the whole one, 2: none was";
}

}  // namespace
