// The small scene widgets: the progress ring's two halves, the progress bar's width at the end
// of the frame, and the link button, which opens only a safe web address.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/input/InputFixture.h"
#include "engine/ui/platform/Browser.h"
#include "engine/ui/widgets/Button.h"
#include "framework/UI/OpenLinkButton.h"
#include "framework/UI/ProgressBar.h"
#include "framework/UI/ProgressRing.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

class SmallWidgetsTest : public input_test::InputTest {
 protected:
  SmallWidgetsTest() { engine::Browser::ClearOpened(); }
  ~SmallWidgetsTest() override { engine::Browser::ClearOpened(); }
  engine::LogCapture log;
};

TEST_F(SmallWidgetsTest, TheRingTurnsEachHalfOverItsShareOfTheProgress) {
  GameObject* o = engine::CreateUIObject("ring", canvas);
  auto* first = Rt(engine::CreateUIObject("firstHalf", o));
  auto* second = Rt(engine::CreateUIObject("secondHalf", o));
  first->SetLocalRotation(33);
  second->SetLocalRotation(44);
  // Referenced before it wakes, as a scene sets it up: waking shows an empty ring.
  GameObject* holder = engine::CreateUIObject("holder", canvas);
  holder->SetActive(false);
  auto* ring = holder->AddComponent<Tamsk::ProgressRing>();
  ring->firstHalf = first;
  ring->secondHalf = second;
  holder->SetActive(true);
  EXPECT_FLOAT_EQ(first->localRotation(), 180);
  EXPECT_FLOAT_EQ(second->localRotation(), 180);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float percent, first, second;
  };
  for (Case c : {Case{0, 180, 180}, Case{0.25f, 90, 180}, Case{0.5f, 0, 180}, Case{0.75f, 0, 90}, Case{1, 0, 0},
                 Case{-0.3f, 180, 180}, Case{1.7f, 0, 0}, Case{nan, 180, 180}, Case{inf, 0, 0},
                 Case{-inf, 180, 180}}) {
    ring->SetProgress(c.percent);
    EXPECT_FLOAT_EQ(first->localRotation(), c.first) << c.percent;
    EXPECT_FLOAT_EQ(second->localRotation(), c.second) << c.percent;
  }
}

TEST_F(SmallWidgetsTest, TheBarTakesItsWidthAtTheEndOfTheFrameFromTheMinimumToTheWholeArea) {
  GameObject* area = Box("barFillArea", canvas, 0, 0, 500, 40);
  GameObject* barObject = engine::CreateUIObject("bar", area);
  Rt(barObject)->SetSizeDelta({10, 30});
  auto* bar = area->AddComponent<Tamsk::ProgressBar>();
  bar->barFillArea = Rt(area);
  bar->bar = Rt(barObject);

  bar->SetProgress(0.5f);
  EXPECT_FLOAT_EQ(Rt(barObject)->sizeDelta().x, 10);  // not before the frame has run
  Frames(1);
  EXPECT_FLOAT_EQ(Rt(barObject)->sizeDelta().x, 280);  // 60 + (500 - 60) * 0.5
  EXPECT_FLOAT_EQ(Rt(barObject)->sizeDelta().y, 30);

  struct Case {
    float progress, width;
  };
  for (Case c : {Case{0, 60}, Case{1, 500}, Case{0.25f, 170}, Case{1.5f, 500}, Case{-2, 60},
                 Case{std::numeric_limits<float>::quiet_NaN(), 60}}) {
    bar->SetProgress(c.progress);
    Frames(1);
    EXPECT_FLOAT_EQ(Rt(barObject)->sizeDelta().x, c.width) << c.progress;
  }

  // Two calls in one frame: the newest wins.
  bar->SetProgress(0.25f);
  bar->SetProgress(1);
  Frames(2);
  EXPECT_FLOAT_EQ(Rt(barObject)->sizeDelta().x, 500);

  // An inactive bar runs no routine; it is set at once instead of losing the value.
  area->SetActive(false);
  bar->SetProgress(0);
  EXPECT_FLOAT_EQ(Rt(barObject)->sizeDelta().x, 60);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SmallWidgetsTest, TheLinkButtonOpensASafeAddressAndRefusesAnyOther) {
  GameObject* o = Box("link", canvas, 0, 0, 300, 100);
  o->AddComponent<engine::Button>();
  auto* link = o->AddComponent<Tamsk::OpenLinkButton>();
  link->url = "https://www.example.com/help/";
  Frames(1);  // the button is bound on the link's first frame
  Tap(150, 50);
  EXPECT_THAT(engine::Browser::Opened(), ElementsAre("https://www.example.com/help/"));

  engine::Browser::ClearOpened();
  for (const char* url : {"file:///etc/passwd", "http://www.example.com/", "https://evil.com;xdg-open x",
                          "javascript:alert(1)", ""}) {
    link->url = url;
    Tap(150, 50);
  }
  EXPECT_THAT(engine::Browser::Opened(), IsEmpty());
  EXPECT_EQ(log.Count(LogLevel::Error, "[OpenLinkButton] Not opening"), 5);
}

}  // namespace
