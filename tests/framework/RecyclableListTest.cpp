// The recyclable list: which rows hold items, recycling while scrolling (by drag or mouse wheel)
// and after a fling, data changes, refreshing and clicks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/UI/RecyclableListHandler.h"
#include "framework/ListFixture.h"

namespace list_test {
namespace {

using engine::LogLevel;
using Handler = Tamsk::RecyclableListHandler<std::string>;

// Journals "<call> <word>".
class WordRow : public Tamsk::RecyclableListItem<std::string> {
  ENGINE_COMPONENT(WordRow)
 public:
  WordRow() = default;
  // Set on the prefab and carried over to its copies, so every copy writes to the fixture's one
  // journal. It stays null for a prefab that sets none, which Note allows for.
  std::vector<std::string>* journal = nullptr;
  std::string shown;

  void Initialize(const std::string& word) override { Note("Initialize " + word); }
  void Setup(const std::string& word) override {
    shown = word;
    Note("Setup " + word);
  }
  // The call brings no word, so the one kept by the last Setup names the row being emptied.
  void Removed() override { Note("Removed " + shown); }

 private:
  void Note(const std::string& line) {
    if (journal) journal->push_back(line);
  }
};

class RecyclableListTest : public ListTest {
 protected:
  RecyclableListTest() {
    prefab = RowTemplate()->AddComponent<WordRow>();
    prefab->journal = &journal;
  }
  // The fixture keeps the same shared list as the handler, so a test can change the words behind
  // the handler's back through the words field.
  std::unique_ptr<Handler> Make(std::shared_ptr<std::vector<std::string>> data) {
    words = data;
    auto handler = std::make_unique<Handler>(data, prefab, content, scroll);
    handler->Setup();
    return handler;
  }
  // The words of the rows that hold an item, top to bottom.
  std::vector<std::string> Shown(const Handler& handler) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < handler.PlaceholderCount(); ++i) {
      engine::RectTransform* p = handler.Placeholder(static_cast<int>(i));
      // A placeholder with an item has exactly one child, the item; one without an item has none
      // and is skipped.
      if (p->gameObject()->ChildCount() == 1) out.push_back(p->gameObject()->Child(0)->GetComponent<WordRow>()->shown);
    }
    return out;
  }
  static std::pair<int, int> Range(const Handler& h) { return {h.TopItemIndex(), h.BottomItemIndex()}; }

  WordRow* prefab = nullptr;
  std::shared_ptr<std::vector<std::string>> words;
  std::vector<std::string> journal;
  engine::LogCapture log;
};

TEST_F(RecyclableListTest, OnlyTheRowsOverlappingTheViewportHoldItems) {
  auto handler = Make(Words(30));
  EXPECT_EQ(handler->PlaceholderCount(), 30u);
  EXPECT_FLOAT_EQ(content->rect().height, 3000);
  // Row 3 ends at the viewport's bottom edge; row 4 starts exactly there and is not visible.
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w0", "w1", "w2", "w3"));
  EXPECT_EQ(Range(*handler), std::make_pair(0, 3));
  EXPECT_THAT(journal, testing::ElementsAre("Initialize w0", "Setup w0", "Initialize w1", "Setup w1", "Initialize w2",
                                            "Setup w2", "Initialize w3", "Setup w3"));
  // One copy for each of the four rows in view, although there are 30 placeholders.
  ASSERT_EQ(handler->ListItemPool().Objects().size(), 4u);
  GameObject* poolContainer = content->gameObject()->FindDescendant("pool_container");
  ASSERT_NE(poolContainer, nullptr);
  EXPECT_FALSE(poolContainer->activeSelf());

}

TEST_F(RecyclableListTest, TheShownRangeFollowsTheScrollPosition) {
  auto handler = Make(Words(30));
  // Rows are 100 high and the viewport 400. At 99.5 row 0 still shows its last half unit and row
  // 4, starting at 400, lies above the bottom edge at 499.5, giving 0 to 4. At 100 row 0 ends on
  // the top edge and row 5 starts on the bottom one, so both are out: 1 to 4. At 100.5 row 5 comes
  // in.
  struct Case {
    float scroll;
    int top, bottom;
  };
  // A row counts once it overlaps the viewport; touching an edge is not enough.
  const Case cases[] = {{0.5f, 0, 4}, {50, 0, 4}, {99.5f, 0, 4}, {100, 1, 4}, {100.5f, 1, 5},
                        {2600, 26, 29}, {2599, 25, 29}, {0, 0, 3}};
  // The cases share one handler, so each starts from the range the previous one left, including
  // the long jumps to 2600 and back to 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scroll);
    ScrollTo(c.scroll);
    EXPECT_EQ(Range(*handler), std::make_pair(c.top, c.bottom));
    EXPECT_EQ(Shown(*handler).size(), static_cast<size_t>(c.bottom - c.top + 1));
  }
  EXPECT_EQ(handler->ListItemPool().Objects().size(), 5u);  // at most five rows showed at once
}

TEST_F(RecyclableListTest, ScrollingByARowMovesAnItemFromTheTopToTheBottomWithoutANewCopy) {
  auto handler = Make(Words(30));
  journal.clear();
  ScrollTo(100);
  EXPECT_EQ(Range(*handler), std::make_pair(1, 4));
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w1", "w2", "w3", "w4"));
  // The top row gives up its copy before the bottom row asks for one; the other way round a fifth
  // copy would be needed. The copy is reused, so no "Initialize" appears.
  EXPECT_THAT(journal, testing::ElementsAre("Removed w0", "Setup w4"));
  EXPECT_EQ(handler->ListItemPool().Objects().size(), 4u);

  ScrollTo(0);
  EXPECT_EQ(Range(*handler), std::make_pair(0, 3));
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w0", "w1", "w2", "w3"));
  EXPECT_EQ(handler->ListItemPool().Objects().size(), 4u);
}

TEST_F(RecyclableListTest, AFlingPastEveryShownRowRefillsAroundTheRowsNowInView) {
  auto handler = Make(Words(30));
  ScrollTo(100);
  // The viewport now spans 1250 to 1650 and shares no row with the earlier range 1 to 4, so every
  // item has to move. Five rows overlap it, so the pool grows from four copies to five.
  ScrollTo(1250);  // down: rows 12 to 16 overlap the viewport
  EXPECT_EQ(Range(*handler), std::make_pair(12, 16));
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w12", "w13", "w14", "w15", "w16"));
  EXPECT_EQ(handler->ListItemPool().Objects().size(), 5u);

  ScrollTo(150);  // and back up: rows 1 to 5
  EXPECT_EQ(Range(*handler), std::make_pair(1, 5));
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w1", "w2", "w3", "w4", "w5"));
  EXPECT_EQ(handler->ListItemPool().Objects().size(), 5u);
}

TEST_F(RecyclableListTest, TheWheelOverARowScrollsTheListAndRefillsIt) {
  auto handler = Make(Words(30));
  scroll->scrollSensitivity = 120;
  // Five notches at a sensitivity of 120 scroll by 600, which puts row 6 exactly at the top and
  // leaves rows 6 to 9 in view.
  events->Scroll({200, 50}, {0, -5});  // five notches towards the player, over the first row
  Frames(1);
  EXPECT_EQ(Scroll(), 600);
  EXPECT_EQ(Range(*handler), std::make_pair(6, 9));
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w6", "w7", "w8", "w9"));
  events->Scroll({200, 350}, {0, 50});  // far back up: the top, and no further
  Frames(1);
  EXPECT_EQ(Scroll(), 0);
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w0", "w1", "w2", "w3"));
}

TEST_F(RecyclableListTest, NewDataResizesThePlaceholdersScrollsToTheTopAndRefills) {
  auto handler = Make(Words(30));
  // Scrolled away from the top first, so that the return to 0 below is the work of the new data.
  ScrollTo(900);
  handler->UpdateDataObjects(Words(3, "short"));
  EXPECT_EQ(Scroll(), 0);
  EXPECT_EQ(handler->PlaceholderCount(), 30u);  // kept, the surplus inactive
  EXPECT_TRUE(handler->Placeholder(2)->gameObject()->activeSelf());
  EXPECT_FALSE(handler->Placeholder(3)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(content->rect().height, 300);
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("short0", "short1", "short2"));
  // Three rows take 300 of the viewport's 400, so the range ends with the data and not with the
  // viewport.
  EXPECT_EQ(Range(*handler), std::make_pair(0, 2));

  // More rows than ever before: the 27 inactive placeholders come back into use and ten new ones
  // are added.
  handler->UpdateDataObjects(Words(40, "long"));
  EXPECT_EQ(handler->PlaceholderCount(), 40u);
  EXPECT_TRUE(handler->Placeholder(29)->gameObject()->activeSelf());
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("long0", "long1", "long2", "long3"));
  // The furthest scroll position: 40 rows of 100 less the viewport's 400.
  ScrollTo(3600);
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("long36", "long37", "long38", "long39"));
}

TEST_F(RecyclableListTest, RefreshSetsUpTheShownItemsOnlyAndNeverReadsPastTheData) {
  auto handler = Make(Words(30));
  journal.clear();
  (*words)[1] = "changed";
  (*words)[10] = "unseen";
  handler->Refresh();
  // Row 10 changed too, but no item shows it, so nothing is set up for it.
  EXPECT_THAT(journal, testing::ElementsAre("Setup w0", "Setup changed", "Setup w2", "Setup w3"));

  // The caller's list shrank under the handler: rows past its end are never read.
  words->resize(2);
  journal.clear();
  handler->Refresh();
  EXPECT_THAT(journal, testing::ElementsAre("Setup w0", "Setup changed"));
  // The handler still has 30 placeholders while the list has two words, so scrolling past the
  // words and back, and then placing everything again, must check the list's present length.
  ScrollTo(300);
  ScrollTo(0);
  handler->Reset();
  EXPECT_THAT(Shown(*handler), testing::ElementsAre("w0", "changed"));
}

TEST_F(RecyclableListTest, WithNoDataTheShownRangeIsEmpty) {
  auto handler = Make(Words(0));
  EXPECT_EQ(handler->PlaceholderCount(), 0u);
  // An empty range is told by the bottom index lying below the top one; 0 and 0 would mean that
  // row 0 is shown.
  EXPECT_LT(handler->BottomItemIndex(), handler->TopItemIndex());
  handler->Refresh();
  ScrollTo(10);
  EXPECT_LT(handler->BottomItemIndex(), handler->TopItemIndex());
  EXPECT_TRUE(journal.empty());
}

TEST_F(RecyclableListTest, ClicksReachTheHandlerOnlyWhenItListens) {
  auto handler = Make(Words(30));
  Frames(1);  // the items' first frame wires their buttons
  // Height 150 lies in the second row, "w1". With no callback set, the tap ends in a warning.
  Tap(200, 150);
  EXPECT_EQ(log.Count(LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set on object row"), 1);

  std::vector<std::string> clicked;
  handler->OnListItemClicked = [&](const std::string& word) { clicked.push_back(word); };
  int created = 0;
  handler->OnListItemCreated = [&](Tamsk::RecyclableListItem<std::string>&) { ++created; };
  handler->Reset();  // placed again, now with the click callback
  Tap(200, 150);
  ScrollTo(1000);
  Frames(1);
  // Scrolled by 1000, height 350 is 1350 in the content, which is row 13. Exactly four rows, 10 to
  // 13, are in view, so the first four copies suffice.
  Tap(200, 350);
  EXPECT_THAT(clicked, testing::ElementsAre("w1", "w13"));
  EXPECT_EQ(created, 0);  // the pool had enough copies
}

TEST_F(RecyclableListTest, AnItemWithoutAButtonSaysSo) {
  GameObject* plain = Box("plain", templates, 0, 0, 400, 100);
  auto* plainPrefab = plain->AddComponent<WordRow>();
  Handler handler(Words(2), plainPrefab, content, scroll);
  handler.Setup();
  Frames(1);
  // One error for each of the two rows, since each copy looks for its own button in its first
  // frame.
  EXPECT_EQ(log.Count(LogLevel::Error, "[ClickableListItem] "), 2);
}

}  // namespace
}  // namespace list_test
