// The expandable list on the simulated clock: growing and shrinking rows, where the list scrolls
// to, the scroll view switched off meanwhile, and rows that come and go while heights change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ListFixture.h"
#include "framework/UI/ExpandableListHandler.h"

namespace list_test {
namespace {

using Handler = Tamsk::ExpandableListHandler<std::string>;

// Journals "<call> <word>"; Open and Close ask the handler as a tapped row would.
class WordPanel : public Tamsk::ExpandableListItem<std::string> {
  ENGINE_COMPONENT(WordPanel)
 public:
  WordPanel() = default;
  std::vector<std::string>* journal = nullptr;
  std::string shown;

  void Open(float extraHeight) { Expand(extraHeight); }
  void Close() { Collapse(); }

  void Initialize(const std::string& word) override { Note("Initialize " + word); }
  void Setup(const std::string& word, bool isExpanded) override {
    shown = word;
    Note("Setup " + word + (isExpanded ? " expanded" : ""));
  }
  void Collapsed() override { Note("Collapsed " + shown); }
  void Removed() override { Note("Removed " + shown); }

 private:
  void Note(const std::string& line) {
    if (journal) journal->push_back(line);
  }
};

class ExpandableListTest : public ListTest {
 protected:
  static constexpr float kDuration = 0.5f;  // 30 frames

  ExpandableListTest() {
    prefab = RowTemplate()->AddComponent<WordPanel>();
    prefab->journal = &journal;
    handler = std::make_unique<Handler>(Words(30), prefab, content, scroll, kDuration);
    handler->Setup();
  }
  // The item shown in row index; null when the row holds none.
  WordPanel* Item(int index) const {
    GameObject* row = handler->Placeholder(index)->gameObject();
    return row->ChildCount() == 1 ? row->Child(0)->GetComponent<WordPanel>() : nullptr;
  }
  float Height(int index) const { return handler->Placeholder(index)->rect().height; }
  // The top edge of row index, on screen (0 at the viewport's top).
  float ScreenTop(int index) const {
    const RectTransform* p = handler->Placeholder(index);
    return -p->anchoredPosition().y - p->rect().height / 2 - Scroll();
  }
  void Expand(int index, float extraHeight) {
    ASSERT_NE(Item(index), nullptr);
    Item(index)->Open(extraHeight);
  }
  void Animate() {
    Frames(29);
    EXPECT_TRUE(handler->IsExpandingOrCollapsing());
    EXPECT_FALSE(scroll->enabled());
    Frames(1);
    EXPECT_FALSE(handler->IsExpandingOrCollapsing());
    EXPECT_TRUE(scroll->enabled());
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }

  WordPanel* prefab = nullptr;
  std::unique_ptr<Handler> handler;
  std::vector<std::string> journal;
};

TEST_F(ExpandableListTest, ExpandingARowGrowsItAndCentresItInTheViewport) {
  EXPECT_EQ(handler->TopItemIndex(), 0);
  EXPECT_EQ(handler->BottomItemIndex(), 3);
  scroll->velocity = {0, 300};
  Expand(1, 200);
  EXPECT_EQ(handler->ExpandedItemIndex(), 1);
  EXPECT_TRUE(Item(1)->IsExpanded);
  EXPECT_EQ(scroll->velocity, engine::Vector2());
  Item(2)->Open(50);  // ignored while the row grows
  Animate();
  EXPECT_FLOAT_EQ(Height(1), 300);
  EXPECT_FLOAT_EQ(Height(2), 100);
  EXPECT_FLOAT_EQ(Scroll(), 50);  // the row's centre (250) at the viewport's middle
  EXPECT_FLOAT_EQ(handler->ExpandedHeight(), 300);
  // The items stretch over their rows.
  EXPECT_FLOAT_EQ(Item(1)->RectT()->rect().height, 300);
  EXPECT_EQ(Count("Collapsed w1"), 0);
}

TEST_F(ExpandableListTest, ExpandingAnotherRowShrinksTheFirstAndAllowsForWhatItGivesBack) {
  Expand(2, 200);
  Animate();
  EXPECT_FLOAT_EQ(Scroll(), 150);
  ScrollTo(350);
  Expand(5, 100);
  EXPECT_EQ(handler->ExpandedItemIndex(), 5);
  EXPECT_FALSE(handler->Placeholder(2)->gameObject()->ChildCount() == 1 && Item(2)->IsExpanded);
  Frames(15);
  EXPECT_GT(Height(2), 100);  // both rows move together
  EXPECT_LT(Height(2), 300);
  EXPECT_GT(Height(5), 100);
  EXPECT_LT(Height(5), 200);
  Frames(14);
  EXPECT_TRUE(handler->IsExpandingOrCollapsing());
  Frames(1);
  EXPECT_FALSE(handler->IsExpandingOrCollapsing());
  EXPECT_TRUE(scroll->enabled());
  EXPECT_FLOAT_EQ(Height(2), 100);
  EXPECT_FLOAT_EQ(Height(5), 200);
  // Row 5 now spans 500 to 700; its centre at the viewport's middle.
  EXPECT_FLOAT_EQ(Scroll(), 400);
  EXPECT_FLOAT_EQ(ScreenTop(5), 100);
  // Row 2 left the view while it shrank: its item went back and is not told it collapsed.
  EXPECT_EQ(Count("Removed w2"), 1);
  EXPECT_EQ(Count("Collapsed w2"), 0);
}

TEST_F(ExpandableListTest, ScrollTargetsStayInsideTheContentAsItWillBe) {
  struct Case {
    const char* what;
    float start;
    int row;
    float extra;
    float expected;
  };
  const Case cases[] = {
      {"taller than the viewport: its top at the viewport's top", 0, 3, 500, 300},
      {"the first row: never above the top", 0, 0, 200, 0},
      {"the last row: never past the end after the growth", 2600, 29, 200, 2800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    handler->Reset();
    for (int i = 0; i < 30; ++i) handler->Placeholder(i)->SetSizeDelta({400, 100});
    Frames(1);
    ScrollTo(c.start);
    Expand(c.row, c.extra);
    Animate();
    // The scroll view comes back on before the frame's layout: it may nudge the content a hair.
    EXPECT_NEAR(Scroll(), c.expected, 0.01);
  }
}

TEST_F(ExpandableListTest, TheEndClampCountsTheGrowingAndTheShrinkingRow) {
  ScrollTo(2600);
  Expand(28, 200);
  Animate();
  EXPECT_FLOAT_EQ(Scroll(), 2750);
  // Row 29 grows by 300 while row 28 gives back 200: the content ends at 3300, so the list may go
  // to 2900, which shows row 29 (2900 to 3300) whole.
  Expand(29, 300);
  Animate();
  EXPECT_FLOAT_EQ(content->rect().height, 3300);
  EXPECT_NEAR(Scroll(), 2900, 0.01);
  EXPECT_NEAR(ScreenTop(29), 0, 0.01);
}

TEST_F(ExpandableListTest, CollapsingScrollsBackWithoutPassingTheTopAndTellsTheItem) {
  Expand(0, 200);
  Animate();
  ScrollTo(150);
  Item(0)->Close();
  EXPECT_EQ(handler->ExpandedItemIndex(), -1);
  EXPECT_FALSE(Item(0)->IsExpanded);
  Animate();
  EXPECT_FLOAT_EQ(Height(0), 100);
  EXPECT_FLOAT_EQ(Scroll(), 0);
  EXPECT_EQ(Count("Collapsed w0"), 1);
  Item(1)->Close();  // not the expanded row: ignored
  EXPECT_FALSE(handler->IsExpandingOrCollapsing());
}

TEST_F(ExpandableListTest, ExpandingTheExpandedRowAgainOnlyChangesItsHeight) {
  Expand(1, 200);
  Animate();
  Expand(1, 100);
  EXPECT_TRUE(Item(1)->IsExpanded);
  Animate();
  EXPECT_FLOAT_EQ(Height(1), 200);
  EXPECT_TRUE(Item(1)->IsExpanded);
  EXPECT_EQ(handler->ExpandedItemIndex(), 1);
  EXPECT_EQ(Count("Collapsed w1"), 0);
}

TEST_F(ExpandableListTest, AnExpandedRowKeepsItsHeightOutOfViewAndComesBackExpanded) {
  Expand(1, 200);
  Animate();
  ScrollTo(1500);
  EXPECT_EQ(Item(1), nullptr);
  EXPECT_FLOAT_EQ(Height(1), 300);
  journal.clear();
  ScrollTo(0);
  ASSERT_NE(Item(1), nullptr);
  EXPECT_TRUE(Item(1)->IsExpanded);
  EXPECT_EQ(Count("Setup w1 expanded"), 1);
  EXPECT_FLOAT_EQ(Height(1), 300);
}

TEST_F(ExpandableListTest, AfterResetAFormerlyExpandedRowTakesTheNormalHeightWhenNextFilled) {
  ScrollTo(900);
  Expand(10, 200);
  Animate();
  handler->Reset();
  EXPECT_EQ(handler->ExpandedItemIndex(), -1);
  EXPECT_FLOAT_EQ(Scroll(), 0);
  EXPECT_FLOAT_EQ(Height(10), 300);  // out of view: not filled, so not restored
  Frames(1);
  ScrollTo(1500);
  ScrollTo(1250);  // row 10 comes in from above
  Frames(1);
  EXPECT_FLOAT_EQ(Height(10), 100);
  // The content moved by the 200 the row gave back, so the rows in view stayed where they were.
  EXPECT_FLOAT_EQ(Scroll(), 1050);
  EXPECT_FLOAT_EQ(ScreenTop(12), 150);
  ASSERT_NE(Item(10), nullptr);
  EXPECT_FALSE(Item(10)->IsExpanded);
}

}  // namespace
}  // namespace list_test
