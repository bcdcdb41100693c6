// The framework's helpers: nearest canvas, rectangle conversion, easing, swapping and the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/WallClock.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/Utilities/Utilities.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Tamsk::Utilities;

using UtilitiesTest = testing_support::EngineTest;

RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

TEST_F(UtilitiesTest, GetCanvasIsTheNearestCanvasFromTheElementItselfUp) {
  GameObject* canvasObject = engine::CreateCanvas("canvas");
  GameObject* panel = engine::CreateUIObject("panel", canvasObject);
  GameObject* inner = engine::CreateUIObject("inner", panel);
  auto* nested = inner->AddComponent<engine::Canvas>();
  GameObject* leaf = engine::CreateUIObject("leaf", inner);
  GameObject* loose = engine::CreateUIObject("loose");

  auto* root = canvasObject->GetComponent<engine::Canvas>();
  EXPECT_EQ(Utilities::GetCanvas(canvasObject->transform()), root);
  EXPECT_EQ(Utilities::GetCanvas(panel->transform()), root);
  EXPECT_EQ(Utilities::GetCanvas(inner->transform()), nested);
  EXPECT_EQ(Utilities::GetCanvas(leaf->transform()), nested);
  EXPECT_EQ(Utilities::GetCanvas(loose->transform()), nullptr);
}

TEST_F(UtilitiesTest, SwitchToRectTransformGivesFromsPivotInTosSpace) {
  GameObject* root = engine::CreateUIObject("root");
  Rect(root)->SetPivot({0, 0});
  Rect(root)->SetSizeDelta({1000, 1000});
  auto place = [&](const char* name, Vector2 pivot, Vector2 at, Vector2 scale) {
    RectTransform* r = Rect(engine::CreateUIObject(name, root));
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot(pivot);
    r->SetAnchoredPosition(at);
    r->SetSizeDelta({50, 40});
    r->SetLocalScale(scale);
    return r;
  };
  RectTransform* to = place("to", {0, 0}, {100, 200}, {2, 2});
  RectTransform* from = place("from", {0.5f, 0.5f}, {300, 400}, {1, 1});
  RectTransform* corner = place("corner", {1, 1}, {100, 200}, {1, 1});

  Vector2 p = Utilities::SwitchToRectTransform(from, to);
  EXPECT_NEAR(p.x, 100, 1e-3);  // (300 - 100) / 2
  EXPECT_NEAR(p.y, 100, 1e-3);
  Vector2 self = Utilities::SwitchToRectTransform(from, from);
  EXPECT_NEAR(self.x, 0, 1e-3);
  EXPECT_NEAR(self.y, 0, 1e-3);
  // Pivots at opposite corners of the same point meet at the same place.
  Vector2 c = Utilities::SwitchToRectTransform(corner, to);
  EXPECT_NEAR(c.x, 0, 1e-3);
  EXPECT_NEAR(c.y, 0, 1e-3);
}

TEST(UtilitiesPlainTest, EasingSwappingAndTheClock) {
  EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Utilities::EaseIn(1), 1);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(0), 0);

  float a = 1, b = 2;
  Utilities::SwapValue(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  engine::Color red(1, 0, 0, 1), clear(0, 0, 0, 0);
  Utilities::SwapValue(red, clear);
  EXPECT_EQ(red.a, 0);
  EXPECT_EQ(clear.r, 1);

  auto clock = std::make_shared<engine::FakeWallClock>(1700000000123, 3600);
  engine::WallClock::Set(clock);
  EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1700000000123.0);
  clock->AdvanceSeconds(0.0005);  // the fraction of a millisecond is kept
  EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1700000000123.5);
  engine::WallClock::Set(nullptr);
}

}  // namespace

namespace {

TEST(UtilitiesFormatTest, FillsNumberedPlacesAndLeavesEveryOtherBraceAlone) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const std::vector<std::string> args = {"7", "Forest"};
  const Case cases[] = {
      {"Play level {0}", "Play level 7"},
      {"{1}: level {0} of {1}", "Forest: level 7 of Forest"},
      {"{2} has no argument", "{2} has no argument"},
      {"stray { and } braces {", "stray { and } braces {"},
      {"{-1} {x} {} {00}", "{-1} {x} {} 7"},
      {"{99999999999999999999}", "{99999999999999999999}"},
      {"{{0}}", "{7}"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Tamsk::Utilities::Format(c.format, args), c.expected) << c.format;
  EXPECT_EQ(Tamsk::Utilities::Format("Level {0}", {}), "Level {0}");
}

}  // namespace
