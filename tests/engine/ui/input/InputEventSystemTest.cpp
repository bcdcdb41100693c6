// Hit testing and pointer dispatch: what is under the finger, who gets the press, the drag, the
// release, the click and the mouse wheel.
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/input/InputFixture.h"

namespace input_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A list that only drags, and a row that only takes presses and clicks.
class DragOnly : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
  ENGINE_COMPONENT(DragOnly)
 public:
  explicit DragOnly(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
  DragOnly(const DragOnly&) = default;
  void OnBeginDrag(PointerEventData&) override { journal_->push_back(name() + ".BeginDrag"); }
  void OnDrag(PointerEventData&) override { journal_->push_back(name() + ".Drag"); }

 private:
  // Borrowed from the test and not owned. The handlers use it without a null check, so a component
  // that is to receive events must be given a journal when it is added.
  std::vector<std::string>* journal_;
};

// A list that only takes the mouse wheel, noting each turn's notches.
class ScrollOnly : public engine::Component, public engine::IScrollHandler {
  ENGINE_COMPONENT(ScrollOnly)
 public:
  explicit ScrollOnly(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
  ScrollOnly(const ScrollOnly&) = default;
  void OnScroll(PointerEventData& e) override {
    // The casts drop any fraction, so the journal shows whole notches: a delta of (0, -2) is noted
    // as "0,-2", while half a notch would read as 0.
    journal_->push_back(name() + ".Scroll " + std::to_string(static_cast<int>(e.scrollDelta.x)) + "," +
                        std::to_string(static_cast<int>(e.scrollDelta.y)));
  }

 private:
  std::vector<std::string>* journal_;
};

// It has neither drag nor scroll handlers, so a drag or a wheel turn that starts over it has to
// find its taker further up the tree. The tests with a list around a row depend on that.
class PressOnly : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
  ENGINE_COMPONENT(PressOnly)
 public:
  explicit PressOnly(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
  PressOnly(const PressOnly&) = default;
  void OnPointerDown(PointerEventData&) override { journal_->push_back(name() + ".Down"); }
  void OnPointerUp(PointerEventData&) override { journal_->push_back(name() + ".Up"); }
  void OnPointerClick(PointerEventData&) override { journal_->push_back(name() + ".Click"); }

 private:
  std::vector<std::string>* journal_;
};

TEST_F(InputTest, LaterSiblingsChildrenAndHigherCanvasesAreOnTop) {
  GameObject* back = Box("back", canvas, 0, 0, 500, 500);
  Box("child", back, 0, 0, 100, 100);
  Box("front", canvas, 200, 200, 500, 500);
  // The point (650, 650) lies in both "front", which spans 200 to 700, and "dialog", which spans
  // 600 to 700, so the canvas order of 5 is what decides that hit.
  GameObject* popup = engine::CreateCanvas("popup", 5);
  Box("dialog", popup, 600, 600, 100, 100);
  // An earlier canvas with a lower order is below, whatever the scene order.
  GameObject* under = engine::CreateCanvas("under", -1);
  // It covers the whole screen, so it is the hit wherever nothing else lies, as at (1000, 1800),
  // and comes last in the full list below.
  Box("floor", under, 0, 0, 1080, 1920);

  EXPECT_EQ(HitName(50, 50), "child");
  EXPECT_EQ(HitName(150, 150), "back");
  EXPECT_EQ(HitName(300, 300), "front");
  EXPECT_EQ(HitName(650, 650), "dialog");
  EXPECT_EQ(HitName(1000, 1800), "floor");

  // The list runs from the topmost object down. "front" is absent because it starts at 200, so the
  // point (50, 50) is outside it.
  auto all = events->RaycastAll({50, 50});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject->name(), "child");
  EXPECT_EQ(all[1].gameObject->name(), "back");
  EXPECT_EQ(all[2].gameObject->name(), "floor");
}

TEST_F(InputTest, OnlyTargetFlagActiveStateAndCanvasGroupsDecideAHit) {
  struct Case {
    const char* what;
    // Receives "top" and may also alter its parent, the holder. "bottom" is the holder's sibling,
    // so a group or mask put on the holder leaves it alone and it can still catch the ray.
    std::function<void(GameObject* top)> change;
    const char* hit;
  };
  const Case cases[] = {
      {"plain", [](GameObject*) {}, "top"},
      {"fully transparent colour", [](GameObject* o) { o->GetComponent<engine::Image>()->SetColor(engine::Color::Clear()); },
       "top"},
      {"under a group with alpha 0",
       [](GameObject* o) { o->parent()->AddComponent<engine::CanvasGroup>()->alpha = 0; }, "top"},
      {"raycast target off", [](GameObject* o) { o->GetComponent<engine::Image>()->raycastTarget = false; }, "bottom"},
      {"graphic disabled", [](GameObject* o) { o->GetComponent<engine::Image>()->SetEnabled(false); }, "bottom"},
      {"object inactive", [](GameObject* o) { o->SetActive(false); }, "bottom"},
      {"group lets rays through",
       [](GameObject* o) { o->parent()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, "bottom"},
      {"group not interactable only", [](GameObject* o) { o->parent()->AddComponent<engine::CanvasGroup>()->interactable = false; },
       "top"},
      {"inner group ignoring a blocking-off parent",
       [](GameObject* o) {
         // The parent alone would let the ray through to "bottom". Since the inner group ignores
         // its parents, only its own blocksRaycasts counts, and that is left at its default, so
         // "top" is hit again.
         o->parent()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         o->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
       },
       "top"},
      {"outside the clip of a mask above",
       [](GameObject* o) {
         o->parent()->AddComponent<engine::RectMask2D>();
         Rt(o->parent())->SetSizeDelta({150, 150});  // the clip now ends left of and above the point
       },
       "bottom"},
      {"inside the clip of a mask above", [](GameObject* o) { o->parent()->AddComponent<engine::RectMask2D>(); }, "top"},
      {"collapsed to zero scale", [](GameObject* o) { Rt(o)->SetLocalScale({0, 0}); }, "bottom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh canvas for each case, destroyed at the end with a frame run before the next one,
    // keeps one case's change from affecting the following hit.
    GameObject* root = engine::CreateCanvas("case");
    Box("bottom", root, 0, 0, 400, 400);
    GameObject* holder = Box("holder", root, 0, 0, 400, 400, false);
    GameObject* top = Box("top", holder, 100, 100, 200, 200);
    c.change(top);
    // The point is inside both boxes, as "top" spans 100 to 300 and "bottom" 0 to 400. A result of
    // "bottom" therefore means that "top" was passed over, not that the point missed it.
    EXPECT_EQ(HitName(200, 200), c.hit);
    engine::Destroy(root);
    Frames(1);
  }
}

TEST_F(InputTest, HitFollowsRotationAndScaleOfTheShape) {
  GameObject* box = Box("box", canvas, 400, 400, 200, 100);
  // With the pivot in the middle, the anchored position names the centre and the rotation turns
  // the box in place. The 200x100 box then covers x 450 to 550 and y 350 to 550.
  Rt(box)->SetPivot({0.5f, 0.5f});
  Rt(box)->SetAnchoredPosition({500, -450});  // centred on screen point (500, 450)
  Rt(box)->SetLocalRotation(90);
  // Turned a quarter, the wide box stands upright.
  EXPECT_EQ(HitName(500, 530), "box");
  // 80 units right of the centre is inside the unturned box, whose half width is 100, but outside
  // the turned one, whose half width is 50. The point 80 units below the centre tells the two
  // apart the other way round.
  EXPECT_EQ(HitName(580, 450), "");
}

TEST_F(InputTest, PressBubblesToTheNearestHandlerUpTheTree) {
  GameObject* row = Box("row", canvas, 0, 0, 400, 100);
  row->AddComponent<Probe>(&journal);
  GameObject* icon = Box("icon", row, 10, 10, 50, 50);
  Box("label", icon, 0, 0, 20, 20);  // no handler: the press climbs past the icon to the row
  Tap(15, 15);
  EXPECT_THAT(journal, ElementsAre("row.Down", "row.Up", "row.Click"));

  journal.clear();
  // With a handler of its own the icon ends the climb from the label, and the row, though still a
  // handler, gets nothing.
  icon->AddComponent<Probe>(&journal);
  Tap(15, 15);
  EXPECT_THAT(journal, ElementsAre("icon.Down", "icon.Up", "icon.Click"));
}

TEST_F(InputTest, UpAndDragGoToThePressedObjectAndClickNeedsTheSameHandler) {
  GameObject* a = Box("a", canvas, 0, 0, 200, 200);
  a->AddComponent<Probe>(&journal);
  GameObject* b = Box("b", canvas, 300, 0, 200, 200);
  b->AddComponent<Probe>(&journal);

  Down(100, 100);
  Move(400, 100);  // onto b
  Up(400, 100);
  // "b" hears nothing although the pointer was lifted over it. The up comes before the end of the
  // drag, and a click, when there is one, falls between the two, as the next sequence shows.
  EXPECT_THAT(journal, ElementsAre("a.Down", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag"));

  // Leaving and coming back before the lift still clicks.
  journal.clear();
  Down(20, 20);
  // This move is off "a" and past the drag threshold, so it yields both the begin and the first
  // drag. The move back yields the second, and the lift at the same spot adds none.
  Move(400, 20);
  Move(150, 150);
  Up(150, 150);
  EXPECT_THAT(journal, ElementsAre("a.Down", "a.BeginDrag", "a.Drag", "a.Drag", "a.Up", "a.Click", "a.EndDrag"));

  // Pressed on nothing, released on b: nothing at all.
  journal.clear();
  Down(700, 700);
  Up(400, 100);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(InputTest, DragBeginsOnlyPastTheThresholdAndLiftingElsewhereMovesThereFirst) {
  GameObject* pad = Box("pad", canvas, 0, 0, 600, 600);
  auto* probe = pad->AddComponent<Probe>(&journal);
  Down(100, 100);
  Move(105, 105);  // about 7 units: still a tap
  EXPECT_THAT(journal, ElementsAre("pad.Down"));
  // The distance is measured from the press, not from the last move: (8, 6) from (100, 100) is 10
  // units and starts the drag, though this step alone is only about 3.
  Move(108, 106);
  EXPECT_THAT(journal, ElementsAre("pad.Down", "pad.BeginDrag", "pad.Drag"));
  // The lift is far from the last move, so a drag to (300, 300) is sent before the up. The handler
  // has thus seen the final position when the release arrives. A drag on the pressed object itself
  // does not cost it the click.
  Up(300, 300);
  EXPECT_THAT(journal, ElementsAre("pad.Down", "pad.BeginDrag", "pad.Drag", "pad.Drag", "pad.Up", "pad.Click",
                                   "pad.EndDrag"));
  EXPECT_EQ(probe->lastDrag, Vector2(300, 300));
}

TEST_F(InputTest, ADragTakenOverByAParentCancelsTheChildsClick) {
  GameObject* list = Box("list", canvas, 0, 0, 600, 600);
  list->AddComponent<DragOnly>(&journal);
  GameObject* row = Box("row", list, 0, 0, 600, 100);
  row->AddComponent<PressOnly>(&journal);

  Down(50, 50);
  Move(50, 80);
  Up(50, 50);
  // The row gets its up as soon as the list begins to drag, and no click later even though the
  // lift is back over it. The second drag comes from the lift at (50, 50), away from the last move
  // to (50, 80). No end is noted because DragOnly does not handle it.
  EXPECT_THAT(journal, ElementsAre("row.Down", "list.BeginDrag", "row.Up", "list.Drag", "list.Drag"));
}

TEST_F(InputTest, AWheelTurnGoesToTheNearestScrollHandlerUnderThePointer) {
  GameObject* left = Box("left", canvas, 0, 0, 400, 400);
  left->AddComponent<ScrollOnly>(&journal);
  Box("row", left, 0, 0, 400, 100)->AddComponent<PressOnly>(&journal);
  Box("right", canvas, 500, 0, 400, 400)->AddComponent<ScrollOnly>(&journal);
  Box("blank", canvas, 0, 600, 400, 400);  // nothing up its tree takes the wheel

  // Runs a frame after each turn so that it is dispatched before the next one, which keeps the
  // journal in the order of the calls.
  auto scroll = [&](float x, float y, Vector2 notches) {
    events->Scroll({x, y}, notches);
    Frames(1);
  };
  scroll(50, 50, {0, -2});  // over a row of the left list: the row does not scroll, its list does
  scroll(600, 300, {1, 0});
  scroll(50, 700, {0, 1});
  scroll(50, 1500, {0, 1});  // over nothing
  EXPECT_THAT(journal, ElementsAre("left.Scroll 0,-2", "right.Scroll 1,0"));

  // A turn in the middle of a tap leaves the press alone: it still clicks.
  journal.clear();
  Down(50, 50);
  // The wheel goes to the list while the row holds the press, so the two find their handlers
  // independently and the turn counts neither as a drag nor as a release.
  scroll(50, 50, {0, 3});
  Up(50, 50);
  EXPECT_THAT(journal, ElementsAre("row.Down", "left.Scroll 0,3", "row.Up", "row.Click"));
}

TEST_F(InputTest, LosingFocusEndsThePressWithoutAClick) {
  GameObject* pad = Box("pad", canvas, 0, 0, 600, 600);
  pad->AddComponent<Probe>(&journal);
  Down(100, 100);
  Move(200, 100);
  events->FocusLost();
  Frames(1);
  // The pointer is still over the pad, so an ordinary lift here would have clicked. Losing focus
  // sends the up and the end of the drag but leaves the click out.
  EXPECT_THAT(journal, ElementsAre("pad.Down", "pad.BeginDrag", "pad.Drag", "pad.Up", "pad.EndDrag"));
  EXPECT_FALSE(events->IsPointerPressed());
  EXPECT_FALSE(engine::Input::PointerPressed());

  // The window's late release after coming back finds no press and does nothing.
  journal.clear();
  Up(200, 100);
  EXPECT_THAT(journal, IsEmpty());

  // A tap interrupted before the drag threshold likewise never clicks.
  Down(100, 100);
  events->FocusLost();
  Frames(1);
  // No drag had begun, so there is no end of a drag to send, only the up.
  EXPECT_THAT(journal, ElementsAre("pad.Down", "pad.Up"));
}

TEST_F(InputTest, ASecondDownWithoutAnUpEndsTheFirstPressWithoutAClick) {
  GameObject* pad = Box("pad", canvas, 0, 0, 600, 600);
  pad->AddComponent<Probe>(&journal);
  Down(100, 100);
  // The first press is closed with an up before the second begins. The jump of 20 units each way
  // starts no drag, since the second down opens a new press at its own position.
  Down(120, 120);
  Up(120, 120);
  EXPECT_THAT(journal, ElementsAre("pad.Down", "pad.Up", "pad.Down", "pad.Up", "pad.Click"));
}

TEST_F(InputTest, EventsAreDispatchedInTheInputPhaseBeforeUpdates) {
  GameObject* pad = Box("pad", canvas, 0, 0, 600, 600);
  pad->AddComponent<Probe>(&journal);
  auto* watcher = pad->AddComponent<testing_support::Recorder>();
  bool sawPress = false;
  watcher->onUpdate = [&](testing_support::Recorder&) {
    // The flag turns true only if, in the very update that sees the pointer go down, the handler
    // has already written to the journal. Dispatching after the updates would leave it false.
    if (engine::Input::PointerWentDown()) sawPress = !journal.empty();
  };
  events->PointerDown({10, 10});
  EXPECT_THAT(journal, IsEmpty());  // queued until the frame runs
  Frames(1);
  EXPECT_TRUE(sawPress);
  EXPECT_TRUE(engine::Input::PointerPressed());
  EXPECT_EQ(engine::Input::PointerPosition(), Vector2(10, 10));
  // The pointer is still held, but the went-down state belongs to the one frame in which the press
  // arrived.
  Frames(1);
  EXPECT_FALSE(engine::Input::PointerWentDown());
}

TEST_F(InputTest, HandlersOnInactiveOrDisabledComponentsAreSkipped) {
  GameObject* outer = Box("outer", canvas, 0, 0, 600, 600);
  outer->AddComponent<Probe>(&journal);
  GameObject* inner = Box("inner", outer, 0, 0, 300, 300);
  // The point tapped lies on "inner", whose disabled handler does not stop the climb, so "outer"
  // takes the whole tap.
  inner->AddComponent<Probe>(&journal)->SetEnabled(false);
  Tap(100, 100);
  EXPECT_THAT(journal, ElementsAre("outer.Down", "outer.Up", "outer.Click"));

  // A pressed object switched off before the lift gets no up.
  journal.clear();
  Down(100, 100);
  outer->SetActive(false);
  Up(100, 100);
  EXPECT_THAT(journal, ElementsAre("outer.Down"));
}

TEST_F(InputTest, BackKeyIsDownForExactlyOneFrame) {
  int seen = 0;
  auto* watcher = canvas->AddComponent<testing_support::Recorder>();
  // Counts the updates that see the key, so a press that lasted for more than one frame would push
  // the total past the expected number.
  watcher->onUpdate = [&](testing_support::Recorder&) { seen += engine::Input::BackPressed() ? 1 : 0; };
  Frames(1);
  engine::Input::QueueKeyDown(engine::KeyCode::Back);
  EXPECT_FALSE(engine::Input::BackPressed());
  Frames(1);
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));  // the platform key reads as Escape
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Back));
  Frames(3);
  EXPECT_EQ(seen, 1);

  engine::Input::QueueKeyDown(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(engine::Input::BackPressed());
  // The mapping runs one way: a Back key also reads as Escape, but an Escape key does not read as
  // Back. BackPressed accepts either, which is why the counter reaches 2.
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Back));
  Frames(1);
  EXPECT_EQ(seen, 2);
}

TEST_F(InputTest, InstallingAgainReplacesTheEventSystem) {
  // The fixture's pointer is moved to the newly installed system, so that later calls through it
  // reach the one now current.
  events = &engine::EventSystem::Install(engine);
  EXPECT_EQ(engine::EventSystem::Current(), events);
  // Only the new system runs the input phase: a second pass would clear the key of this frame.
  engine::Input::QueueKeyDown(engine::KeyCode::Back);
  Frames(1);
  EXPECT_TRUE(engine::Input::BackPressed());
}

}  // namespace
}  // namespace input_test
