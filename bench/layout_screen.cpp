// Layout of a menu-like screen of about 200 elements (nested columns, rows and a grid with layout
// elements): an immediate rebuild from the root, and the per-frame UI pass when nothing changed
// and when one element changed.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

struct Screen {
  RectTransform* root = nullptr;
  engine::LayoutElement* firstRowCell = nullptr;
  int elements = 0;
};

GameObject* Element(Screen& s, GameObject* parent, const char* name, float width, float height, float flexible = -1) {
  GameObject* o = engine::CreateUIObject(name, parent);
  auto* e = o->AddComponent<engine::LayoutElement>();
  e->SetPreferredWidth(width);
  e->SetPreferredHeight(height);
  e->SetFlexibleWidth(flexible);
  ++s.elements;
  return o;
}

template <class Group>
Group* AddGroup(Screen& s, GameObject* o, float spacing) {
  auto* g = o->AddComponent<Group>();
  g->SetSpacing(spacing);
  g->SetChildForceExpandHeight(false);
  ++s.elements;
  return g;
}

// A header row, a grid of level tiles, a list of rows and a footer of three columns.
// listRows scales the screen: 16 rows give 200 elements, 130 rows about 1,000.
Screen BuildScreen(int listRows) {
  Screen s;
  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* screen = engine::CreateUIObject("screen", canvas);
  Rt(screen)->Stretch();
  auto* column = AddGroup<engine::VerticalLayoutGroup>(s, screen, 10);
  column->SetPadding({20, 20, 20, 20});
  s.root = Rt(screen);

  GameObject* header = engine::CreateUIObject("header", screen);
  AddGroup<engine::HorizontalLayoutGroup>(s, header, 8);
  for (int i = 0; i < 5; ++i) Element(s, header, "headerItem", 120, 80, i == 2 ? 1 : -1);

  GameObject* gridObject = engine::CreateUIObject("grid", screen);
  auto* grid = gridObject->AddComponent<engine::GridLayoutGroup>();
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(6);
  grid->SetCellSize({150, 150});
  grid->SetSpacing({10, 10});
  ++s.elements;
  for (int i = 0; i < 60; ++i) {
    engine::CreateUIObject("tile", gridObject);
    ++s.elements;
  }

  GameObject* list = engine::CreateUIObject("list", screen);
  AddGroup<engine::VerticalLayoutGroup>(s, list, 6);
  for (int r = 0; r < listRows; ++r) {
    GameObject* row = engine::CreateUIObject("row", list);
    AddGroup<engine::HorizontalLayoutGroup>(s, row, 4);
    for (int c = 0; c < 6; ++c) {
      GameObject* cell = Element(s, row, "cell", 90 + 10 * c, 60, c == 5 ? 1 : -1);
      if (r == 0 && c == 0) s.firstRowCell = cell->GetComponent<engine::LayoutElement>();
    }
  }

  GameObject* footer = engine::CreateUIObject("footer", screen);
  AddGroup<engine::HorizontalLayoutGroup>(s, footer, 12);
  for (int c = 0; c < 3; ++c) {
    GameObject* col = engine::CreateUIObject("footerColumn", footer);
    AddGroup<engine::VerticalLayoutGroup>(s, col, 4);
    for (int i = 0; i < 5; ++i) Element(s, col, "footerItem", 200, 40);
  }
  return s;
}

struct BenchEngine {
  BenchEngine() : engine(std::make_unique<engine::SimulatedClock>(60)) {
    engine::Canvas::SetScreenPixels(540, 960);
    engine::Engine::RegisterScene("Bench", [](engine::Scene&) {});
    engine.LoadSceneNow("Bench");
  }
  engine::Engine engine;
};

void BM_LayoutScreenImmediate(benchmark::State& state) {
  BenchEngine b;
  Screen s = BuildScreen(static_cast<int>(state.range(0)));
  b.engine.Step();
  for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(s.root);
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_LayoutScreenImmediate)->Arg(16)->Unit(benchmark::kMicrosecond);

// A whole frame with the UI pass over a settled screen: the group checks and the size walk.
void BM_FrameSettledScreen(benchmark::State& state) {
  BenchEngine b;
  Screen s = BuildScreen(static_cast<int>(state.range(0)));
  b.engine.Step();
  for (auto _ : state) b.engine.Step();
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_FrameSettledScreen)->Arg(16)->Arg(130)->Unit(benchmark::kMicrosecond);

// The UI pass alone over a settled screen (the frame above also runs every component's updates).
void BM_UiPassSettledScreen(benchmark::State& state) {
  BenchEngine b;
  Screen s = BuildScreen(static_cast<int>(state.range(0)));
  b.engine.Step();
  engine::UiSystem* pass = engine::UiSystem::Current();
  for (auto _ : state) pass->RunFrame();
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiPassSettledScreen)->Arg(16)->Arg(130)->Unit(benchmark::kMicrosecond);

// One element's wish changes every frame: a deferred rebuild of the screen plus the notices.
void BM_FrameWithOneChange(benchmark::State& state) {
  BenchEngine b;
  Screen s = BuildScreen(static_cast<int>(state.range(0)));
  b.engine.Step();
  float height = 60;
  for (auto _ : state) {
    height = height == 60 ? 70 : 60;
    s.firstRowCell->SetPreferredHeight(height);
    b.engine.Step();
  }
  state.counters["elements"] = s.elements;
}
BENCHMARK(BM_FrameWithOneChange)->Arg(16)->Arg(130)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
