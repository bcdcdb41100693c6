// The pack and level screens show the catalogue the assets folder holds: its packs, their
// categories and level ranges, and a chosen category's levels, not a list of their own.
#include <gmock/gmock.h>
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
#include "menus/UI/UIController.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

using engine::GameObject;
using engine::iotest::ReadFile;
using engine::iotest::WriteFile;

// A small catalogue is written to a temporary folder, the menu scene is built from it, and the
// tests read back the texts on the list items. The scene reads the catalogue while it loads, so
// the files and the global paths must be in place before LoadSceneNow. Tests then run a frame and
// go from Menu to a list container, whose visible items Items collects. Choosing a category fills
// the level list, which is read in the same way after another frame.
class MainGridCatalogueTest : public testing_support::EngineTest {
 protected:
  MainGridCatalogueTest() {
    engine::AudioSystem::UseNullBackend();
    engine::DataFolder::SetPath(data.Path());
    engine::Canvas::SetScreenPixels(540, 960);
    // Two packs of our own over one real level file; pictures and sounds are absent and fall back.
    const std::string level = ReadFile(std::string(WORDGAME_ASSETS) + "/levels/forest/forest_1_1.json");
    // All three files hold the same level, so only the catalogue's grouping and order can account
    // for differences between the items shown.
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
  // These paths are process-wide and would carry over into later tests. The body runs before the
  // members are destroyed, so the paths are cleared while the temporary folders still exist.
  ~MainGridCatalogueTest() override {
    engine::DataFolder::SetPath("");
    engine::TextAssets::SetRoot("");
  }

  // Looked up on each call rather than stored, since a test may load the scene again and get a new
  // controller.
  Vellum::UIController* Menu() const { return Vellum::UIController::Instance(); }
  // The texts of the items handed out under a list, in order.
  template <class T>
  std::vector<T*> Items(engine::Transform* container) const {
    std::vector<T*> items;
    for (size_t i = 0; i < container->childCount(); ++i) {
      GameObject* o = container->GetChild(i)->gameObject();
      // Inactive children are passed over, so the result counts only items in use. The component
      // is not checked for null, so T must be a type that the list's items carry.
      if (o->activeSelf()) items.push_back(o->GetComponent<T>());
    }
    return items;
  }

  // As a member, the capture exists before the constructor body runs, so it also hears what the
  // first scene load reports.
  engine::LogCapture log;
  engine::iotest::TempFolder data, assets;
};

TEST_F(MainGridCatalogueTest, PackScreenShowsTheCataloguesPacks) {
  Frames(1);
  std::vector<Vellum::PackItemUI*> packs = Items<Vellum::PackItemUI>(Menu()->packListContainer.Get());
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0]->displayNameText->text, "MOSS");
  EXPECT_EQ(packs[1]->displayNameText->text, "DUNE");
  std::vector<std::string> rows;
  for (Vellum::PackItemUI* pack : packs) {
    for (auto* row : Items<Vellum::CategoryItemUI>(pack->categoryListContainer.Get()))
      rows.push_back(row->categoryNameText->text + ": " + row->numberOfLevelsText->text);
  }
  // Level numbers run on across categories and packs: Pebble's three files take 1 to 3, Stone's
  // one takes 4, and Sand in the second pack takes 5. A single level is still written as a range.
  EXPECT_THAT(rows, testing::ElementsAre("Pebble: Levels 1 - 3", "Stone: Levels 4 - 4", "Sand: Levels 5 - 5"));
  // The folder has no sounds or pictures, which is reported; the lists are not.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[UIController]"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[ClickableListItem]"), 0);
}

TEST_F(MainGridCatalogueTest, ChoosingACategoryShowsItsLevelsUnderItsPackAndName) {
  Frames(1);
  // Pack 0 is MOSS and its category 0 is Pebble. The handler is called directly, so no pointer
  // event or event system is involved.
  Items<Vellum::CategoryItemUI>(Items<Vellum::PackItemUI>(Menu()->packListContainer.Get())[0]
                                    ->categoryListContainer.Get())[0]
      ->OnButtonClicked();
  Frames(1);
  std::vector<Vellum::LevelItemUI*> tiles = Items<Vellum::LevelItemUI>(Menu()->levelListContainer.Get());
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[2]->displayNameText->text, "LEVEL 3");
  // The catalogue holds no letters, so this preview can only come from the level file itself.
  EXPECT_EQ(tiles[0]->levelPreview->text, "GBA");
  EXPECT_EQ(Menu()->topBarPackText->text, "MOSS");
  EXPECT_EQ(Menu()->topBarCategoryText->text, "Pebble");
}

TEST_F(MainGridCatalogueTest, ACatalogueThatCannotBeReadIsOneErrorAndEmptyScreens) {
  engine::iotest::TempFolder empty;
  engine::TextAssets::SetRoot(empty.Path());
  // Created after the constructor's successful load and before the second one, so the count covers
  // only the load from the empty folder.
  engine::LogCapture fresh;
  engine.LoadSceneNow("Main_Grid");
  EXPECT_EQ(fresh.Count(engine::LogLevel::Error, empty / "catalogue.json: cannot be read"), 1);
  Frames(1);
  EXPECT_TRUE(Items<Vellum::PackItemUI>(Menu()->packListContainer.Get()).empty());
  // The pack screen's object is still there, so a missing catalogue empties the lists without
  // stopping the scene from being built.
  EXPECT_NE(engine.FindObject("pack", true), nullptr);
}

}  // namespace
}  // namespace app
