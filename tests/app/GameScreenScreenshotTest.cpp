// The game screen's own elements set up for a level without the controller, drawn headless: a grid
// level and a list level, each with found words, a hinted letter and a selection in progress on
// the wheel; checked at pixels of the board and the strip (saved in the test's temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/scenes/GameScreenLayout.h"
#include "engine/core/Log.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/PixelCheck.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/input/EventSystem.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Counters/CountersLayout.h"
#include "game/Data/ActiveLevel.h"
#include "game/Data/LevelSaveData.h"
#include "game/UI/UiKit.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class GameScreenScreenshotTest : public testing_support::EngineTest {
 protected:
  GameScreenScreenshotTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    events = &engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
  }
  ~GameScreenScreenshotTest() override { engine::TextAssets::SetRoot(""); }

  // Builds the screen over the pack's background and sets the level up on the board and wheel.
  void ShowLevel(const std::string& levelFile, const char* packColor, const char* background) {
    pack.color = *engine::Color::FromHex(packColor);
    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject* back = engine::CreateUIObject("backgroundImage", canvas);
    static_cast<engine::RectTransform*>(back->transform())->Stretch();
    auto* picture = back->AddComponent<engine::Image>();
    picture->sprite = engine::Texture::LoadPng(background);
    picture->raycastTarget = false;
    GameObject* screen = engine::CreateUIObject("game", canvas);
    static_cast<engine::RectTransform*>(screen->transform())->Stretch();
    parts = app::BuildGameScreenContent(screen, 210);
    GameObject* coins = Vellum::BuildCoinCounter(canvas);
    auto* coinsRect = static_cast<engine::RectTransform*>(coins->transform());
    coinsRect->SetAnchors({1, 1}, {1, 1});
    coinsRect->SetPivot({1, 1});
    coinsRect->SetAnchoredPosition({-44, -50});

    auto text = engine::TextAssets::Read(levelFile);
    ASSERT_TRUE(text.Ok()) << text.Error();
    level.packInfo = &pack;
    level.levelData = std::make_shared<Vellum::LevelData>(*text, levelFile);
    level.levelSaveData = std::make_shared<Vellum::LevelSaveData>(*level.levelData);
    // The level's title, which the main scene's top bar lays over the screen.
    Vellum::UiKit::Title(Vellum::UiKit::TopCentred("gameLevel", canvas, 0, 214, 1000, 110), "LEVEL 12", 76,
                         engine::Color::White());
    Vellum::WordBoard* board = level.levelData->LevelType() == Vellum::LevelData::Type::Grid
                                   ? static_cast<Vellum::WordBoard*>(parts.wordBoardGrid)
                                   : static_cast<Vellum::WordBoard*>(parts.wordBoardList);
    parts.wordBoardGrid->gameObject()->SetActive(board == parts.wordBoardGrid);
    parts.wordBoardList->gameObject()->SetActive(board == parts.wordBoardList);
    board->Initialize();
    board->Setup(level);
    parts.letterWheel->Initialize();
    parts.letterWheel->Setup(level);
    // The controller's part: the strip shows what the finger has selected so far.
    parts.letterWheel->OnSelectedLettersUpdated.Add(
        [this](const std::string& letters) { parts.selectedLetters->SetSelectedLetters(letters, pack.color); });
    Frames(2);
    // Two words found and a letter of the longest word hinted, as a player part-way through sees it.
    const auto& words = level.levelData->Words();
    board->ShowWord(words[0], false, false);
    board->ShowWord(words[1], false, false);
    board->ShowLetterForHint(words.back(), 0, false, false);
    for (auto* cost : parts.hintCostTexts) cost->text = "25";
    Frames(40);
  }

  // Presses the first three tiles in order and keeps the finger down beyond the third.
  void SelectThreeTilesAndHold() {
    auto& tiles = parts.letterWheel->LetterUIs();
    ASSERT_GE(tiles.size(), 3u);
    auto screenOf = [](Vellum::LetterUI* tile) {
      return engine::WorldToScreen(tile->RectT()->TransformPoint({0, 0}));
    };
    events->PointerDown(screenOf(tiles[0].Get()));
    Frames(1);
    events->PointerMove(screenOf(tiles[1].Get()));
    Frames(1);
    events->PointerMove(screenOf(tiles[2].Get()));
    Frames(1);
    events->PointerMove(screenOf(tiles[2].Get()) + Vector2{60, 40});
    Frames(10);
  }

  // Draws the screen at 540x960 (window pixels, top-left origin) and saves it.
  std::unique_ptr<engine::SdlRenderer> Shoot(const std::string& name) {
    auto renderer = engine::SdlRenderer::Software(540, 960);
    EXPECT_TRUE(renderer);
    if (!renderer) return renderer;
    engine::CanvasDrawer::Draw(*renderer);
    EXPECT_TRUE(renderer->SavePng(shots / name));
    return renderer;
  }

  engine::iotest::TempFolder shots;
  engine::LogCapture log{true};  // no sound manager here; its warnings are not the point
  engine::EventSystem* events = nullptr;
  Vellum::PackInfo pack;
  Vellum::ActiveLevel level;
  app::GameScreenParts parts;
};

TEST_F(GameScreenScreenshotTest, GridLevelWithASelectionInProgress) {
  ShowLevel("levels/mountains/mountains_1_6.json", "#5C6BC0", "backgrounds/mountains.png");
  SelectThreeTilesAndHold();
  EXPECT_EQ(parts.letterWheel->SelectedLetterUIs().size(), 3u);
  EXPECT_TRUE(parts.wordBoardGrid->gameObject()->activeInHierarchy());
  auto r = Shoot("game-grid.png");
  ASSERT_TRUE(r);
  const engine::Color32 indigo{92, 107, 192}, tile{250, 249, 244};
  EXPECT_TRUE(rendertest::PixelIs(*r, 90, 520, indigo));   // D of a found word
  EXPECT_TRUE(rendertest::PixelIs(*r, 300, 460, tile));    // a blank cell
  EXPECT_TRUE(rendertest::PixelIs(*r, 345, 210, tile));    // the hinted cell keeps the blank face
  EXPECT_TRUE(rendertest::PixelIs(*r, 270, 582, indigo));  // the strip's pill above its letters
}

TEST_F(GameScreenScreenshotTest, ListLevelWithASelectionInProgress) {
  ShowLevel("levels/jungle/jungle_2_4.json", "#2E7D32", "backgrounds/jungle.png");
  SelectThreeTilesAndHold();
  EXPECT_EQ(parts.letterWheel->SelectedLetterUIs().size(), 3u);
  EXPECT_TRUE(parts.wordBoardList->gameObject()->activeInHierarchy());
  auto r = Shoot("game-list.png");
  ASSERT_TRUE(r);
  const engine::Color32 green{46, 125, 50}, tile{250, 249, 244};
  EXPECT_TRUE(rendertest::PixelIs(*r, 75, 255, green));   // T of TEN, found
  EXPECT_TRUE(rendertest::PixelIs(*r, 100, 400, tile));   // a row not found yet
  EXPECT_TRUE(rendertest::PixelIs(*r, 75, 470, tile));    // the hinted T keeps the blank face
  EXPECT_TRUE(rendertest::PixelIs(*r, 270, 582, green));  // the strip's pill above its letters
}

}  // namespace
