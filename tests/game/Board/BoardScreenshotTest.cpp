// The boards as the player sees them, drawn headless at 540x960 from the scene layout: a grid
// level with two words found and one hinted letter and a list level with a coin word, checked at a
// few pixels (the pictures go to the test's temporary folder); and a tap on a blank cell of the
// scene's board reaching the board.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/input/EventSystem.h"
#include "game/Board/BoardFixture.h"
#include "game/Board/BoardLayout.h"

namespace board_test {
namespace {

class BoardScreenshotTest : public BoardTest {
 protected:
  BoardScreenshotTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
  }

  // The game screen's board area (below a 150-unit top bar, 800 high) over the pack's picture.
  Vellum::WordBoards BuildScreen(const std::string& background) {
    GameObject* picture = engine::CreateUIObject("background", canvas);
    Rt(picture)->Stretch();
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = engine::Texture::LoadPng(background);
    image->raycastTarget = false;
    GameObject* area = engine::CreateUIObject("boardArea", canvas);
    Rt(area)->SetAnchors({0, 1}, {1, 1});
    Rt(area)->SetPivot({0.5f, 1});
    Rt(area)->SetAnchoredPosition({0, -150});
    Rt(area)->SetSizeDelta({0, 800});
    Vellum::WordBoards boards = Vellum::BuildWordBoards(area);
    boards.wordBoardGrid->Initialize();
    boards.wordBoardList->Initialize();
    return boards;
  }

  ActiveLevel LevelFile(const std::string& path, const Vellum::PackInfo& levelPack) {
    std::optional<std::string> text = engine::Files::ReadAll(std::string(WORDGAME_ASSETS) + "/" + path);
    EXPECT_TRUE(text.has_value()) << path;
    ActiveLevel level;
    level.packInfo = &levelPack;
    level.levelData = std::make_shared<LevelData>(text.value_or(""), path);
    level.levelSaveData = std::make_shared<LevelSaveData>(*level.levelData);
    return level;
  }

  // The pixel at a point of a cell given in its own units from its centre.
  static engine::Color32 PixelOf(const engine::SdlRenderer& r, WordBoardCell* cell, engine::Vector2 offset) {
    const engine::Vector2 world = cell->RectT()->TransformPoint(cell->RectT()->rect().center() + offset);
    const engine::Vector2 screen = engine::WorldToScreen(world) * engine::Canvas::ScaleFactor();
    return r.ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  static bool Near(engine::Color32 a, engine::Color b, int tolerance = 24) {
    engine::Color32 c(b);
    return std::abs(a.r - c.r) <= tolerance && std::abs(a.g - c.g) <= tolerance && std::abs(a.b - c.b) <= tolerance;
  }

  std::unique_ptr<engine::SdlRenderer> Draw(const std::string& file) {
    auto renderer = engine::SdlRenderer::Software(540, 960);
    EXPECT_NE(renderer, nullptr);
    if (!renderer) return renderer;
    engine::CanvasDrawer::Draw(*renderer);
    EXPECT_TRUE(renderer->SavePng(shots / file));
    return renderer;
  }

  engine::iotest::TempFolder shots;
};

TEST_F(BoardScreenshotTest, GridLevelWithFoundWordsAndAHint) {
  Vellum::PackInfo mountains;
  mountains.color = engine::Color::FromHex("#7E57C2").value();
  Vellum::WordBoards boards = BuildScreen("backgrounds/mountains.png");
  ActiveLevel level = LevelFile("levels/mountains/mountains_1_6.json", mountains);
  WordBoardGrid* grid = boards.wordBoardGrid;
  grid->Setup(level);
  Frames(2);
  grid->ShowWord(Word(level, "BEHIND"));
  grid->ShowWord(Word(level, "DINE"));
  grid->ShowLetterForHint(Word(level, "HEN"), 0);
  Frames(150);
  auto r = Draw("board-grid.png");
  ASSERT_NE(r, nullptr);

  const float side = 200;  // the template's own units; the copy's scale is applied by the transform
  WordBoardCell* found = grid->CellAt(0, 4);  // B of BEHIND
  WordBoardCell* hinted = grid->CellAt(1, 3);  // H of HEN
  WordBoardCell* blank = grid->CellAt(3, 0);   // E of END
  WordBoardCell* coin = grid->CellAt(4, 0);    // N of END carries a coin
  EXPECT_EQ(found->CurrentState, State::Found);
  EXPECT_EQ(hinted->CurrentState, State::Hint);
  EXPECT_TRUE(coin->coinObject->activeInHierarchy());
  EXPECT_TRUE(Near(PixelOf(*r, found, {-0.4f * side, 0}), mountains.color));
  EXPECT_TRUE(Near(PixelOf(*r, hinted, {-0.4f * side, 0}), engine::Color(1, 0.99f, 0.98f)));
  EXPECT_TRUE(Near(PixelOf(*r, blank, {0, 0}), engine::Color(1, 0.99f, 0.98f)));
  EXPECT_TRUE(Near(PixelOf(*r, coin, {0.3f * 0.52f * side, 0}), engine::Color(1.0f, 0.80f, 0.19f), 40));
}

TEST_F(BoardScreenshotTest, ListLevelWithACoinWord) {
  Vellum::PackInfo jungle;
  jungle.color = engine::Color::FromHex("#2BA84A").value();
  Vellum::WordBoards boards = BuildScreen("backgrounds/jungle.png");
  ActiveLevel level = LevelFile("levels/jungle/jungle_2_4.json", jungle);
  WordBoardList* list = boards.wordBoardList;
  list->Setup(level);
  Frames(2);
  list->ShowWord(Word(level, "INLET"));
  list->ShowLetterForHint(Word(level, "TINKLE"), 0);
  Frames(150);
  auto r = Draw("board-list.png");
  ASSERT_NE(r, nullptr);

  std::vector<WordBoardCell*> ten = list->GetWordGridCells(Word(level, "TEN"));
  std::vector<WordBoardCell*> inlet = list->GetWordGridCells(Word(level, "INLET"));
  ASSERT_EQ(ten.size(), 3u);
  for (WordBoardCell* cell : ten) EXPECT_TRUE(cell->coinObject->activeInHierarchy());
  EXPECT_TRUE(Near(PixelOf(*r, inlet[2], {-0.4f * 128, 0}), jungle.color));
  EXPECT_TRUE(Near(PixelOf(*r, ten[0], {0.3f * 0.52f * 128, 0}), engine::Color(1.0f, 0.80f, 0.19f), 40));
}

TEST_F(BoardScreenshotTest, ATapOnABlankCellOfTheSceneBoardReachesTheBoard) {
  engine::EventSystem& events = engine::EventSystem::Install(engine);
  Vellum::PackInfo mountains;
  Vellum::WordBoards boards = BuildScreen("backgrounds/mountains.png");
  ActiveLevel level = LevelFile("levels/mountains/mountains_1_6.json", mountains);
  std::vector<std::pair<int, int>> taps;
  engine::Subscription listening =
      boards.wordBoardGrid->OnWordBoardCellClicked.Subscribe([&](int r, int c) { taps.emplace_back(r, c); });
  boards.wordBoardGrid->Setup(level);
  Frames(2);
  WordBoardCell* blank = boards.wordBoardGrid->CellAt(3, 0);
  ASSERT_EQ(blank->CurrentState, State::Blank);
  const engine::Vector2 centre = engine::WorldToScreen(blank->RectT()->TransformPoint(blank->RectT()->rect().center()));
  events.PointerDown(centre);
  Frames(1);
  events.PointerUp(centre);
  Frames(1);
  EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{3, 0}}));
}

}  // namespace
}  // namespace board_test
