// Layout groups laid out at once: rows and columns under each control/expand flag, alignment,
// reverse order and child scale, grids, skipped children, nested preferred sizes and the fitter.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutFixture.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

using engine::ContentSizeFitter;
using engine::GridLayoutGroup;
using engine::HorizontalLayoutGroup;
using engine::HorizontalOrVerticalLayoutGroup;
using engine::LayoutElement;
using engine::LayoutRebuilder;
using engine::LayoutUtility;
using engine::RectOffset;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using engine::VerticalLayoutGroup;
using layout_test::LayoutTest;
using layout_test::PlacementIn;
using layout_test::Rt;

namespace {

// One axis of a row (or column) of three children, spacing 10, padding 10 before and 20 after
// along the row, 5 and 15 across it; children start-aligned along the row, centred across it.
//   A: min 20, preferred 50, no flexible wish along the row; 10 / 40 across; own size 60 x 30
//   B: min 30, preferred 80, flexible 1 along the row;    20 / 60 / 1 across; own size 70 x 50
//   C: no layout element; own size 40 x 20
struct AxisCase {
  const char* name;
  bool control, expand;
  float length;  // the container's size on this axis
  float pos[3], size[3];
  float preferred;  // the group's preferred size on this axis
};

const AxisCase kAlongCases[] = {
    // Children keep their own sizes; spare room is left at the end.
    {"Free", false, false, 400, {10, 80, 160}, {60, 70, 40}, 220},
    // Spare 180 split into three cells of +60; the children keep their size at the cell start.
    {"FreeExpand", false, true, 400, {10, 140, 280}, {60, 70, 40}, 220},
    // Preferred sizes; B, the only flexible child, takes all 220 spare units.
    {"Control", true, false, 400, {10, 70, 380}, {50, 300, 0}, 180},
    {"ControlExpand", true, true, 400, {10, 143.333f, 306.667f}, {123.333f, 153.333f, 73.333f}, 180},
    // 150 is between the minimum total (100) and the preferred one (180): 62.5% of the way.
    {"ControlShrunk", true, false, 150, {10, 58.75f, 130}, {38.75f, 61.25f, 0}, 180},
};

const AxisCase kAcrossCases[] = {
    {"Free", false, false, 100, {30, 20, 35}, {30, 50, 20}, 70},
    // Without control, expanding the cell and centring in it is centring in the whole.
    {"FreeExpand", false, true, 100, {30, 20, 35}, {30, 50, 20}, 70},
    // A stops at its preferred 40, flexible B fills the inner 80, C has no wish: 0.
    {"Control", true, false, 100, {25, 5, 45}, {40, 80, 0}, 80},
    {"ControlExpand", true, true, 100, {5, 5, 5}, {80, 80, 80}, 80},
};

using RowCase = std::tuple<bool, AxisCase, AxisCase>;

class RowAndColumnTable : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowAndColumnTable, PlacesAndSizesChildren) {
  const auto& [vertical, along, across] = GetParam();
  // Values given as (along, across) turned into (x, y).
  auto xy = [vertical = vertical](float a, float c) { return vertical ? Vector2{c, a} : Vector2{a, c}; };
  const int alongAxis = vertical ? 1 : 0, acrossAxis = 1 - alongAxis;

  RectTransform* box = Container("box", xy(along.length, across.length));
  HorizontalOrVerticalLayoutGroup* group = nullptr;
  if (vertical) {
    group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding(RectOffset{5, 15, 10, 20});
    group->SetChildAlignment(TextAnchor::UpperCenter);
  } else {
    group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding(RectOffset{10, 20, 5, 15});
    group->SetChildAlignment(TextAnchor::MiddleLeft);
  }
  group->SetSpacing(10);
  if (vertical) {
    group->SetChildControlHeight(along.control);
    group->SetChildForceExpandHeight(along.expand);
    group->SetChildControlWidth(across.control);
    group->SetChildForceExpandWidth(across.expand);
  } else {
    group->SetChildControlWidth(along.control);
    group->SetChildForceExpandWidth(along.expand);
    group->SetChildControlHeight(across.control);
    group->SetChildForceExpandHeight(across.expand);
  }

  RectTransform* children[3] = {Child(box, "A", xy(60, 30)), Child(box, "B", xy(70, 50)), Child(box, "C", xy(40, 20))};
  Wishes(children[0], xy(20, 10), xy(50, 40));
  Wishes(children[1], xy(30, 20), xy(80, 60), xy(1, 1));

  LayoutRebuilder::ForceRebuildLayoutImmediate(box);

  for (int k = 0; k < 3; ++k) {
    auto p = PlacementIn(box, children[k]);
    float alongPos = vertical ? p.top : p.left, alongSize = vertical ? p.height : p.width;
    float acrossPos = vertical ? p.left : p.top, acrossSize = vertical ? p.width : p.height;
    SCOPED_TRACE(children[k]->name());
    EXPECT_NEAR(alongPos, along.pos[k], 1e-3f);
    EXPECT_NEAR(alongSize, along.size[k], 1e-3f);
    EXPECT_NEAR(acrossPos, across.pos[k], 1e-3f);
    EXPECT_NEAR(acrossSize, across.size[k], 1e-3f);
  }
  EXPECT_NEAR(LayoutUtility::GetPreferredSize(box, alongAxis), along.preferred, 1e-3f);
  EXPECT_NEAR(LayoutUtility::GetPreferredSize(box, acrossAxis), across.preferred, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Flags, RowAndColumnTable,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kAlongCases),
                                            ::testing::ValuesIn(kAcrossCases)),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                           return std::string(std::get<0>(info.param) ? "Column" : "Row") + "_Along" +
                                  std::get<1>(info.param).name + "_Across" + std::get<2>(info.param).name;
                         });

TEST_F(LayoutTest, ChildAlignmentPlacesTheBlockWithinTheSpareRoom) {
  struct Case {
    TextAnchor alignment;
    float left, top;
  };
  // 200 x 100 box, two children 50 and 30 wide (80 in all) and 20 high: 120 spare across, 80 down.
  for (Case c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 60, 40},
                 Case{TextAnchor::LowerRight, 120, 80}, Case{TextAnchor::UpperRight, 120, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    RectTransform* box = Container("box", {200, 100});
    auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildControlHeight(false);
    group->SetChildAlignment(c.alignment);
    RectTransform* a = Child(box, "a", {10, 20});
    RectTransform* b = Child(box, "b", {10, 20});
    Wishes(a, {-1, -1}, {50, -1});
    Wishes(b, {-1, -1}, {30, -1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_PLACED(box, a, c.left, c.top, 50, 20);
    EXPECT_PLACED(box, b, c.left + 50, c.top, 30, 20);
    engine::Destroy(box->gameObject());
  }
}

TEST_F(LayoutTest, ReverseArrangementAndChildScale) {
  RectTransform* box = Container("box", {130, 40});
  auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildScaleWidth(true);
  group->SetReverseArrangement(true);
  RectTransform* big = Child(box, "big", {10, 10});
  RectTransform* small = Child(box, "small", {10, 10});
  Wishes(big, {-1, -1}, {50, 40});
  Wishes(small, {-1, -1}, {30, 40});
  big->SetLocalScale({2, 1});
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_NEAR(LayoutUtility::GetPreferredWidth(box), 130, 1e-3f);  // 50 x 2 + 30
  EXPECT_PLACED(box, small, 0, 0, 30, 40);
  EXPECT_PLACED(box, big, 30, 0, 100, 40);  // 50 wide, drawn twice as wide
  EXPECT_NEAR(big->rect().width, 50, 1e-3f);
}

// 7 children in a 500 x 400 grid, 3 columns of 100 x 50 cells, spacing (5, 8), padding left 10,
// right 20, top 30, bottom 40: the used block is 310 x 166, leaving 160 x 164 to align in.
struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  TextAnchor alignment;
  Vector2 child1, child4, child6;  // left, top of those children's cells
};

class GridTable : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTable, FixedColumnCountPlacesCells) {
  const GridCase& c = GetParam();
  RectTransform* box = Container("grid", {500, 400});
  auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetPadding(RectOffset{10, 20, 30, 40});
  grid->SetCellSize({100, 50});
  grid->SetSpacing({5, 8});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetStartCorner(c.corner);
  grid->SetStartAxis(c.axis);
  grid->SetChildAlignment(c.alignment);
  RectTransform* cells[7];
  for (int i = 0; i < 7; ++i) cells[i] = Child(box, "cell_" + std::to_string(i), {17, 23});
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);

  EXPECT_PLACED(box, cells[1], c.child1.x, c.child1.y, 100, 50);
  EXPECT_PLACED(box, cells[4], c.child4.x, c.child4.y, 100, 50);
  EXPECT_PLACED(box, cells[6], c.child6.x, c.child6.y, 100, 50);
  EXPECT_NEAR(LayoutUtility::GetPreferredWidth(box), 340, 1e-3f);   // 30 + 3 x 105 - 5
  EXPECT_NEAR(LayoutUtility::GetPreferredHeight(box), 236, 1e-3f);  // 70 + 3 x 58 - 8
  EXPECT_NEAR(LayoutUtility::GetMinWidth(box), 340, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridTable,
    ::testing::Values(
        // Row by row from the top-left: child 1 is row 0 column 1, child 4 row 1 column 1, child 6 row 2.
        GridCase{"RowsFromTopLeft", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
                 TextAnchor::UpperLeft, {115, 30}, {115, 88}, {10, 146}},
        GridCase{"Centred", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
                 TextAnchor::MiddleCenter, {195, 112}, {195, 170}, {90, 228}},
        GridCase{"FromLowerRight", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal,
                 TextAnchor::LowerRight, {275, 310}, {275, 252}, {380, 194}},
        GridCase{"ColumnsFirst", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical,
                 TextAnchor::UpperLeft, {10, 88}, {115, 88}, {220, 30}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, GridOfGameBoardFitsItsCells) {
  // A 5 x 5 board of 152-unit slots, 10 apart, sized by a fitter to its cells.
  RectTransform* box = Container("board_container", {10, 10});
  auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(5);
  grid->SetCellSize({152, 152});
  grid->SetSpacing({10, 10});
  auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* slots[25];
  for (int i = 0; i < 25; ++i) slots[i] = Child(box, "cell_" + std::to_string(i / 5) + "_" + std::to_string(i % 5), {1, 1});
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_NEAR(box->rect().width, 800, 1e-3f);
  EXPECT_NEAR(box->rect().height, 800, 1e-3f);
  EXPECT_NEAR(box->position().x, 540, 1e-3f) << "the fitter keeps the pivot where it was";
  EXPECT_PLACED(box, slots[0], 0, 0, 152, 152);
  EXPECT_PLACED(box, slots[7], 324, 162, 152, 152);  // row 1, column 2
  EXPECT_PLACED(box, slots[24], 648, 648, 152, 152);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreSkipped) {
  RectTransform* box = Container("box", {100, 300});
  auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  group->SetSpacing(10);
  RectTransform* first = Child(box, "first", {10, 10});
  RectTransform* hidden = Child(box, "hidden", {10, 10});
  RectTransform* loose = Child(box, "loose", {33, 44});
  RectTransform* last = Child(box, "last", {10, 10});
  for (RectTransform* rt : {first, hidden, loose, last}) Wishes(rt, {-1, -1}, {-1, 50});
  hidden->gameObject()->SetActive(false);
  loose->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  loose->SetAnchoredPosition({7, 8});
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);

  EXPECT_PLACED(box, first, 0, 0, 100, 50);
  EXPECT_PLACED(box, last, 0, 60, 100, 50);
  EXPECT_NEAR(LayoutUtility::GetPreferredHeight(box), 110, 1e-3f);
  // The ignored child keeps its own anchors, place and size.
  EXPECT_EQ(loose->anchorMin(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(loose->anchoredPosition(), (Vector2{7, 8}));
  EXPECT_EQ(loose->sizeDelta(), (Vector2{33, 44}));
  EXPECT_EQ(group->rectChildren().size(), 2u);
}

// A column (spacing 10, padding 5) of three rows (spacing 5) of fixed-size elements:
//   row 0: 40x30, 50x30          -> 95 x 30
//   row 1: 60x20, 60x25, 60x20   -> 190 x 25
//   row 2: 100x50                -> 100 x 50
// so the column prefers 190 + 10 = 200 wide and 30 + 25 + 50 + 2 x 10 + 10 = 135 high.
class NestedLayoutTest : public LayoutTest {
 protected:
  NestedLayoutTest() {
    column = Container("column", {10, 10});
    auto* vertical = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    vertical->SetSpacing(10);
    vertical->SetPadding(RectOffset{5, 5, 5, 5});
    vertical->SetChildForceExpandWidth(false);
    vertical->SetChildForceExpandHeight(false);
    const std::vector<std::vector<Vector2>> rows = {{{40, 30}, {50, 30}}, {{60, 20}, {60, 25}, {60, 20}}, {{100, 50}}};
    for (size_t r = 0; r < rows.size(); ++r) AddRow(rows[r]);
  }
  RectTransform* AddRow(const std::vector<Vector2>& sizes) {
    RectTransform* row = Child(column, "row" + std::to_string(column->childCount()), {1, 1});
    auto* horizontal = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    horizontal->SetSpacing(5);
    horizontal->SetChildForceExpandWidth(false);
    horizontal->SetChildForceExpandHeight(false);
    for (Vector2 size : sizes) Wishes(Child(row, "cell", {1, 1}), {-1, -1}, size);
    return row;
  }
  RectTransform* column = nullptr;
};

TEST_F(NestedLayoutTest, PreferredSizesAddUpBottomUp) {
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  EXPECT_NEAR(LayoutUtility::GetPreferredWidth(column), 200, 1e-3f);
  EXPECT_NEAR(LayoutUtility::GetPreferredHeight(column), 135, 1e-3f);
  EXPECT_NEAR(LayoutUtility::GetPreferredWidth(Rt(column->gameObject()->Child(1))), 190, 1e-3f);
}

TEST_F(NestedLayoutTest, FitterSizesTheContainerAndRowsFollow) {
  auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  EXPECT_EQ(column->rect().size(), (Vector2{200, 135}));
  RectTransform* row1 = Rt(column->gameObject()->Child(1));
  EXPECT_PLACED(column, row1, 5, 45, 190, 25);
  // Second cell of row 1: after 60 + 5, at row height 25.
  EXPECT_PLACED(row1, Rt(row1->gameObject()->Child(1)), 65, 0, 60, 25);
  // A row of 120 cells 20 high makes the column 20 + 10 taller; the width stays.
  AddRow({{120, 20}});
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  EXPECT_EQ(column->rect().size(), (Vector2{200, 165}));
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // Cells are controlled with no minimum wish: the minimum height is just padding and spacing.
  EXPECT_NEAR(column->rect().height, 40, 1e-3f);
}

// Several layout values on one object: highest priority wins per value, then the largest value.
struct Wish : engine::Component, engine::ILayoutElement {
  ENGINE_COMPONENT(Wish)
  Wish(int priority = 0, float preferred = -1, float min = -1) : priority_(priority), preferred_(preferred), min_(min) {}
  Wish(const Wish&) = default;
  float preferredWidth() const override { return preferred_; }
  float minWidth() const override { return min_; }
  int layoutPriority() const override { return priority_; }
  int priority_;
  float preferred_, min_;
};

TEST_F(LayoutTest, LayoutUtilityPicksByPriorityThenSize) {
  RectTransform* rt = Container("element", {10, 10});
  auto* object = rt->gameObject();
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 0) << "no wishes";
  EXPECT_EQ(LayoutUtility::GetFlexibleWidth(rt), 0);
  object->AddComponent<Wish>(0, 200);
  object->AddComponent<Wish>(0, 150);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 200) << "equal priority: the largest";
  object->AddComponent<Wish>(2, -1);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 200) << "a higher priority with no wish does not count";
  auto* element = object->AddComponent<LayoutElement>();  // priority 1
  element->SetPreferredWidth(50);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 50);
  element->SetMinWidth(80);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 80) << "never below the minimum";
  element->SetEnabled(false);
  EXPECT_EQ(LayoutUtility::GetPreferredWidth(rt), 200) << "disabled elements do not count";
}

}  // namespace
