// The screen manager on the simulated clock: start-up, the back stack through the menus with
// forward and backward swipes, BackTo, Home, the back key with popups, fades and the hooks' order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Screen/ScreenBackButton.h"
#include "framework/UI/UIAnimation.h"

namespace screen_test {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// Both listeners go in before the first frame, since start-up itself raises the showing event for
// the home screen and the journal must catch it in order with the hooks.
TEST_F(ScreenTest, FirstFrameShowsHomeAtOnceAndHidesTheRest) {
  manager->OnShowingScreen.Add([this](const std::string& id) { journal.push_back("event showing " + id); });
  manager->OnSwitchingScreens.Add(
      [this](const std::string& from, const std::string& to) { journal.push_back("event switch " + from + ">" + to); });
  // Before a frame has run there is no current screen and the id is empty, so the other tests step
  // one frame before they use the manager.
  EXPECT_EQ(manager->CurrentScreenId(), "");
  Frames(1);

  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_THAT(manager->BackStack(), IsEmpty());
  EXPECT_FLOAT_EQ(Group("main")->alpha, 1);
  EXPECT_TRUE(Group("main")->blocksRaycasts);
  for (const char* id : {"pack", "level", "game"}) {
    SCOPED_TRACE(id);
    EXPECT_FLOAT_EQ(Group(id)->alpha, 0);
    EXPECT_FALSE(Group(id)->interactable);
    EXPECT_FALSE(Group(id)->blocksRaycasts);
    EXPECT_FLOAT_EQ(X(id), -1080);  // an immediate forward hide leaves to the left at once
  }
  // No switching event for the home screen; its hooks run before the showing event.
  EXPECT_THAT(journal, ElementsAre("init main", "banner off main", "init pack", "banner off pack", "init level",
                                   "banner off level", "init game", "banner off game", "banner on main",
                                   "showing main", "event showing main"));

  // Dropping the start-up entries leaves the effects of one Show. No frame runs before the check,
  // so the hooks and events must fire inside the call itself.
  journal.clear();
  manager->Show("pack");
  // The old screen's hide (banner off) comes before the new one's show (banner on).
  EXPECT_THAT(journal, ElementsAre("banner off main", "event switch main>pack", "banner on pack", "showing pack",
                                   "event showing pack"));
}

TEST_F(ScreenTest, BackStackThroughTheMenusAndBackWithBackwardSwipes) {
  Frames(1);
  Walk({"pack"});
  manager->Show("level");
  // Half of a 30-frame transition: the new screen has come from 1080 to 540 and the old one has
  // gone from 0 to -540. The 16 frames below take it one frame past its end.
  Frames(15);
  EXPECT_NEAR(X("level"), 540, 1);  // forward: enters from the right
  EXPECT_NEAR(X("pack"), -540, 1);  // and the old screen leaves to the left
  Frames(16);
  Walk({"game"});
  EXPECT_EQ(manager->CurrentScreenId(), "game");
  EXPECT_THAT(manager->BackStack(), ElementsAre("main", "pack", "level"));

  // The id and the stack change at once and the slide follows. Back takes "level" off {main, pack,
  // level} and does not push "game", so {main, pack} remains.
  manager->Back();
  EXPECT_EQ(manager->CurrentScreenId(), "level");
  EXPECT_THAT(manager->BackStack(), ElementsAre("main", "pack"));
  Frames(15);
  EXPECT_NEAR(X("game"), 540, 1);    // backward: the game screen leaves to the right
  EXPECT_NEAR(X("level"), -540, 1);  // and the level screen comes in from the left
  EXPECT_TRUE(Group("game")->interactable);  // a hiding screen stays interactable until it is gone
  Frames(15);
  EXPECT_FLOAT_EQ(X("game"), 1080);
  EXPECT_FLOAT_EQ(X("level"), 0);
  EXPECT_FALSE(Group("game")->blocksRaycasts);
  EXPECT_TRUE(Group("level")->blocksRaycasts);

  // Two calls without a frame between them: the second starts while the slide from level to pack
  // has barely begun, and the screens must still settle on main.
  manager->Back();
  manager->Back();
  Frames(31);
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_THAT(manager->BackStack(), IsEmpty());
  EXPECT_FLOAT_EQ(Group("main")->alpha, 1);

  // With an empty stack Back logs one warning and leaves the current screen alone. The count
  // covers the earlier calls too, so none of those may have warned.
  manager->Back();
  EXPECT_EQ(log.Count(LogLevel::Warning, "[ScreenController] There is no screen on the back stack to go back to."), 1);
  EXPECT_EQ(manager->CurrentScreenId(), "main");
}

TEST_F(ScreenTest, ShowIgnoresTheCurrentScreenAndReportsUnknownIds) {
  Frames(1);
  manager->OnShowingScreen.Add([this](const std::string& id) { journal.push_back("event showing " + id); });
  log.Clear();
  journal.clear();

  // Asking for the screen already shown returns before the "Showing screen" line is logged: no
  // hook, no event and no stack entry.
  manager->Show("main");
  EXPECT_THAT(log.Lines(), IsEmpty());
  EXPECT_THAT(journal, IsEmpty());

  // The id is looked up before the current screen is hidden. An unknown one therefore leaves main
  // in place, runs no "banner off" hook and pushes nothing.
  manager->Show("shop");
  // An ASSERT, because the lines below index the log and would read past its end if fewer than
  // three had been written.
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[0].text, "[ScreenController] Showing screen shop");
  EXPECT_EQ(log.Lines()[1].text, "[ScreenTransitionController] No Screen exists with the id shop");
  EXPECT_EQ(log.Lines()[2].text, "[ScreenController] Could not find screen with the given screenId: shop");
  EXPECT_EQ(log.Lines()[2].level, LogLevel::Error);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_THAT(manager->BackStack(), IsEmpty());
}

TEST_F(ScreenTest, BackToGoesToTheNearestMatchingEntryOrHome) {
  Frames(1);
  Walk({"pack", "level", "game"});
  // From game the stack is {main, pack, level}. BackTo drops level, takes pack off as the new
  // current screen and leaves {main}.
  manager->BackTo("pack");
  EXPECT_EQ(manager->CurrentScreenId(), "pack");
  EXPECT_THAT(manager->BackStack(), ElementsAre("main"));

  Frames(31);
  Walk({"level", "game"});
  // "shop" is not among {main, pack, level}, so the call falls back to the home screen and empties
  // the stack.
  manager->BackTo("shop");
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_THAT(manager->BackStack(), IsEmpty());
}

TEST_F(ScreenTest, HomeClearsTheStackExceptWhenAlreadyHome) {
  Frames(1);
  Walk({"pack", "main"});  // the public Show of the home screen keeps the stack
  EXPECT_THAT(manager->BackStack(), ElementsAre("main", "pack"));
  // Home looks at the current screen, not at the stack: on main it returns early, and the two
  // entries from the walk stay.
  manager->Home();
  EXPECT_THAT(manager->BackStack(), ElementsAre("main", "pack"));

  Walk({"level", "game"});
  manager->Home();
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_THAT(manager->BackStack(), IsEmpty());
  Frames(15);
  EXPECT_NEAR(X("game"), 540, 1);  // going home is a backward move
}

TEST_F(ScreenTest, BackToHomeGoesHomeFromAnyScreenAndLeavesTheGameScreenHidden) {
  Frames(1);
  log.Clear();
  manager->BackToHome();  // already home: nothing at all
  EXPECT_THAT(log.Lines(), IsEmpty());

  Walk({"pack", "level", "game"});
  manager->BackToHome();
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_THAT(manager->BackStack(), IsEmpty());
  // Outlasts the 30-frame transition, so the values below are resting ones and not a point on the
  // way.
  Frames(31);
  EXPECT_FLOAT_EQ(Group("game")->alpha, 0);
  EXPECT_FALSE(Group("game")->blocksRaycasts);
  EXPECT_FLOAT_EQ(Group("main")->alpha, 1);
}

TEST_F(ScreenTest, FadeRunsItsDurationAndTheHiddenScreenStopsTakingInputAtTheEnd) {
  int transitions = 0;
  // Counts from before start-up, so the 1 checked after Show also proves that the first frame did
  // not run pack's show transition. It is checked before a frame runs, so the listener must be
  // called at the start of the transition.
  Get("pack")->showTransition.onTransition.AddListener([&] { ++transitions; });
  Frames(1);
  manager->Show("pack");
  EXPECT_EQ(transitions, 1);
  Frames(15);
  EXPECT_NEAR(Group("main")->alpha, 0.5f, 0.02f);
  // 15 + 14 = 29 frames, one short of the end: main is still faintly visible and still blocks
  // raycasts. The thirtieth frame brings alpha to 0 and turns both input flags off together.
  Frames(14);
  EXPECT_GT(Group("main")->alpha, 0);
  EXPECT_TRUE(Group("main")->blocksRaycasts);
  Frames(1);  // 0.5 s
  EXPECT_FLOAT_EQ(Group("main")->alpha, 0);
  EXPECT_FALSE(Group("main")->interactable);
  EXPECT_FALSE(Group("main")->blocksRaycasts);
}

TEST_F(ScreenTest, QuickReturnTakesOverTheRunningHide) {
  Frames(1);
  manager->Show("pack");
  Frames(10);
  manager->Back();  // main fades in again before its fade-out ended
  // The first hide had 20 of its 30 frames left. Were it still running beside the new fade-in, its
  // end would switch off main's raycasts, which the checks below would catch.
  Frames(31);
  EXPECT_FLOAT_EQ(Group("main")->alpha, 1);
  EXPECT_TRUE(Group("main")->blocksRaycasts);
  EXPECT_FLOAT_EQ(X("pack"), 1080);
  EXPECT_FALSE(Group("pack")->blocksRaycasts);
}

TEST_F(ScreenTest, SafeAreaRaisesTheBottomByTheTopInsetAndLowersTheTopByHalfTheBottomInset) {
  // The top inset is 1920 - 40 - 1800 = 80, which gives offsetMin.y = 80; the bottom inset of 40
  // gives offsetMax.y = -40 / 2 = -20.
  engine::Canvas::SetSafeArea({0, 40, 1080, 1800});  // 40 px below, 80 px above
  Frames(1);
  // The safe area is static and would carry over into later tests. The screens took their offsets
  // on the first frame, so resetting it here does not disturb the checks.
  engine::Canvas::SetSafeArea({0, 0, 1080, 1920});
  for (const char* id : {"main", "pack"}) {
    SCOPED_TRACE(id);
    auto* rt = Rt(Get(id)->gameObject());
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 80);
    EXPECT_FLOAT_EQ(rt->offsetMax().y, -20);
  }
}

// --- the back key ---

struct BackKeyCase {
  // Becomes the end of the test's name through the generator below the table, so it must be unique
  // and hold just letters, digits or underscores.
  const char* name;
  std::vector<const char*> walk;  // screens shown before, each transition finished
  const char* popup;              // opened before the key, or null
  const char* screenAfter;
  bool quits;
  std::vector<std::string> openAfter;
};

class BackKeyTest : public ScreenTest, public testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, AnswersPopupsFirstThenQuitsOnHomeElseGoesBack) {
  const BackKeyCase& c = GetParam();
  Frames(1);
  for (const char* id : c.walk) Walk({id});
  if (c.popup) {
    popups->Show(c.popup);
    Frames(1);
  }
  PressBack();
  EXPECT_EQ(manager->CurrentScreenId(), c.screenAfter);
  EXPECT_EQ(engine.QuitRequested(), c.quits);
  // Comparing the whole list of open names catches both a popup that closed when it should have
  // held the key and one that stayed open.
  std::vector<std::string> open;
  for (Popup* p : popups->ActivePopups()) open.push_back(p->name());
  EXPECT_EQ(open, c.openAfter);
}

// The third row arrives home with {main, pack} on the stack. A back key that looked at the stack
// first would go to pack instead of quitting.
INSTANTIATE_TEST_SUITE_P(
    Table, BackKeyTest,
    testing::Values(BackKeyCase{"ClosablePopupCloses", {"pack"}, "closable", "pack", false, {}},
                    BackKeyCase{"StickyPopupHoldsTheKey", {}, "sticky", "main", false, {"sticky"}},
                    BackKeyCase{"HomeQuitsWhateverTheStackHolds", {"pack", "main"}, nullptr, "main", true, {}},
                    BackKeyCase{"OtherScreenGoesBack", {"pack", "level"}, nullptr, "pack", false, {}}),
    [](const testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenTest, BackKeyClosesOnlyTheTopPopupAsCancelled) {
  Frames(1);
  std::vector<std::string> closed;
  // Records how the popup was closed: the back key must report it as cancelled and hand over an
  // empty result array, hence "closable cancelled 0".
  popups->Show("closable", {}, [&](bool cancelled, const engine::BoxedArray& out) {
    closed.push_back(std::string("closable ") + (cancelled ? "cancelled" : "kept") + " " + std::to_string(out.size()));
  });
  // Lets the back key close this popup as well, so that the opening order alone decides which of
  // the two goes first.
  sticky->canAndroidBackClosePopup = true;
  popups->Show("sticky");
  PressBack();
  EXPECT_TRUE(closable->IsShowing());
  EXPECT_FALSE(sticky->IsShowing());
  PressBack();
  EXPECT_THAT(closed, ElementsAre("closable cancelled 0"));
  EXPECT_FALSE(engine.QuitRequested());
  PressBack();  // nothing open any more: the home screen quits
  EXPECT_TRUE(engine.QuitRequested());
}

// --- the visible back button ---

class BackButtonTest : public ScreenTest {
 protected:
  BackButtonTest() {
    button = engine::CreateUIObject("backButton", canvas);
    auto* rt = Rt(button);
    // Anchor and pivot sit in the top left corner, so the button spans 20 to 170 from the left and
    // from the top. Its centre, 20 + 75 = 95 both ways, is the point the helpers touch.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({20, -20});
    rt->SetSizeDelta({150, 150});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::CanvasGroup>();
    button->AddComponent<engine::Button>();
    button->AddComponent<Tamsk::ScreenBackButton>();
  }
  void TapButton() {
    events->PointerDown({95, 95});
    events->PointerUp({95, 95});
    Frames(1);
  }
  // False when nothing is hit and also when another object is, so it covers a tap that passes
  // through to what lies behind.
  bool ButtonUnderFinger() const {
    auto hit = events->Raycast({95, 95});
    return hit.isValid() && hit.gameObject == button;
  }
  engine::CanvasGroup* ButtonGroup() const { return button->GetComponent<engine::CanvasGroup>(); }
  GameObject* button = nullptr;
};

TEST_F(BackButtonTest, FadedOutOnHomeItLetsTapsThroughAndFadesInElsewhere) {
  Frames(1);
  EXPECT_FLOAT_EQ(ButtonGroup()->alpha, 0);
  EXPECT_FALSE(ButtonUnderFinger());
  TapButton();
  // A tap that reached the button here would call Back on an empty stack and log this warning, so
  // a count of 0 shows that the tap did not land.
  EXPECT_EQ(log.Count(LogLevel::Warning, "no screen on the back stack"), 0);

  manager->Show("pack");
  EXPECT_TRUE(ButtonUnderFinger());  // takes taps from the start of its fade-in
  Frames(30);
  EXPECT_FLOAT_EQ(ButtonGroup()->alpha, 1);

  TapButton();
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_FALSE(ButtonUnderFinger());  // and stops as its fade-out starts, still visible
  EXPECT_GT(ButtonGroup()->alpha, 0.9f);
  // A second tap during the fade-out, when the stack is already empty: if the button still took
  // it, the warning would appear.
  TapButton();
  EXPECT_EQ(log.Count(LogLevel::Warning, "no screen on the back stack"), 0);
  Frames(30);
  EXPECT_FLOAT_EQ(ButtonGroup()->alpha, 0);
}

TEST_F(BackButtonTest, StaysShownBetweenScreensOtherThanHome) {
  Frames(1);
  Walk({"pack", "level"});
  EXPECT_FLOAT_EQ(ButtonGroup()->alpha, 1);
  EXPECT_TRUE(ButtonUnderFinger());
  // No alpha animation may be left on the button, so the alpha of 1 above is a resting value.
  EXPECT_EQ(Tamsk::UIAnimation::GetAnimation(button, Tamsk::UIAnimation::Type::Alpha), nullptr);
}

}  // namespace
}  // namespace screen_test
