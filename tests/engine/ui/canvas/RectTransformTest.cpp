// Rect transform math: anchors and pivots, stretched offsets, nested rotation and scale,
// reparenting, and the screen/local/world conversions on a 1080x1920 canvas.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/EngineFixture.h"

using engine::CreateUIObject;
using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr float kEps = 1e-3f;

#define EXPECT_VEC(actual, ex, ey)        \
  do {                                    \
    Vector2 v_ = (actual);                \
    EXPECT_NEAR(v_.x, (ex), kEps) << #actual; \
    EXPECT_NEAR(v_.y, (ey), kEps) << #actual; \
  } while (0)

RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

// A canvas of 1080x1920 units (a 540x960 window) with a 400x300 centred panel in it, so rects
// are checked against a parent whose own origin is not at its corner.
class RectTransformTest : public testing_support::EngineTest {
 protected:
  RectTransformTest() {
    engine::Canvas::SetScreenPixels(540, 960);
    canvas = engine::CreateCanvas("Canvas");
    panel = Make("panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  }
  static RectTransform* Make(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                             Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
    RectTransform* rt = Rt(CreateUIObject(name, parent));
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(sizeDelta);
    return rt;
  }
  RectTransform* Make(const std::string& name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
    return Make(name, parent->gameObject(), anchorMin, anchorMax, pivot, position, sizeDelta);
  }
  GameObject* canvas = nullptr;
  RectTransform* panel = nullptr;
};

TEST_F(RectTransformTest, CanvasCoversTheReferenceLayout) {
  RectTransform* rt = Rt(canvas);
  EXPECT_EQ(rt->rect(), (Rect{0, 0, 1080, 1920}));
  EXPECT_VEC(panel->position(), 540, 960);
}

struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
  Rect rect;              // in the child's own space
  Vector2 localPosition;  // the pivot in the panel's space (origin at the panel's centre)
  Vector2 offsetMin, offsetMax;
};

class AnchorPivotTable : public RectTransformTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorPivotTable, RectPositionAndOffsets) {
  const AnchorCase& c = GetParam();
  RectTransform* rt = Make(c.name, panel, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
  Rect r = rt->rect();
  EXPECT_NEAR(r.x, c.rect.x, kEps);
  EXPECT_NEAR(r.y, c.rect.y, kEps);
  EXPECT_NEAR(r.width, c.rect.width, kEps);
  EXPECT_NEAR(r.height, c.rect.height, kEps);
  EXPECT_VEC(rt->localPosition(), c.localPosition.x, c.localPosition.y);
  EXPECT_VEC(rt->offsetMin(), c.offsetMin.x, c.offsetMin.y);
  EXPECT_VEC(rt->offsetMax(), c.offsetMax.x, c.offsetMax.y);
  // The bottom-left world corner is the panel's centre (540, 960) plus the local corner.
  auto corners = rt->GetWorldCorners();
  EXPECT_VEC(corners[0], 540 + c.localPosition.x + c.rect.x, 960 + c.localPosition.y + c.rect.y);
  EXPECT_VEC(corners[2], 540 + c.localPosition.x + c.rect.xMax(), 960 + c.localPosition.y + c.rect.yMax());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorPivotTable,
    ::testing::Values(
        AnchorCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
                   {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        AnchorCase{"topLeft", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50},
                   {0, -50, 100, 50}, {-190, 130}, {10, -70}, {110, -20}},
        AnchorCase{"bottomRight", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40},
                   {-60, 0, 60, 40}, {195, -145}, {-65, 5}, {-5, 45}},
        AnchorCase{"centreAnchorCornerPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50},
                   {0, 0, 100, 50}, {0, 0}, {0, 0}, {100, 50}},
        AnchorCase{"stretchAll", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60},
                   {-180, -120, 360, 240}, {-10, -10}, {10, 20}, {-30, -40}},
        AnchorCase{"stretchTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 80},
                   {-190, -80, 380, 80}, {0, 140}, {10, -90}, {-10, -10}},
        AnchorCase{"stretchQuarter", {0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0},
                   {0, 0, 200, 150}, {-100, 0}, {0, 0}, {0, 0}}),
    [](const ::testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, OffsetSettersRoundTripForAnyPivot) {
  for (Vector2 pivot : {Vector2{0, 0}, Vector2{0.5f, 0.5f}, Vector2{1, 1}, Vector2{0.2f, 0.7f}}) {
    SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << "," << pivot.y);
    RectTransform* rt = Make("child", panel, {0, 0}, {1, 1}, pivot, {3, 4}, {5, 6});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    rt->SetOffsetMin({12, 22});  // moving one edge leaves the other where it was
    EXPECT_VEC(rt->offsetMin(), 12, 22);
    EXPECT_VEC(rt->offsetMax(), -30, -40);
    auto corners = rt->GetWorldCorners();
    // Panel spans x 340..740, y 810..1110 in world space.
    EXPECT_VEC(corners[0], 340 + 12, 810 + 22);
    EXPECT_VEC(corners[2], 740 - 30, 1110 - 40);
  }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndStretch) {
  RectTransform* rt = Make("child", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  rt->SetSizeWithCurrentAnchors(0, 100);
  EXPECT_VEC(rt->sizeDelta(), -300, 0);
  EXPECT_NEAR(rt->rect().width, 100, kEps);
  rt->Stretch(10, 20, 30, 40);  // left, bottom, right, top
  auto corners = rt->GetWorldCorners();
  EXPECT_VEC(corners[0], 350, 830);
  EXPECT_VEC(corners[2], 710, 1070);
  // The rect follows the parent at once, without a layout pass.
  panel->SetSizeDelta({500, 300});
  EXPECT_NEAR(rt->rect().width, 460, kEps);
}

struct NestedCase {
  const char* name;
  float parentRotation;
  Vector2 parentScale;
  Vector2 childPivot, childPosition, childSize, childScale;
  std::array<Vector2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
  float worldRotation;
  Vector2 lossyScale;
};

class NestedTransformTable : public RectTransformTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedTransformTable, WorldCornersOfChildOfRotatedScaledParent) {
  const NestedCase& c = GetParam();
  // Parent centred on the canvas (540, 960).
  RectTransform* parent = Make("parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  parent->SetLocalRotation(c.parentRotation);
  parent->SetLocalScale(c.parentScale);
  RectTransform* child = Make("child", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, c.childPivot, c.childPosition, c.childSize);
  child->SetLocalScale(c.childScale);
  auto corners = child->GetWorldCorners();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_VEC(corners[i], c.corners[i].x, c.corners[i].y);
  }
  EXPECT_NEAR(child->worldRotation(), c.worldRotation, kEps);
  EXPECT_VEC(child->lossyScale(), c.lossyScale.x, c.lossyScale.y);
  // World points map back to the same local points.
  Vector2 local = child->InverseTransformPoint(child->TransformPoint({3, -7}));
  EXPECT_VEC(local, 3, -7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NestedTransformTable,
    ::testing::Values(
        // Child (20x10 at +50 x, scaled y by half) of a parent turned 90 degrees and doubled:
        // the child's +x points up the screen.
        NestedCase{"quarterTurnDoubled", 90, {2, 2}, {0.5f, 0.5f}, {50, 0}, {20, 10}, {1, 0.5f},
                   {{{545, 1040}, {535, 1040}, {535, 1080}, {545, 1080}}}, 90, {2, 1}},
        NestedCase{"eighthTurn", 45, {1, 1}, {0, 0}, {0, 0}, {10, 10}, {1, 1},
                   {{{540, 960}, {532.929f, 967.071f}, {540, 974.142f}, {547.071f, 967.071f}}}, 45, {1, 1}},
        NestedCase{"widenedParent", 0, {3, 1}, {1, 1}, {-10, 10}, {20, 20}, {1, 1},
                   {{{450, 950}, {450, 970}, {510, 970}, {510, 950}}}, 0, {3, 1}}),
    [](const ::testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ReparentKeepingWorldSolvesLocalValuesBack) {
  RectTransform* from = Make("from", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 100}, {300, 300});
  from->SetLocalRotation(30);
  from->SetLocalScale({2, 2});
  RectTransform* to = Make("to", canvas, {0, 0}, {0, 0}, {0, 1}, {700, 400}, {100, 80});
  to->SetLocalRotation(-60);
  to->SetLocalScale({0.5f, 0.5f});
  RectTransform* child = Make("child", from, {0, 1}, {0, 1}, {0.25f, 0.75f}, {40, -30}, {60, 20});
  child->SetLocalRotation(10);
  auto before = child->GetWorldCorners();
  Vector2 worldPivot = child->position();

  child->SetParent(to, true);
  EXPECT_EQ(child->parentRect(), to);
  auto after = child->GetWorldCorners();
  for (int i = 0; i < 4; ++i) EXPECT_VEC(after[i], before[i].x, before[i].y);
  EXPECT_VEC(child->position(), worldPivot.x, worldPivot.y);
  EXPECT_NEAR(child->localRotation(), 100, kEps);  // 30 + 10 - (-60)
  EXPECT_VEC(child->localScale(), 4, 4);
  EXPECT_NEAR(child->worldRotation(), 40, kEps);
  // Anchors, pivot and size are not touched by a reparent.
  EXPECT_VEC(child->anchorMin(), 0, 1);
  EXPECT_VEC(child->pivot(), 0.25f, 0.75f);
  EXPECT_VEC(child->sizeDelta(), 60, 20);
}

TEST_F(RectTransformTest, PlainObjectInBetweenAddsNoGeometry) {
  // A plain object (a pool container, say) under a turned element: children placed under it keep
  // their world placement, measured against the turned element.
  RectTransform* turned = Make("turned", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 200});
  turned->SetLocalRotation(90);
  GameObject* plain = GameObject::Create("plain", turned->gameObject());
  RectTransform* child = Make("child", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 400}, {40, 20});
  auto before = child->GetWorldCorners();
  child->SetParent(plain->transform(), true);
  auto after = child->GetWorldCorners();
  for (int i = 0; i < 4; ++i) EXPECT_VEC(after[i], before[i].x, before[i].y);
  EXPECT_NEAR(child->worldRotation(), 0, kEps);
  child->SetPosition({640, 1000});
  EXPECT_VEC(child->position(), 640, 1000);
}

TEST_F(RectTransformTest, ReparentKeepingLocalValues) {
  RectTransform* from = Make("from", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 100}, {300, 300});
  from->SetLocalScale({2, 2});
  RectTransform* to = Make("to", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
  RectTransform* child = Make("child", from, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40});
  child->SetLocalRotation(15);
  child->SetParent(to, false);
  EXPECT_VEC(child->anchoredPosition(), 10, 20);
  EXPECT_VEC(child->sizeDelta(), 30, 40);
  EXPECT_NEAR(child->localRotation(), 15, kEps);
  EXPECT_VEC(child->localScale(), 1, 1);
  EXPECT_VEC(child->GetWorldCorners()[0], 110, 120);
  EXPECT_EQ(to->gameObject()->ChildCount(), 1u);
  EXPECT_EQ(from->gameObject()->ChildCount(), 0u);
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsAndBack) {
  // A 400x300 panel whose centre is at world (640, 760): screen (640, 1920 - 760).
  RectTransform* target = Make("target", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -200}, {400, 300});
  Vector2 local;
  ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(target, {640, 1160}, &local));
  EXPECT_VEC(local, 0, 0);
  ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(target, {440, 1310}, &local));
  EXPECT_VEC(local, -200, -150);  // screen y grows downwards: the bottom-left corner
  EXPECT_TRUE(engine::RectangleContainsScreenPoint(target, {640, 1160}));
  EXPECT_TRUE(engine::RectangleContainsScreenPoint(target, {839, 1309}));
  EXPECT_FALSE(engine::RectangleContainsScreenPoint(target, {640, 1000}));  // above the top edge
  // World to screen: the top-left corner.
  EXPECT_VEC(engine::WorldToScreen(target->GetWorldCorners()[1]), 440, 1010);
  EXPECT_VEC(engine::ScreenToWorld({440, 1010}), 440, 910);

  // Turned a quarter and doubled: 100 units up the screen is +50 along the local x axis.
  target->SetLocalRotation(90);
  target->SetLocalScale({2, 2});
  ASSERT_TRUE(engine::ScreenPointToLocalPointInRectangle(target, {640, 1060}, &local));
  EXPECT_VEC(local, 50, 0);
  EXPECT_VEC(engine::WorldToScreen(target->TransformPoint({50, 0})), 640, 1060);

  // A collapsed element has no local points.
  target->SetLocalScale({0, 0});
  EXPECT_FALSE(engine::ScreenPointToLocalPointInRectangle(target, {640, 1160}, &local));
  EXPECT_FALSE(engine::RectangleContainsScreenPoint(target, {640, 1160}));
}

TEST_F(RectTransformTest, SetPositionPlacesThePivotInWorldSpace) {
  RectTransform* parent = Make("parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  parent->SetLocalRotation(90);
  RectTransform* child = Make("child", parent, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {10, 10});
  child->SetPosition({500, 900});
  EXPECT_VEC(child->position(), 500, 900);
  // World offset (-40, -60) from the parent's centre, unturned by -90 degrees: (-60, 40).
  EXPECT_VEC(child->localPosition(), -60, 40);
  EXPECT_VEC(child->anchoredPosition(), -160, -60);
}

}  // namespace
