// The game screen's coin pill and bonus-word badge, drawn headless with coins in mid-flight from
// four board cells, and checked at the coins' pixels (the picture goes to a temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/CountersLayout.h"
#include "game/Counters/ExtraWords.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

GameObject* Box(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* o = engine::CreateUIObject(name, parent);
  Rt(o)->SetAnchors(anchor, anchor);
  Rt(o)->SetAnchoredPosition(position);
  Rt(o)->SetSizeDelta(size);
  return o;
}

Image* Paint(GameObject* o, Color color, Image::Shape shape, float parameter = 0) {
  auto* image = o->AddComponent<Image>();
  image->SetColor(color);
  image->SetShape(shape, parameter);
  return image;
}

class CountersScreenshotTest : public testing_support::EngineTest {
 protected:
  CountersScreenshotTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas::SetScreenPixels(540, 960);
  }
  ~CountersScreenshotTest() override { engine::CanvasDrawer::SetBackgroundColor(Color::Black()); }
};

// Screen pixel of a canvas point (the canvas is 1080 x 1920 units on 540 x 960 pixels).
Vector2 Pixel(Vector2 world) { return engine::WorldToScreen(world) * 0.5f; }

bool IsGold(Color32 p) { return p.r > 200 && p.g > 120 && p.g < 225 && p.b < 110; }

TEST_F(CountersScreenshotTest, CoinsFlyFromTheBoardToThePill) {
  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* background = engine::CreateUIObject("background", canvas);
  Rt(background)->Stretch();
  Paint(background, Color::FromBytes(38, 52, 96), Image::Shape::Rectangle);

  // The top bar: back button, level title and the coin pill at the right.
  GameObject* topBar = Box("topBar", canvas, {0.5f, 1}, {0, -75}, {1080, 150});
  Paint(Box("back", topBar, {0, 0.5f}, {90, 0}, {96, 96}), Color::FromBytes(255, 255, 255, 40), Image::Shape::Circle);
  auto* title = Box("levelTitle", topBar, {0.5f, 0.5f}, {-40, 0}, {420, 100})->AddComponent<engine::TextGraphic>();
  title->text = "LEVEL 12";
  title->fontSize = 54;
  title->bold = true;
  title->alignment = engine::TextAnchor::MiddleCenter;
  GameObject* pill = Vellum::BuildCoinCounter(topBar);
  Rt(pill)->SetAnchoredPosition({360, 0});

  // A strip of board cells, each with an unpaid coin in its corner.
  std::vector<RectTransform*> coinObjects;
  GameObject* board = Box("board", canvas, {0.5f, 0.5f}, {0, 420}, {900, 700});
  for (int i = 0; i < 4; ++i) {
    GameObject* cell = Box("cell", board, {0.5f, 0.5f}, {-270.0f + 180 * i, -80}, {150, 150});
    Paint(cell, Color::FromBytes(250, 244, 230), Image::Shape::RoundedRect, 24);
    auto* letter = Box("letterText", cell, {0.5f, 0.5f}, {0, 0}, {150, 150})->AddComponent<engine::TextGraphic>();
    letter->text = std::string(1, "STAR"[i]);
    letter->fontSize = 84;
    letter->bold = true;
    letter->alignment = engine::TextAnchor::MiddleCenter;
    letter->SetColor(Color::FromBytes(52, 60, 96));
    GameObject* coin = Box("coinObject", cell, {1, 1}, {-22, -22}, {48, 48});
    Paint(coin, Color::FromBytes(255, 203, 60), Image::Shape::Circle);
    coinObjects.push_back(Rt(coin));
  }

  // The wheel with the bonus-word badge at its lower left.
  GameObject* wheelArea = Box("wheelArea", canvas, {0.5f, 0}, {0, 420}, {1080, 620});
  Paint(Box("wheel", wheelArea, {0.5f, 0.5f}, {0, 0}, {560, 560}), Color::FromBytes(255, 255, 255, 235),
        Image::Shape::Circle);
  GameObject* badge = Vellum::BuildExtraWordsCounter(wheelArea);
  Rt(badge)->SetAnchoredPosition({-410, -200});
  auto* extraWords = badge->GetComponent<Vellum::ExtraWords>();
  extraWords->SetNumExtraWordsFound(3);

  auto* coins = Vellum::CoinController::Instance();
  ASSERT_NE(coins, nullptr);
  Frames(1);
  coins->SetCoinsText(120);
  coins->AnimateCoins(120, 124, coinObjects);
  for (RectTransform* paid : coinObjects) paid->gameObject()->SetActive(false);  // as a found cell does
  Frames(17);  // 0.28 s: the first coin is nearly there, the last one has not set off yet

  auto renderer = engine::SdlRenderer::Software(540, 960);
  ASSERT_NE(renderer, nullptr);
  engine::CanvasDrawer::SetBackgroundColor(Color::Black());
  engine::CanvasDrawer::Draw(*renderer);
  const engine::iotest::TempFolder shots;
  ASSERT_TRUE(renderer->SavePng(shots / "counters.png"));

  EXPECT_EQ(coins->coinsText->text, "120");
  EXPECT_EQ(extraWords->extraWordsText->text, "3");
  std::vector<GameObject*> flying;
  for (GameObject* c : coins->CoinPool()->Objects()) {
    if (c->activeSelf()) flying.push_back(c);
  }
  ASSERT_EQ(flying.size(), 4u);
  // Each flying coin is drawn where it is, above the board and the bar.
  for (GameObject* c : flying) {
    const Vector2 p = Pixel(Rt(c)->position());
    EXPECT_TRUE(IsGold(renderer->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y) + 4)))
        << "coin at " << p.x << ", " << p.y;
  }
  // The last coin has not left its cell yet, the first is close to the icon.
  const Vector2 icon = Pixel(coins->animateTo->position());
  const Vector2 first = Pixel(Rt(flying[0])->position());
  EXPECT_LT((first - icon).Length(), 40);
  EXPECT_NEAR(Rt(flying[3])->position().x, coinObjects[3]->position().x, 1e-3);
}

}  // namespace
