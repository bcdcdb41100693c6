// The wheel and the strip drawn headless the way the game screen shows them: six letters, four of
// them selected with the finger still down beyond the last one, checked at a few pixels (the
// picture goes to a temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/input/EventSystem.h"
#include "game/Data/ActiveLevel.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "game/Wheel/UILine.h"
#include "game/Wheel/WheelLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Vellum::LetterUI;
using Vellum::LetterWheel;

RectTransform* Rt(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

bool Near(Color32 a, Color b, int tolerance = 12) {
  Color32 c(b);
  return std::abs(a.r - c.r) <= tolerance && std::abs(a.g - c.g) <= tolerance && std::abs(a.b - c.b) <= tolerance;
}

class WheelScreenshotTest : public testing_support::EngineTest {
 protected:
  WheelScreenshotTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    events = &engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
  }
  ~WheelScreenshotTest() override { engine::TextAssets::SetRoot(""); }

  // Canvas point (wheel frame) to the screen point a finger reports.
  Vector2 Screen(Vector2 local) const { return engine::WorldToScreen(wheel->RectT()->TransformPoint(local)); }
  LetterUI* TileWithText(const std::string& text) const {
    for (const auto& ref : wheel->LetterUIs()) {
      if (ref->letterText->text == text) return ref.Get();
    }
    return nullptr;
  }
  Vector2 Pos(const std::string& text) const { return TileWithText(text)->RectT()->anchoredPosition(); }

  engine::LogCapture log;  // no sound manager here; its absence is not the point
  engine::EventSystem* events = nullptr;
  LetterWheel* wheel = nullptr;
};

TEST_F(WheelScreenshotTest, ASelectionInProgress) {
  Vellum::PackInfo pack;
  pack.color = *Color::FromHex("#1E88E5");
  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* background = engine::CreateUIObject("backgroundImage", canvas);
  Rt(background)->Stretch();
  auto* picture = background->AddComponent<engine::Image>();
  picture->sprite = engine::Texture::LoadPng("backgrounds/ocean.png");
  picture->raycastTarget = false;

  // Where the game screen has them: the strip under the board, the wheel below it.
  GameObject* strip = Vellum::BuildSelectedLetters(canvas);
  Rt(strip)->SetAnchoredPosition({0, 960 - 1070});
  auto* selected = strip->GetComponent<Vellum::SelectedLetters>();
  GameObject* area = Vellum::BuildLetterWheel(canvas);
  Rt(area)->SetAnchoredPosition({0, 960 - 1520});
  wheel = area->GetComponentInChildren<LetterWheel>();
  wheel->Initialize();
  engine::Ref<Vellum::SelectedLetters> strip_ref(selected);
  wheel->OnSelectedLettersUpdated.Add([strip_ref, &pack](const std::string& letters) {
    if (strip_ref) strip_ref->SetSelectedLetters(letters, pack.color);
  });

  Vellum::ActiveLevel level;
  level.packInfo = &pack;
  level.levelData = std::make_shared<Vellum::LevelData>(R"({"id":"shot","type":1,"letters":"GARDEN","words":[]})",
                                                        "shot.json");
  engine::Random::InitState(11);
  wheel->Setup(level);
  Frames(1);

  // R, E, A, D, then on into the open.
  events->PointerDown(Screen(Pos("R")));
  Frames(1);
  for (const char* letter : {"E", "A", "D"}) {
    events->PointerMove(Screen(Pos(letter)));
    Frames(1);
  }
  Vector2 finger{-60, -150};  // in the open between two unselected tiles
  events->PointerMove(Screen(finger));
  Frames(2);
  ASSERT_EQ(wheel->GetSelectedWord(), "READ");
  ASSERT_EQ(wheel->uiLine->LinePoints().size(), 5u);

  auto renderer = engine::SdlRenderer::Software(540, 960);
  ASSERT_NE(renderer, nullptr);
  engine::CanvasDrawer::Draw(*renderer);
  const engine::iotest::TempFolder shots;
  ASSERT_TRUE(renderer->SavePng(shots / "wheel.png"));

  // Pixels are canvas units halved, y down.
  auto pixel = [&](Vector2 wheelLocal) {
    Vector2 s = Screen(wheelLocal);
    return renderer->ReadPixel(static_cast<int>(s.x / 2), static_cast<int>(s.y / 2));
  };
  // Half way between two selected tiles the line shows in the pack's colour.
  EXPECT_TRUE(Near(pixel((Pos("R") + Pos("E")) * 0.5f), pack.color));
  // A selected tile is the pack's colour near its rim, an unselected one white.
  Vector2 rim{0, -60};
  EXPECT_TRUE(Near(pixel(Pos("A") + rim), pack.color));
  EXPECT_TRUE(Near(pixel(Pos("G") + rim), Color::White()));
  // The strip's pill shows in the pack's colour beside the letters.
  Vector2 pill = engine::WorldToScreen(Rt(strip)->position()) + Vector2{0, -40};
  EXPECT_TRUE(Near(renderer->ReadPixel(static_cast<int>(pill.x / 2), static_cast<int>(pill.y / 2)), pack.color));
}

}  // namespace
