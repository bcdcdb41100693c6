// The pack and level screens show the catalogue the assets folder holds: its pack names, colours,
// categories, level counts and prizes, not a list of their own.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/MainGridScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

using engine::GameObject;
using engine::iotest::ReadFile;
using engine::iotest::WriteFile;

class MainGridCatalogueTest : public testing_support::EngineTest {
 protected:
  MainGridCatalogueTest() {
    engine::AudioSystem::UseNullBackend();
    engine::DataFolder::SetPath(data.Path());
    engine::Canvas::SetScreenPixels(540, 960);
    // Two packs of our own over one real level file; pictures and sounds are absent and fall back.
    const std::string level = ReadFile(std::string(WORDGAME_ASSETS) + "/levels/forest/forest_1_1.json");
    for (const char* name : {"a.json", "b.json", "c.json"}) WriteFile(assets / ("levels/" + std::string(name)), level);
    WriteFile(assets / "catalogue.json", R"({"packs":[
      {"packName":"MOSS","color":"#123456","categoryInfos":[
        {"displayName":"Pebble","coinsAwarded":7,"levelFiles":["levels/a.json","levels/b.json","levels/c.json"]},
        {"displayName":"Stone","coinsAwarded":9,"levelFiles":["levels/a.json"]}]},
      {"packName":"DUNE","color":"#654321","categoryInfos":[
        {"displayName":"Sand","coinsAwarded":3,"levelFiles":["levels/b.json"]}]}]})");
    engine::TextAssets::SetRoot(assets.Path());
    engine::Engine::RegisterScene("Main_Grid", BuildMainGridScene);
    engine.LoadSceneNow("Main_Grid");
  }
  ~MainGridCatalogueTest() override {
    engine::DataFolder::SetPath("");
    engine::TextAssets::SetRoot("");
  }

  std::string TextIn(const std::string& parent, const std::string& name) const {
    GameObject* o = engine.FindObject(parent, true);
    GameObject* child = o ? o->FindDescendant(name) : nullptr;
    auto* text = child ? child->GetComponent<engine::TextGraphic>() : nullptr;
    return text ? text->text : "<none>";
  }
  engine::Color HeaderColour(const std::string& pack) const {
    return engine.FindObject(pack, true)->FindDescendant("packHeader")->GetComponent<engine::Image>()->color();
  }

  engine::LogCapture log;
  engine::iotest::TempFolder data, assets;
};

TEST_F(MainGridCatalogueTest, PackScreenShowsTheCataloguesPacks) {
  EXPECT_EQ(TextIn("MOSS", "packNameText"), "MOSS");
  EXPECT_EQ(TextIn("MOSS", "packDetailText"), "2 categories");
  EXPECT_EQ(HeaderColour("MOSS"), engine::Color::FromBytes(0x12, 0x34, 0x56));
  EXPECT_EQ(TextIn("categoryButton", "categoryNameText"), "Pebble");
  EXPECT_EQ(TextIn("categoryButton", "categoryProgressText"), "0 / 3  \u203a");
  EXPECT_EQ(TextIn("categoryStone", "categoryNameText"), "Stone");

  EXPECT_EQ(TextIn("DUNE", "packDetailText"), "1 category");
  EXPECT_EQ(HeaderColour("DUNE"), engine::Color::FromBytes(0x65, 0x43, 0x21));
  EXPECT_EQ(engine.FindObject("FOREST", true), nullptr);
}

TEST_F(MainGridCatalogueTest, LevelScreenShowsTheFirstCategory) {
  EXPECT_EQ(TextIn("level", "packNameText"), "MOSS");
  EXPECT_EQ(TextIn("level", "titleText"), "Pebble");
  EXPECT_NE(engine.FindObject("levelButton", true), nullptr);
  EXPECT_NE(engine.FindObject("level3", true), nullptr);
  EXPECT_EQ(engine.FindObject("level4", true), nullptr);
  EXPECT_EQ(TextIn("level", "categoryProgressText"), "0 of 3 solved");
  EXPECT_EQ(TextIn("level", "categoryPrizeText"), "Finish the category for a 7 coin prize");
}

TEST_F(MainGridCatalogueTest, ACatalogueThatCannotBeReadIsOneErrorAndEmptyScreens) {
  engine::iotest::TempFolder empty;
  engine::TextAssets::SetRoot(empty.Path());
  engine::LogCapture fresh;
  engine.LoadSceneNow("Main_Grid");
  EXPECT_EQ(fresh.Count(engine::LogLevel::Error, empty / "catalogue.json: cannot be read"), 1);
  EXPECT_EQ(engine.FindObject("categoryButton", true), nullptr);
  EXPECT_EQ(engine.FindObject("levelButton", true), nullptr);
  EXPECT_NE(engine.FindObject("pack", true), nullptr);
}

}  // namespace
}  // namespace app
