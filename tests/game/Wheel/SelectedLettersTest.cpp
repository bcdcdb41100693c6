// The selected-letters strip on the simulated clock: showing letters, the four verdicts, a new
// selection cutting a verdict short, and the flying copies going away once faded.
#include <gmock/gmock.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Utilities/Utilities.h"
#include "game/Wheel/SelectedLetters.h"
#include "game/Wheel/WheelLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextGraphic;
using engine::Vector2;
using Vellum::SelectedLetters;

RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

class SelectedLettersTest : public testing_support::EngineTest {
 protected:
  SelectedLettersTest() {
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::UiSystem::Install(engine);
    canvas = engine::CreateCanvas("Canvas");
    GameObject* strip = Vellum::BuildSelectedLetters(canvas);
    Rt(strip)->SetAnchoredPosition({0, -100});
    selected = strip->GetComponent<SelectedLetters>();
    // Where the bonus-word counter sits, left of the wheel.
    counter = engine::CreateUIObject("extraWords", canvas);
    Rt(counter)->SetAnchoredPosition({-420, -600});
    Rt(counter)->SetSizeDelta({120, 120});
  }
  GameObject* Strip() const { return selected->gameObject(); }
  float ContainerAlpha() const { return selected->container->GetComponent<engine::CanvasGroup>()->alpha; }
  float ContainerX() const { return Rt(selected->container.Get())->anchoredPosition().x; }
  float TextAlpha() const { return selected->selectedLettersText->color().a; }
  float BackgroundAlpha() const { return selected->backgroundImage->color().a; }
  // The copies flying or floating away: every child of the strip but its container.
  std::vector<TextGraphic*> Copies() const {
    std::vector<TextGraphic*> out;
    for (size_t i = 0; i < Strip()->ChildCount(); ++i) {
      GameObject* child = Strip()->Child(i);
      if (child != selected->container.Get() && !child->IsDestroyQueued()) out.push_back(child->GetComponent<TextGraphic>());
    }
    return out;
  }
  // How a copy looks at the end of each frame (after the tweens, before deferred removals), until
  // it is gone.
  struct Look {
    Vector2 anchored, scale, world;
    float alpha;
  };
  std::vector<Look> Follow(TextGraphic* copy) {
    std::vector<Look> looks;
    engine::Ref<TextGraphic> ref(copy);
    engine::Registration hook = engine.AddPhaseHook(engine::FramePhase::Render, [&] {
      if (TextGraphic* c = ref.Get()) {
        looks.push_back({c->rectTransform()->anchoredPosition(), c->rectTransform()->localScale(),
                         c->rectTransform()->position(), c->color().a});
      }
    });
    for (int i = 0; i < 120 && ref; ++i) Frames(1);
    hook.Reset();
    return looks;
  }
  void Show(const std::string& letters) {
    selected->SetSelectedLetters(letters, pack);
    Frames(1);
  }

  GameObject* canvas = nullptr;
  GameObject* counter = nullptr;
  SelectedLetters* selected = nullptr;
  const Color pack = Color::FromBytes(126, 87, 194);
};

TEST_F(SelectedLettersTest, ShowsTheLettersOnThePackColour) {
  EXPECT_EQ(ContainerAlpha(), 0);  // hidden until the first letter
  Show("W");
  Show("WOR");
  EXPECT_EQ(ContainerAlpha(), 1);
  EXPECT_TRUE(selected->container->activeSelf());
  EXPECT_EQ(selected->selectedLettersText->text, "WOR");
  EXPECT_EQ(TextAlpha(), 1);
  EXPECT_EQ(selected->backgroundImage->color(), pack);
  // The pill hugs the letters.
  float three = selected->backgroundImage->rectTransform()->rect().width;
  Show("WORDS");
  EXPECT_GT(selected->backgroundImage->rectTransform()->rect().width, three);
}

TEST_F(SelectedLettersTest, AnAnswerWordFloatsUp100UnitsWhileFadingThenGoes) {
  Show("CAT");
  Vector2 start = Rt(selected->selectedLettersText->gameObject())->position();
  selected->SetCorrect();
  EXPECT_EQ(TextAlpha(), 0);  // the strip's own text hides at once
  ASSERT_EQ(Copies().size(), 1u);
  TextGraphic* copy = Copies()[0];
  EXPECT_EQ(copy->text, "CAT");
  EXPECT_NEAR(copy->rectTransform()->position().x, start.x, 0.01);
  EXPECT_NEAR(copy->rectTransform()->position().y, start.y, 0.01);
  float y0 = copy->rectTransform()->anchoredPosition().y;

  std::vector<Look> flight = Follow(copy);
  // 0.25 s at 60 frames a second; the last frame writes the end values and the copy goes with it.
  ASSERT_EQ(flight.size(), 15u);
  EXPECT_GT(flight[13].alpha, 0);
  EXPECT_LT(flight[13].anchored.y, y0 + 100);
  EXPECT_EQ(flight.back().anchored.y, y0 + 100);
  EXPECT_EQ(flight.back().alpha, 0);
  EXPECT_EQ(BackgroundAlpha(), 0);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(SelectedLettersTest, ABonusWordFliesIntoTheCounterAtAFifthOfItsSize) {
  Show("TEA");
  selected->SetExtraWord(Rt(counter));
  ASSERT_EQ(Copies().size(), 1u);
  Vector2 target = Vellum::Utilities::SwitchToRectTransform(Rt(counter), Rt(Strip()));
  std::vector<Look> flight = Follow(Copies()[0]);
  ASSERT_EQ(flight.size(), 15u);
  const Look& landed = flight.back();
  EXPECT_EQ(landed.anchored, target);
  EXPECT_FLOAT_EQ(landed.scale.x, 0.2f);
  EXPECT_FLOAT_EQ(landed.scale.y, 0.2f);
  EXPECT_EQ(landed.alpha, 0);
  // Its pivot then sits on the counter's.
  EXPECT_NEAR(landed.world.x, Rt(counter)->position().x, 0.01);
  EXPECT_NEAR(landed.world.y, Rt(counter)->position().y, 0.01);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(SelectedLettersTest, AnAlreadyFoundWordFadesInPlace) {
  Show("DOG");
  float x = ContainerX();
  selected->SetAlreadyFound();
  engine.StepFor(0.1);
  EXPECT_GT(ContainerAlpha(), 0);
  EXPECT_LT(ContainerAlpha(), 1);
  engine.StepFor(0.2);
  EXPECT_EQ(ContainerAlpha(), 0);
  EXPECT_EQ(ContainerX(), x);
  EXPECT_EQ(TextAlpha(), 1);  // the letters fade with the container, not on their own
  EXPECT_TRUE(Copies().empty());
}

TEST_F(SelectedLettersTest, AnInvalidWordShakesFiveStepsThenFades) {
  Show("XQZ");
  selected->SetWrong();
  struct Sample {
    double t;
    float x, alpha;
  };
  std::vector<Sample> samples;
  double t0 = engine::Time::Elapsed();
  while (engine::Time::Elapsed() - t0 < 0.6) {
    Frames(1);
    samples.push_back({engine::Time::Elapsed() - t0, ContainerX(), ContainerAlpha()});
  }
  // The turning points of the shake, in order.
  std::vector<float> turns;
  for (size_t i = 1; i + 1 < samples.size(); ++i) {
    float before = samples[i].x - samples[i - 1].x, after = samples[i + 1].x - samples[i].x;
    if ((before < 0 && after >= 0) || (before > 0 && after <= 0)) turns.push_back(samples[i].x);
  }
  EXPECT_THAT(turns, testing::ElementsAre(-10, 10, -10, 10, 0));
  for (const Sample& s : samples) {
    if (s.t < 0.25) {
      EXPECT_EQ(s.alpha, 1) << s.t;
    } else {
      EXPECT_EQ(s.x, 0) << s.t;
    }
    if (s.t >= 0.25 + 0.25 + 1.0 / 60) {
      EXPECT_EQ(s.alpha, 0) << s.t;
    }
  }
  EXPECT_LT(samples[25].alpha, 1);  // fading after the shake
}

TEST_F(SelectedLettersTest, ANewSelectionCutsTheVerdictShortButNotTheCopies) {
  Show("BAD");
  selected->SetWrong();
  engine.StepFor(0.07);
  ASSERT_NE(ContainerX(), 0);
  Show("G");
  // Back at rest, opaque, in the pack's colour; the shake no longer runs.
  EXPECT_EQ(ContainerX(), 0);
  EXPECT_EQ(ContainerAlpha(), 1);
  engine.StepFor(0.6);
  EXPECT_EQ(ContainerX(), 0);
  EXPECT_EQ(ContainerAlpha(), 1);

  Show("GOOD");
  selected->SetCorrect();
  engine.StepFor(0.1);
  Show("N");
  EXPECT_EQ(BackgroundAlpha(), 1);
  EXPECT_EQ(selected->backgroundImage->color(), pack);
  EXPECT_EQ(TextAlpha(), 1);
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_EQ(Copies()[0]->text, "GOOD");
  engine.StepFor(0.2);
  EXPECT_TRUE(Copies().empty());
}

TEST_F(SelectedLettersTest, CopiesNeverPileUp) {
  for (int i = 0; i < 12; ++i) {
    Show("WORD" + std::to_string(i));
    if (i % 2) selected->SetCorrect();
    else selected->SetExtraWord(Rt(counter));
    engine.StepFor(0.05);  // the next word comes while this one still flies
  }
  EXPECT_GT(Copies().size(), 1u);
  engine.StepFor(0.3);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(Strip()->ChildCount(), 1u);
}

}  // namespace
