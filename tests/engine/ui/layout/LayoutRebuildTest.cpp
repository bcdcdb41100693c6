// Deferred layout in the frame's layout pass, what marks a layout for rebuild, and the
// size-changed notification, stepped on the simulated clock.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutFixture.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

using engine::ContentSizeFitter;
using engine::HorizontalLayoutGroup;
using engine::LayoutElement;
using engine::RectTransform;
using engine::UiSystem;
using engine::Vector2;
using engine::VerticalLayoutGroup;
using layout_test::LayoutTest;
using layout_test::PlacementIn;
using layout_test::Rt;

namespace {

// Counts size notices and layout passes over its object.
struct Probe : engine::Component, engine::ILayoutElement {
  ENGINE_COMPONENT(Probe)
  Probe() = default;
  Probe(const Probe&) = default;
  int dimensionChanges = 0;
  int layoutPasses = 0;
  void OnRectTransformDimensionsChange() override { ++dimensionChanges; }
  void CalculateLayoutInputHorizontal() override { ++layoutPasses; }
};

// Runs an action once, in its late update.
struct LateAction : engine::Component {
  ENGINE_COMPONENT(LateAction)
  LateAction() = default;
  LateAction(const LateAction&) = default;
  std::function<void()> action;
  void LateUpdate() override {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

class LayoutRebuildTest : public LayoutTest {
 protected:
  void TearDown() override {
    engine::Canvas::SetScreenPixels(540, 960);
    LayoutTest::TearDown();
  }
  // A column of rows 50 high, spacing 10, full width.
  RectTransform* Column(int rows, Vector2 size = {200, 400}) {
    RectTransform* box = Container("column", size);
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandHeight(false);
    for (int i = 0; i < rows; ++i) Wishes(Child(box, "row" + std::to_string(i), {10, 10}), {-1, -1}, {-1, 50});
    return box;
  }
  static RectTransform* Row(RectTransform* box, size_t i) { return Rt(box->gameObject()->Child(i)); }
};

TEST_F(LayoutRebuildTest, NewLayoutIsAppliedInTheFramesLayoutPass) {
  RectTransform* box = Column(2);
  EXPECT_EQ(Row(box, 1)->anchorMin(), (Vector2{0.5f, 0.5f})) << "nothing is laid out before the frame";
  Frames(1);
  EXPECT_PLACED(box, Row(box, 0), 0, 0, 200, 50);
  EXPECT_PLACED(box, Row(box, 1), 0, 60, 200, 50);

  // A change made in a late update is laid out before that same frame renders.
  float topSeenByRender = -1;
  engine::Registration hook =
      engine.AddPhaseHook(engine::FramePhase::Render, [&] { topSeenByRender = PlacementIn(box, Row(box, 1)).top; });
  auto* late = canvas->AddComponent<LateAction>();
  late->action = [&] { Row(box, 0)->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(80); };
  Frames(1);
  EXPECT_NEAR(topSeenByRender, 90, 1e-3f);
}

TEST_F(LayoutRebuildTest, ChildChangesAreLaidOutOnTheNextFrame) {
  RectTransform* box = Column(3);
  Frames(1);

  // Added child.
  Wishes(Child(box, "row3", {10, 10}), {-1, -1}, {-1, 50});
  Frames(1);
  EXPECT_PLACED(box, Row(box, 3), 0, 180, 200, 50);

  // Switched off: the rows below move up.
  Row(box, 1)->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_PLACED(box, Row(box, 2), 0, 60, 200, 50);
  Row(box, 1)->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_PLACED(box, Row(box, 2), 0, 120, 200, 50);

  // Reordered.
  Row(box, 3)->gameObject()->SetSiblingIndex(0);
  Frames(1);
  EXPECT_EQ(Row(box, 0)->name(), "row3");
  EXPECT_PLACED(box, Row(box, 1), 0, 60, 200, 50);

  // Ignored at run time.
  Row(box, 0)->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  Frames(1);
  EXPECT_PLACED(box, Row(box, 1), 0, 0, 200, 50);

  // Destroyed.
  engine::Destroy(Row(box, 1)->gameObject());
  Frames(2);  // gone at the end of the first frame, laid out in the second
  EXPECT_PLACED(box, Row(box, 1), 0, 0, 200, 50);
}

TEST_F(LayoutRebuildTest, PlainChildResizedOrSwitchedOffIsLaidOutAgain) {
  RectTransform* box = Container("row", {400, 50});
  auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildForceExpandWidth(false);
  RectTransform* a = Child(box, "a", {40, 10});
  RectTransform* b = Child(box, "b", {40, 10});
  Frames(1);
  EXPECT_PLACED(box, b, 40, 0, 40, 50);
  a->SetSizeDelta({70, 10});  // as a list row that grows without telling anyone
  Frames(1);
  EXPECT_PLACED(box, b, 70, 0, 40, 50);
  // A plain child switched off tells no component of the group; the group's own check sees it.
  a->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_PLACED(box, b, 0, 0, 40, 50);
}

TEST_F(LayoutRebuildTest, FitterGrowsTheContainerAsContentArrives) {
  RectTransform* box = Column(1, {200, 10});
  auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Frames(1);
  EXPECT_NEAR(box->rect().height, 50, 1e-3f);
  for (int rows = 2; rows <= 4; ++rows) {
    Wishes(Child(box, "more", {10, 10}), {-1, -1}, {-1, 50});
    Frames(1);
    EXPECT_NEAR(box->rect().height, rows * 60 - 10, 1e-3f);
  }
  EXPECT_NEAR(box->rect().width, 200, 1e-3f) << "an unconstrained axis is left alone";
  // Something else resizing the fitted rect is undone on the next pass.
  box->SetSizeDelta({200, 999});
  Frames(1);
  EXPECT_NEAR(box->rect().height, 230, 1e-3f);
}

TEST_F(LayoutRebuildTest, SizeNoticeFiresOncePerChange) {
  RectTransform* panel = Container("panel", {300, 200});
  RectTransform* inner = Child(panel, "inner", {0, 0});
  inner->Stretch(10, 10, 10, 10);
  auto* probe = inner->gameObject()->AddComponent<Probe>();
  Frames(1);
  EXPECT_EQ(probe->dimensionChanges, 1) << "first seen";
  Frames(3);
  EXPECT_EQ(probe->dimensionChanges, 1);

  panel->SetSizeDelta({320, 200});  // the stretched child follows its parent
  Frames(3);
  EXPECT_EQ(probe->dimensionChanges, 2);

  panel->SetSizeDelta({500, 500});
  panel->SetSizeDelta({320, 200});  // back before the pass: no change to report
  inner->SetAnchoredPosition({30, 40});  // moving is not resizing
  Frames(1);
  EXPECT_EQ(probe->dimensionChanges, 2);

  // Inactive elements hear nothing; they catch up when they come back.
  inner->gameObject()->SetActive(false);
  panel->SetSizeDelta({400, 200});
  Frames(2);
  EXPECT_EQ(probe->dimensionChanges, 2);
  inner->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(probe->dimensionChanges, 3);
}

TEST_F(LayoutRebuildTest, GroupResizedFromOutsideLaysOutOnceInTheSameFrame) {
  RectTransform* panel = Container("panel", {200, 300});
  RectTransform* box = Child(panel, "box", {0, 0});
  box->Stretch();
  box->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
  // The row is a group too: the column resizes it, and it must not ask for a second pass.
  RectTransform* row = Child(box, "row", {10, 10});
  Wishes(row, {-1, -1}, {-1, 50});
  row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  Wishes(Child(row, "cell", {10, 10}), {-1, -1}, {30, 30});
  auto* passes = box->gameObject()->AddComponent<Probe>();
  auto* rowProbe = row->gameObject()->AddComponent<Probe>();
  Frames(1);
  int settledPasses = passes->layoutPasses;
  int settledNotices = rowProbe->dimensionChanges;
  Frames(5);
  EXPECT_EQ(passes->layoutPasses, settledPasses) << "a settled layout is not redone";

  panel->SetSizeDelta({260, 300});
  Frames(1);
  EXPECT_NEAR(row->rect().width, 260, 1e-3f) << "laid out in the frame the size changed";
  EXPECT_EQ(passes->layoutPasses, settledPasses + 1) << "resizing the inner group is no reason to run again";
  EXPECT_EQ(rowProbe->dimensionChanges, settledNotices + 1);
  Frames(3);
  EXPECT_EQ(passes->layoutPasses, settledPasses + 1);
}

TEST_F(LayoutRebuildTest, TheCanvasKeepsItsShapeInAWindowOfAnotherShape) {
  RectTransform* box = Rt(engine::CreateUIObject("box", canvas));
  box->Stretch();
  box->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
  RectTransform* row = Child(box, "row", {10, 10});
  Wishes(row, {-1, -1}, {-1, 50});
  Frames(1);
  EXPECT_NEAR(row->rect().width, 1080, 1e-3f);
  engine::Canvas::SetScreenPixels(540, 1200);  // a taller window: bars above and below
  Frames(1);
  EXPECT_NEAR(Rt(canvas)->rect().width, 1080, 1e-3f);
  EXPECT_NEAR(Rt(canvas)->rect().height, 1920, 1e-3f);
  EXPECT_NEAR(row->rect().width, 1080, 1e-3f);
}

TEST_F(LayoutRebuildTest, ImmediateRebuildAndInstallOnce) {
  UiSystem& system = UiSystem::Install(engine);
  EXPECT_EQ(&UiSystem::Install(engine), &system);
  EXPECT_EQ(UiSystem::Current(), &system);
  RectTransform* box = Column(2);
  EXPECT_EQ(system.PendingRebuildCount(), 1u) << "the column and its rows are one layout";
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  EXPECT_PLACED(box, Row(box, 1), 0, 60, 200, 50);
  Frames(1);
  EXPECT_EQ(system.PendingRebuildCount(), 0u);
}

}  // namespace
