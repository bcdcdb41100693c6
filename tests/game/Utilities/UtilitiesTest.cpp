// The game's small helpers: its copy of the utilities, vector rotation and the fit-to-parent scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Utilities/ScaleToFit.h"
#include "game/Utilities/UIMonoBehaviour.h"
#include "game/Utilities/Utilities.h"
#include "game/Utilities/Vector2Extension.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

using UtilitiesGameTest = testing_support::EngineTest;

// The cast is unchecked, so pass only objects whose transform is a RectTransform, such as those
// from CreateUIObject.
RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

TEST_F(UtilitiesGameTest, TheGamesCopyBehavesAsTheFrameworks) {
  GameObject* canvas = engine::CreateCanvas("canvas");
  GameObject* wheel = engine::CreateUIObject("wheel", canvas);
  EXPECT_EQ(Vellum::Utilities::GetCanvas(wheel->transform()), canvas->GetComponent<engine::Canvas>());
  // Both curves are cubic: easing in gives 0.5^3 = 0.125, and easing out mirrors it as 1 - 0.5^3 =
  // 0.875.
  EXPECT_FLOAT_EQ(Vellum::Utilities::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Vellum::Utilities::EaseOut(0.5f), 0.875f);
  // Converting a rectangle's position into its own frame must give no offset, up to float
  // rounding.
  Vector2 self = Vellum::Utilities::SwitchToRectTransform(Rect(wheel), Rect(wheel));
  EXPECT_NEAR(self.x, 0, 1e-3);
  EXPECT_NEAR(self.y, 0, 1e-3);
  EXPECT_EQ(Vellum::Utilities::ConvertToJsonString(Tamsk::SaveRecord{{"a", int32_t{1}}}, false), R"({"a":1})");
  EXPECT_EQ(Vellum::Utilities::GCD(12, 18), 6);
  EXPECT_EQ(Vellum::Utilities::CharToLower('Q'), 'q');
  EXPECT_EQ(Vellum::Utilities::CalculateMD5Hash("hello"), "5d41402abc4b2a76b9719d911017c592");
  std::vector<int> kept{1, 2, 3};
  // The predicate picks what is removed, not what is kept: it is true for 2, so 1 and 3 remain in
  // order.
  Vellum::Utilities::Filter<int>(kept, [](const int& n) { return n == 2; });
  EXPECT_EQ(kept, (std::vector<int>{1, 3}));
}

TEST(Vector2ExtensionTest, RotatesCounterClockwiseByDegrees) {
  struct Case {
    Vector2 v;
    float degrees;
    Vector2 expected;
  };
  // The cosine and the sine of 45 degrees are both sqrt(0.5), about 0.7071, so (1, 0) lands on (h,
  // h).
  const float h = std::sqrt(0.5f);
  const Case cases[] = {
      {{1, 0}, 90, {0, 1}}, {{1, 0}, -90, {0, -1}}, {{1, 0}, 180, {-1, 0}},
      {{0, 2}, 90, {-2, 0}}, {{1, 0}, 45, {h, h}},   {{3, 4}, 360, {3, 4}},
  };
  for (const Case& c : cases) {
    Vector2 r = Vellum::Vector2Extension::Rotate(c.v, c.degrees);
    // Sines and cosines of rounded radians are not exact, so a quarter turn may leave a tiny
    // remainder where 0 is expected.
    EXPECT_NEAR(r.x, c.expected.x, 1e-5) << c.degrees;
    EXPECT_NEAR(r.y, c.expected.y, 1e-5) << c.degrees;
  }
}

class Tile : public Vellum::UIMonoBehaviour {
  ENGINE_COMPONENT(Tile)
 public:
  Tile() = default;
};

TEST_F(UtilitiesGameTest, RectTIsTheElementsRectTransform) {
  GameObject* ui = engine::CreateUIObject("tile");
  EXPECT_EQ(ui->AddComponent<Tile>()->RectT(), ui->transform());
  // An object without a rectangle must yield null, not a wrongly cast transform.
  EXPECT_EQ(GameObject::Create("plain")->AddComponent<Tile>()->RectT(), nullptr);
}

TEST_F(UtilitiesGameTest, ScaleToFitShrinksUniformlyAndNeverEnlarges) {
  struct Case {
    const char* name;
    Vector2 own, parent;
    float scale;
  };
  // The smaller of the two parent/own ratios wins, capped at 1: 200x100 in 100x100 gives 0.5 and
  // 1, hence 0.5. An own size of zero has no usable ratio and counts as fitting.
  const Case cases[] = {
      {"too wide", {200, 100}, {100, 100}, 0.5f},
      {"too tall", {100, 400}, {100, 100}, 0.25f},
      {"fits", {200, 100}, {400, 400}, 1},
      {"parent of zero width", {200, 100}, {0, 100}, 0},
      {"own size zero", {0, 0}, {100, 100}, 1},
      {"both zero", {0, 0}, {0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = engine::CreateUIObject("board");
    Rect(parent)->SetSizeDelta(c.parent);
    GameObject* box = engine::CreateUIObject("board_container", parent);
    Rect(box)->SetSizeDelta(c.own);
    // Starting from 3 shows that the component really writes the scale, even where the answer is
    // 1.
    Rect(box)->SetLocalScale({3, 3});
    box->AddComponent<Vellum::ScaleToFit>()->OnRectTransformDimensionsChange();
    // Exact comparison works because 0, 0.25, 0.5 and 1 have exact float values.
    EXPECT_EQ(Rect(box)->localScale(), (Vector2{c.scale, c.scale}));
  }
  // Without a rectangle parent it leaves the scale alone.
  GameObject* loose = engine::CreateUIObject("loose");
  Rect(loose)->SetLocalScale({3, 3});
  loose->AddComponent<Vellum::ScaleToFit>()->OnRectTransformDimensionsChange();
  EXPECT_EQ(Rect(loose)->localScale(), (Vector2{3, 3}));
}

}  // namespace
