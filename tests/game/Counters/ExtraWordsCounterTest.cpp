// The bonus-word counter: its count and its shake, which always comes back to where the counter
// stood however the shakes overlap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Counters/ExtraWords.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using Vellum::ExtraWords;

class ExtraWordsCounterTest : public testing_support::EngineTest {
 protected:
  ExtraWordsCounterTest() {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject* badge = engine::CreateUIObject("extraWords", canvas);
    rect = static_cast<RectTransform*>(badge->transform());
    rect->SetAnchoredPosition({-380, 25});
    counter = badge->AddComponent<ExtraWords>();
    GameObject* text = engine::CreateUIObject("extraWordsText", badge);
    counter->extraWordsText.Reset(text->AddComponent<engine::TextGraphic>());
    Frames(1);
  }
  float X() const { return rect->anchoredPosition().x; }
  // X at the end of each 0.05 s step (3 frames at 60 fps).
  std::vector<float> Steps(int count) {
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) {
      Frames(3);
      xs.push_back(X());
    }
    return xs;
  }

  RectTransform* rect;
  ExtraWords* counter;
};

TEST_F(ExtraWordsCounterTest, ShowsTheCountInDecimal) {
  for (auto [value, text] : std::vector<std::pair<int, const char*>>{{3, "3"}, {0, "0"}, {12, "12"}, {-1, "-1"}}) {
    counter->SetNumExtraWordsFound(value);
    EXPECT_EQ(counter->extraWordsText->text, text);
  }
}

TEST_F(ExtraWordsCounterTest, AShakeGoesRightLeftRightLeftAndBackToRest) {
  counter->StartRoutine(counter->ShakeContainer());
  EXPECT_EQ(Steps(5), (std::vector<float>{-370, -390, -370, -390, -380}));
  Frames(10);
  EXPECT_EQ(X(), -380);
  EXPECT_FALSE(counter->IsShaking());
  EXPECT_EQ(rect->anchoredPosition().y, 25);
}

TEST_F(ExtraWordsCounterTest, OverlappingShakesNeverDrift) {
  // A second shake while the first is displaced takes over with the first one's rest position.
  for (int frames : {1, 2, 4, 5, 7, 8, 11}) {
    counter->Shake();
    Frames(frames);
    EXPECT_NE(X(), -380) << "mid-shake after " << frames << " frames";
    counter->Shake();
    counter->Shake();  // twice in the same frame too
    EXPECT_EQ(counter->RestX(), -380);
    Frames(30);
    EXPECT_EQ(X(), -380) << "after a shake interrupted at frame " << frames;
  }
}

TEST_F(ExtraWordsCounterTest, ACounterHiddenMidShakeIsBackAtRest) {
  counter->Shake();
  Frames(4);
  counter->gameObject()->SetActive(false);
  EXPECT_EQ(X(), -380);
  counter->gameObject()->SetActive(true);
  Frames(30);
  EXPECT_EQ(X(), -380);

  // Moved by its layout while at rest, the counter shakes about its new place.
  rect->SetAnchoredPosition({-200, 25});
  counter->Shake();
  EXPECT_EQ(Steps(5), (std::vector<float>{-190, -210, -190, -210, -200}));
}

}  // namespace
