// Software rendering of a 200-element screen at 540x960 (images, shapes, texts, nested groups),
// per frame: once with nothing changing and once with a few texts changing every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"

namespace {

// Pins the element's top-left corner to its parent's. With both anchors on one point the size
// delta is the plain size, and since y points up, a distance down from the top is negated: left
// 550, top 1040 becomes (550, -1040). Returns the object so that a component can be added in the
// same expression.
engine::GameObject* Place(engine::GameObject* o, float left, float top, float width, float height) {
  auto* rt = static_cast<engine::RectTransform*>(o->transform());
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition({left, -top});
  rt->SetSizeDelta({width, height});
  return o;
}

// 4 groups of a panel and 16 rows (row shape, label, round icon), plus a background image,
// a title and two counters: 200 graphics. Returns the counters' texts.
std::vector<engine::TextGraphic*> BuildScreen() {
  using engine::Image;
  engine::GameObject* canvas = engine::CreateCanvas("Canvas");
  auto* background = Place(engine::CreateUIObject("Background", canvas), 0, 0, 1080, 1920)->AddComponent<Image>();
  background->SetColor(engine::Color::FromBytes(30, 36, 56));
  std::vector<engine::TextGraphic*> counters;
  auto text = [](engine::GameObject* parent, const std::string& s, float size, float l, float t, float w, float h) {
    auto* label = Place(engine::CreateUIObject("Text", parent), l, t, w, h)->AddComponent<engine::TextGraphic>();
    label->text = s;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleLeft;
    return label;
  };
  text(canvas, "Level 12", 90, 40, 20, 600, 120)->bold = true;
  counters.push_back(text(canvas, "0", 60, 700, 20, 160, 120));
  counters.push_back(text(canvas, "0", 60, 880, 20, 160, 120));
  // g % 2 picks the column and g / 2 the row: group 3 starts at (550, 1040) and ends at (1060,
  // 1900), inside the 1080x1920 background.
  for (int g = 0; g < 4; ++g) {
    engine::GameObject* group = Place(engine::CreateUIObject("Group", canvas), 20 + (g % 2) * 530, 160 + (g / 2) * 880, 510, 860);
    // Only the last group is translucent, so the frame includes group alpha as well as opaque
    // drawing.
    group->AddComponent<engine::CanvasGroup>()->alpha = g == 3 ? 0.8f : 1.0f;
    auto* panel = Place(engine::CreateUIObject("Panel", group), 0, 0, 510, 860)->AddComponent<Image>();
    panel->SetShape(Image::Shape::RoundedRect, 30);
    panel->SetColor(engine::Color::FromBytes(50, 60, 90));
    for (int r = 0; r < 16; ++r) {
      // Rows are 48 high at a pitch of 53; the last starts at 805 and ends at 853, within the
      // panel's 860.
      auto* row = Place(engine::CreateUIObject("Row", group), 10, 10 + r * 53.0f, 490, 48)->AddComponent<Image>();
      row->SetShape(Image::Shape::RoundedRect, 14);
      row->SetColor(r % 2 ? engine::Color::FromBytes(40, 150, 150) : engine::Color::FromBytes(130, 80, 170));
      auto* icon = Place(engine::CreateUIObject("Icon", row->gameObject()), 8, 6, 36, 36)->AddComponent<Image>();
      icon->SetShape(Image::Shape::Circle);
      text(row->gameObject(), "Category " + std::to_string(g * 16 + r + 1), 30, 56, 0, 420, 48);
    }
  }
  return counters;
}

// The scene callback fills the local counters by reference, so it must not run again after this
// function returns.
void RenderScreen(benchmark::State& state, bool changeTexts) {
  engine::Engine engine(std::make_unique<engine::SimulatedClock>(60));
  engine::Canvas::SetScreenPixels(540, 960);
  std::vector<engine::TextGraphic*> counters;
  engine::Engine::RegisterScene("Bench", [&counters](engine::Scene&) { counters = BuildScreen(); });
  engine.LoadSceneNow("Bench");
  auto renderer = engine::SdlRenderer::Software(540, 960);
  // Drawn once before the loop, so first-draw setup stays out of the timing.
  engine::CanvasDrawer::Stats stats = engine::CanvasDrawer::Draw(*renderer);
  int frame = 0;
  for (auto _ : state) {
    if (changeTexts) {
      ++frame;
      // The number differs on each frame (7, 14, 21), so no counter repeats its previous text.
      for (auto* t : counters) t->text = std::to_string(frame * 7);
    }
    // The engine is not stepped here, so the time is that of drawing alone, and the whole screen
    // is drawn even when no text changed.
    stats = engine::CanvasDrawer::Draw(*renderer);
  }
  state.counters["graphics"] = stats.graphics;
  state.counters["vertices"] = stats.vertices;
  // Shuts down while the renderer and counters still exist; the engine is declared first, so its
  // destructor runs after theirs.
  engine.Shutdown();
}

void BM_RenderScreen(benchmark::State& state) { RenderScreen(state, false); }
void BM_RenderScreenChangingTexts(benchmark::State& state) { RenderScreen(state, true); }
BENCHMARK(BM_RenderScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderScreenChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
