// The wheel's face drawn headless: at any angle, the slice under the pointer (straight above the
// hub) is the sector whose prize the wheel pays, so the player wins what they see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/CanvasDrawer.h"
#include "engine/render/PixelCheck.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/Spinner/SpinnerWheelGraphic.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;

class SpinnerWheelGraphicTest : public testing_support::EngineTest {
 protected:
  SpinnerWheelGraphicTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::UiSystem::Install(engine);
  }
};

TEST_F(SpinnerWheelGraphicTest, TheSliceUnderThePointerIsTheSectorThatPays) {
  const std::vector<Color> colors = {Color::FromBytes(230, 30, 30),  Color::FromBytes(30, 200, 30),
                                     Color::FromBytes(30, 30, 230),  Color::FromBytes(230, 230, 30),
                                     Color::FromBytes(30, 230, 230), Color::FromBytes(230, 30, 230)};
  engine::GameObject* canvas = engine::CreateCanvas("Canvas");
  engine::GameObject* wheel = engine::CreateUIObject("rouletteWheel", canvas);
  auto* rect = engine::AsRectTransform(wheel->transform());
  rect->SetSizeDelta({800, 800});
  auto* face = wheel->AddComponent<Vellum::SpinnerWheelGraphic>();
  face->hubLight = 0;
  face->SetSectorColors(colors);
  auto renderer = engine::SdlRenderer::Software(540, 960);
  ASSERT_NE(renderer, nullptr);

  for (float angle : {0.0f, 25.0f, 45.0f, 100.0f, 200.0f, 300.0f, 350.0f}) {
    rect->SetLocalRotation(angle);
    Frames(1);
    engine::CanvasDrawer::Draw(*renderer);
    // 300 units above the hub, where the pointer's tip sits; pixels are canvas units halved.
    const int sector = Vellum::SpinnerController::SectorAt(angle);
    EXPECT_TRUE(rendertest::PixelIs(*renderer, 270, 480 - 150, colors[sector])) << angle << " pays sector " << sector;
  }
}

}  // namespace
