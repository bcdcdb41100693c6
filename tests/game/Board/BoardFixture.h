// A small scene for the board tests: a canvas at 100 frames a second (so a 0.01 s stagger is one
// frame), a plain cell template, boards built on it, levels made from JSON text, a fake game
// controller and a real coin counter.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Slot.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Board/CellTemplate.h"
#include "game/Board/IGameController.h"
#include "game/Board/WordBoardCell.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Counters/CoinController.h"
#include "game/Data/ActiveLevel.h"

namespace board_test {

using engine::GameObject;
using engine::RectTransform;
using Vellum::ActiveLevel;
using Vellum::LevelData;
using Vellum::LevelSaveData;
using Vellum::WordBoardCell;
using Vellum::WordBoardGrid;
using Vellum::WordBoardList;
using Vellum::WordData;
using State = Vellum::WordBoardCell::State;

// Gives each test a fresh engine on a simulated clock, an almost empty scene with one canvas, and
// a fake controller registered in the slot through which the boards reach the game. A test makes a
// board with MakeGrid or MakeList and a level with Level, passes the level to the board's Setup,
// and moves time on with Frames. Levels point at the fixture's own pack, so they must not outlive
// the test. Rt yields null for a transform that is no RectTransform, so give it UI objects.
inline RectTransform* Rt(GameObject* o) { return dynamic_cast<RectTransform*>(o->transform()); }

class FakeGameController : public Vellum::IGameController {
 public:
  int Coins() const override { return coins; }
  // The balance takes the multiplied amount while the record keeps the raw one. With a multiplier
  // of 2, three calls of 1 raise coins from 100 to 106 and leave given as {1, 1, 1}.
  void GiveCoins(int amount, bool applyMultiplier) override {
    coins += applyMultiplier ? amount * multiplier : amount;
    given.push_back(amount);
  }
  bool IsLevelCompleted(const LevelData& level) const override { return completed.count(level.Id()) > 0; }

  int coins = 100;
  int multiplier = 1;
  std::set<std::string> completed;
  std::vector<int> given;  // the count of each GiveCoins call
};

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() : engine(std::make_unique<engine::SimulatedClock>(100)) {
    pack.color = engine::Color::FromBytes(62, 142, 65);
    engine::Engine::RegisterScene("Test", [](engine::Scene&) {});
    // The scene is loaded before the canvas is created, so that there is a current scene when the
    // first object is made.
    engine.LoadSceneNow("Test");
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::UiSystem::Install(engine);
    canvas = engine::CreateCanvas("canvas");
    controllerSlot = engine::Slot<Vellum::IGameController>::Register(controller);
  }
  // Shuts the engine down while the controller, its registration and the pack still exist. They
  // are declared after the engine and would otherwise be destroyed before it.
  void TearDown() override { engine.Shutdown(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }

  GameObject* MakeCellTemplate(float width, float height) {
    return testing_support::MakeTestCellTemplate(canvas, width, height);
  }

  GameObject* MakeBoardObject(const std::string& name, float width, float height) {
    GameObject* o = engine::CreateUIObject(name, canvas);
    Rt(o)->SetSizeDelta({width, height});
    return o;
  }

  WordBoardGrid* MakeGrid(float width = 1000, float height = 800, float cellW = 200, float cellH = 200) {
    GameObject* o = MakeBoardObject("wordBoardGrid", width, height);
    auto* grid = o->AddComponent<WordBoardGrid>();
    // Each board gets a template of its own, assigned before Initialize so that it is in place for
    // whatever the board builds from it.
    grid->wordBoardCellPrefab = MakeCellTemplate(cellW, cellH)->GetComponent<WordBoardCell>();
    grid->Initialize();
    return grid;
  }

  WordBoardList* MakeList(float width = 1000, float height = 800) {
    GameObject* o = MakeBoardObject("wordBoardList", width, height);
    auto* list = o->AddComponent<WordBoardList>();
    list->wordBoardCellPrefab = MakeCellTemplate(100, 100)->GetComponent<WordBoardCell>();
    list->Initialize();
    return list;
  }

  // A level from its file text, with a fresh progress record and the test pack.
  ActiveLevel Level(const std::string& json) {
    ActiveLevel level;
    level.packInfo = &pack;
    level.levelData = std::make_shared<LevelData>(json, "test_level.json");
    // The save record is built from the parsed level, so levelData has to be set first.
    level.levelSaveData = std::make_shared<LevelSaveData>(*level.levelData);
    return level;
  }

  // The reference points into the level's data, so the level must outlive it, and the text must be
  // one of its words. EXPECT is used because a gtest ASSERT cannot return from a function that
  // yields a value.
  static const WordData& Word(const ActiveLevel& level, const std::string& text) {
    const WordData* word = level.levelData->GetLevelWordData(text);
    EXPECT_NE(word, nullptr) << text;
    return *word;
  }

  // A list level of n distinct two-letter words.
  static std::string ListLevelJson(int n, bool awardCoins = false) {
    std::string words;
    for (int i = 0; i < n; ++i) {
      // Counts in base 26: 0 gives AA, 27 gives BB and 675 gives ZZ. Up to 676 words therefore
      // stay distinct and within the capital letters.
      std::string word = {static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)};
      words += std::string(i ? "," : "") + "{\"word\":\"" + word + "\",\"awardCoins\":" + (awardCoins ? "true" : "false") +
               "}";
    }
    return "{\"id\":\"list_" + std::to_string(n) + "\",\"type\":1,\"letters\":\"AB\",\"words\":[" + words + "]}";
  }

  // A coin counter with one text, a target icon and a coin template, as the game screen has.
  Vellum::CoinController* MakeCoinCounter() {
    GameObject* root = engine::CreateUIObject("coinController", canvas);
    Rt(root)->Stretch();
    GameObject* text = engine::CreateUIObject("coinsText", root);
    GameObject* icon = engine::CreateUIObject("coinIcon", root);
    Rt(icon)->SetAnchoredPosition({400, 850});
    Rt(icon)->SetSizeDelta({60, 60});
    GameObject* coin = engine::CreateUIObject("coinPrefab", root);
    coin->AddComponent<engine::Image>();
    // The template is switched off, so it does not show as a coin itself.
    coin->SetActive(false);
    auto* counter = root->AddComponent<Vellum::CoinController>();
    counter->coinsText = text->AddComponent<engine::TextGraphic>();
    counter->animateTo = Rt(icon);
    counter->animationContainer = Rt(root);
    counter->coinPrefab = Rt(coin);
    counter->animationDuration = 0.5f;
    // With these times two coins need 0.1 + 0.5 = 0.6 s, or 60 frames, to land.
    counter->delayBetweenCoins = 0.1f;
    return counter;
  }

  engine::Engine engine;
  GameObject* canvas = nullptr;
  FakeGameController controller;
  // Holds the slot entry; resetting it leaves the boards without a controller. Being declared
  // after the controller, it is destroyed first, so the slot does not outlast the object it refers
  // to.
  engine::Registration controllerSlot;
  Vellum::PackInfo pack;
};

}  // namespace board_test
