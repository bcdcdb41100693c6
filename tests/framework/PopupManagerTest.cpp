// Popups and the popup manager on the simulated clock: the open list and its order, the close
// handler's timing, reopening (while fading out, while open, from the close handler), the fade
// and zoom, unknown ids and payload reads that never crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/Popup/IScreenPopupHooks.h"
#include "framework/Popup/PopupManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxedArray;
using engine::GameObject;
using engine::LogLevel;
using Tamsk::Popup;
using Tamsk::PopupManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads an int and a string from its payload, and counts its set-up calls.
class ReadingPopup : public Popup {
  ENGINE_COMPONENT(ReadingPopup)
 public:
  // Declaring the copy constructor suppresses the implicit default constructor, so it is asked for
  // explicitly.
  ReadingPopup() = default;
  ReadingPopup(const ReadingPopup&) = default;
  void Initialize() override { ++initialized; }
  // The fallbacks -1 and "?" differ from the fields' initial 0 and empty text, so a test can tell
  // a failed read from a payload that was never read.
  void OnShowing(const BoxedArray& inData) override {
    Popup::OnShowing(inData);
    level = ReadValue<int>(inData, 0, -1);
    title = ReadValue<std::string>(inData, 1, "?");
  }
  int initialized = 0;
  int level = 0;
  std::string title;
};

class OpeningHooks : public Tamsk::IScreenPopupHooks {
 public:
  void OnPopupOpening(const std::string& id) override { opened.push_back(id); }
  std::vector<std::string> opened;
};

// The members' initializers run before the constructor body loads the scene, so the hooks and the
// log capture are in place by then, and the null pointers cannot overwrite what the scene builder
// stores. hooksSlot is declared after hooks, so it is destroyed before the object it registers.
class PopupTest : public testing_support::EngineTest {
 protected:
  static constexpr float kDuration = 0.25f;  // 15 frames

  PopupTest() {
    engine::Engine::RegisterScene("Popups", [this](engine::Scene&) {
      GameObject* canvas = engine::CreateCanvas("Canvas");
      // The popups are listed only after this component exists, so the manager cannot set them up
      // inside AddComponent; the first test expects it done by the time LoadSceneNow returns.
      manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
      a = Add<ReadingPopup>("a", canvas);
      b = Add<Popup>("b", canvas);
      zoom = Add<Popup>("zoom", canvas);
      zoom->animType = Popup::AnimType::Zoom;
      // The straight line from (0, 0) to (1, 1) lets the zoom test expect exactly 0 at the start
      // and 1 at the end.
      zoom->animCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
      GameObject* container = engine::CreateUIObject("container", zoom->gameObject());
      zoom->animContainer = dynamic_cast<engine::RectTransform*>(container->transform());
    });
    engine.LoadSceneNow("Popups");
  }

  // The id serves both as the manager's key and as the object's name, which Open() relies on to
  // report ids. The object is deactivated last, so each popup starts out closed.
  template <class P>
  P* Add(const std::string& id, GameObject* canvas) {
    GameObject* o = engine::CreateUIObject(id, canvas);
    o->AddComponent<engine::CanvasGroup>();
    auto* popup = o->AddComponent<P>();
    popup->canAndroidBackClosePopup = true;
    popup->animDuration = kDuration;
    o->SetActive(false);
    manager->popupInfos.push_back({id, popup});
    return popup;
  }
  std::vector<std::string> Open() const {
    std::vector<std::string> ids;
    for (Popup* p : manager->ActivePopups()) ids.push_back(p->name());
    return ids;
  }
  static float Alpha(Popup* p) { return p->GetComponent<engine::CanvasGroup>()->alpha; }
  static bool Active(Popup* p) { return p->gameObject()->activeSelf(); }

  OpeningHooks hooks;
  engine::Registration hooksSlot = engine::Slot<Tamsk::IScreenPopupHooks>::Register(hooks);
  engine::LogCapture log;
  PopupManager* manager = nullptr;
  ReadingPopup* a = nullptr;
  Popup* b = nullptr;
  Popup* zoom = nullptr;
};

// The popup is inactive and was never shown here, so its set-up does not wait for a first opening.
TEST_F(PopupTest, ManagerSetsUpEveryPopupOnceWhenItWakes) { EXPECT_EQ(a->initialized, 1); }

TEST_F(PopupTest, OpenPopupsStackInOrderAndTheBackKeyClosesTheTopOne) {
  manager->Show("a");
  manager->Show("b");
  EXPECT_THAT(Open(), ElementsAre("a", "b"));
  EXPECT_TRUE(manager->CloseActivePopup());
  EXPECT_THAT(Open(), ElementsAre("a"));
  EXPECT_TRUE(manager->CloseActivePopup());
  EXPECT_THAT(Open(), IsEmpty());
  // False is returned only with nothing open; an open popup that refuses to close still yields
  // true, as the second half of this test shows.
  EXPECT_FALSE(manager->CloseActivePopup());

  b->canAndroidBackClosePopup = false;
  manager->Show("b");
  EXPECT_TRUE(manager->CloseActivePopup());  // holds the key without closing
  EXPECT_TRUE(b->IsShowing());
  EXPECT_THAT(hooks.opened, ElementsAre("a", "b", "b"));
}

TEST_F(PopupTest, CloseHandlerRunsBeforeAnythingMovesThenThePopupFadesOut) {
  Frames(1);
  manager->Show("a");
  Frames(15);
  ASSERT_FLOAT_EQ(Alpha(a), 1);
  bool called = false;
  // Showing the open popup again swaps in this handler without restarting the fade: the alpha is
  // still 1 when the handler checks it.
  manager->Show("a", {}, [&](bool cancelled, const BoxedArray& out) {
    called = true;
    EXPECT_FALSE(cancelled);
    // A failing ASSERT leaves only this lambda, which is enough to keep out[0] from being read on
    // an empty payload.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Get<std::string>("", "test"), "back");
    EXPECT_FALSE(a->IsShowing());
    EXPECT_THAT(Open(), ElementsAre("a"));  // still listed: it leaves after the handler
    EXPECT_FLOAT_EQ(Alpha(a), 1);
  });
  a->HideWithAction("back");
  EXPECT_TRUE(called);
  EXPECT_THAT(Open(), IsEmpty());
  EXPECT_TRUE(Active(a));  // visible while it fades out
  // The fade takes 15 frames, so the popup must survive the 14th and be deactivated by the 15th.
  Frames(14);
  EXPECT_TRUE(Active(a));
  Frames(1);
  EXPECT_FALSE(Active(a));

  called = false;
  a->Hide(true);  // a closed popup ignores Hide
  EXPECT_FALSE(called);
}

TEST_F(PopupTest, ReopeningDuringTheFadeOutCancelsTheDeactivation) {
  Frames(1);
  manager->Show("a");
  Frames(15);
  a->Hide(true);
  // Seven of the 15 fade-out frames have passed, so the deactivation is still pending when the
  // popup is shown again.
  Frames(7);
  manager->Show("a");
  EXPECT_THAT(Open(), ElementsAre("a"));
  // Well past the eight frames the old fade-out had left, so a deactivation that was not cancelled
  // would have struck by now.
  Frames(30);
  EXPECT_TRUE(Active(a));
  EXPECT_FLOAT_EQ(Alpha(a), 1);
  EXPECT_TRUE(a->IsShowing());
}

TEST_F(PopupTest, OpeningAnOpenPopupListsItOnceAndReplacesItsHandler) {
  std::vector<std::string> calls;
  manager->Show("a", {}, [&](bool, const BoxedArray&) { calls.push_back("first"); });
  manager->Show("b");
  manager->Show("a", {}, [&](bool, const BoxedArray&) { calls.push_back("second"); });
  // Showing "a" again does not move it to the top: "b" is closed first, then "a".
  EXPECT_THAT(Open(), ElementsAre("a", "b"));
  manager->CloseActivePopup();
  manager->CloseActivePopup();
  EXPECT_THAT(calls, ElementsAre("second"));
  EXPECT_THAT(Open(), IsEmpty());
  EXPECT_FALSE(manager->CloseActivePopup());  // the back key is free again
}

TEST_F(PopupTest, CloseHandlerThatReopensThePopupKeepsItOpenAndListedOnce) {
  Frames(1);
  int closes = 0;
  // The handler passes itself on, so it needs a named std::function it can capture by reference.
  // The counter lets it reopen the popup on the first close only.
  std::function<void(bool, const BoxedArray&)> reopen = [&](bool, const BoxedArray&) {
    if (++closes == 1) manager->Show("a", {7, std::string("again")}, reopen);
  };
  manager->Show("a", {}, reopen);
  Frames(15);
  manager->CloseActivePopup();
  EXPECT_THAT(Open(), ElementsAre("a"));
  EXPECT_TRUE(a->IsShowing());
  // The 7 comes from the payload given inside the handler, so the reopening went through OnShowing
  // with the new data.
  EXPECT_EQ(a->level, 7);
  Frames(30);
  EXPECT_TRUE(Active(a));
  EXPECT_FLOAT_EQ(Alpha(a), 1);

  manager->CloseActivePopup();
  EXPECT_EQ(closes, 2);
  EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(PopupTest, CloseHandlerThatOpensAnotherPopupPutsItOnTop) {
  // "a" is still listed while its handler runs, so the list is briefly "a", "b". The close must
  // then take out "a" itself; dropping the last entry would lose "b".
  manager->Show("a", {}, [&](bool, const BoxedArray&) { manager->Show("b"); });
  manager->CloseActivePopup();
  EXPECT_THAT(Open(), ElementsAre("b"));
  EXPECT_FALSE(a->IsShowing());
}

TEST_F(PopupTest, UnknownIdLogsAndStillRunsTheOpeningHook) {
  manager->Show("level_complete");
  EXPECT_EQ(log.Count(LogLevel::Error, "[PopupController] Popup with id level_complete does not exist"), 1);
  EXPECT_THAT(hooks.opened, ElementsAre("level_complete"));
  EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(PopupTest, ZoomStartsAtScaleZeroAndGrowsWithItsCurve) {
  Frames(1);
  manager->Show("zoom");
  auto* container = zoom->animContainer.Get();
  EXPECT_FLOAT_EQ(container->localScale().x, 0);
  EXPECT_FLOAT_EQ(container->localScale().y, 0);
  EXPECT_FLOAT_EQ(Alpha(zoom), 0);
  Frames(15);
  EXPECT_FLOAT_EQ(container->localScale().x, 1);
  EXPECT_FLOAT_EQ(Alpha(zoom), 1);
  zoom->Hide(true);
  Frames(15);
  EXPECT_FALSE(Active(zoom));
  EXPECT_FLOAT_EQ(container->localScale().x, 1);  // the container is not scaled back
}

TEST_F(PopupTest, ZeroDurationShowsAndHidesWithinAFrame) {
  Frames(1);
  // With no duration there is no span to divide the elapsed time by, yet one frame must still
  // reach full alpha and, on hiding, deactivate the popup.
  b->animDuration = 0;
  manager->Show("b");
  Frames(1);
  EXPECT_FLOAT_EQ(Alpha(b), 1);
  b->Hide(false);
  Frames(1);
  EXPECT_FALSE(Active(b));
}

TEST_F(PopupTest, PayloadOfTheWrongTypeOrMissingReadsAsFallbackWithAnError) {
  manager->Show("a", {12, std::string("Forest")});
  EXPECT_EQ(a->level, 12);
  EXPECT_EQ(a->title, "Forest");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  a->Hide(true);

  // One string gives two errors: entry 0 is text where an int is wanted, and is not converted to
  // 12, and entry 1 does not exist. The popup opens all the same.
  manager->Show("a", {std::string("12")});
  EXPECT_EQ(a->level, -1);
  EXPECT_EQ(a->title, "?");
  EXPECT_EQ(log.Count(LogLevel::Error, "[PopupController] a"), 2);
  EXPECT_TRUE(a->IsShowing());
}

}  // namespace
