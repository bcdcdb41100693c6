// The pack list's category rows, the level grid's tiles and their preview text: what each shows
// for the player's progress, what a click hands back, and how a reused item is set again.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/UI/UIAnimation.h"
#include "game/Utilities/ObjectPool.h"
#include "menus/MenuTemplates.h"
#include "menus/MenusFixture.h"
#include "menus/UI/CategoryItemUI.h"
#include "menus/UI/LevelItemUI.h"
#include "menus/UI/LevelPreviewText.h"
#include "menus/UI/PackItemUI.h"

namespace menus_test {
namespace {

using engine::Color;
using engine::LogLevel;
using engine::TextGraphic;
using engine::Vector2;
using Vellum::CategoryItemUI;
using Vellum::LevelItemUI;
using Vellum::LevelPreviewText;
using Vellum::ObjectPool;
using Vellum::PackItemUI;
using namespace Vellum::test_levels;

// Two different colours, so a row that mixed up the pack's category and background colours would
// fail.
const Color kCategoryColor = Color::FromBytes(46, 125, 50);
const Color kBackgroundColor = Color::FromBytes(232, 245, 233);

std::string TextOf(const engine::Ref<TextGraphic>& t) { return t ? t->text : "<none>"; }

TEST_F(MenusTest, CategoryRowsShowTheirLevelRangeAndWhetherToPlayLockedOrDone) {
  packs = {Pack("FOREST", {ListCategory("a", 20), ListCategory("b", 20), Category("empty", 0, {}),
                           ListCategory("d", 1)})};
  packs[0].categoryColor = kCategoryColor;
  packs[0].backgroundColor = kBackgroundColor;
  // Twenty levels done is exactly the first category, which puts the player at the start of the
  // second.
  SetProgress(20);
  GameObject* templ = nullptr;
  // The template needs the canvas, which exists only during Load, so its making is handed over as
  // a callback that fills the local pointer. The pool can be built only after Load.
  extra = [&] { templ = CategoryTemplate(canvas); };
  Load();
  ObjectPool pool(templ, 0, canvas->transform());

  struct Case {
    int category;
    const char* levels;
    bool play, locked, completed;
  } cases[] = {
      {0, "Levels 1 - 20", false, false, true},
      {1, "Levels 21 - 40", true, false, false},
      // No levels: neither locked nor done, so it offers play.
      {2, "THERE ARE NO LEVELS IN THIS CATEGORY!", true, false, false},
      {3, "Levels 41 - 41", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    auto* row = pool.GetObject<CategoryItemUI>();
    row->Setup(controller->PackInfos()[0], CategoryAt(0, c.category));
    EXPECT_EQ(TextOf(row->categoryNameText), CategoryAt(0, c.category).displayName);
    EXPECT_EQ(TextOf(row->numberOfLevelsText), c.levels);
    EXPECT_EQ(row->playIcon->activeSelf(), c.play);
    EXPECT_EQ(row->lockedIcon->activeSelf(), c.locked);
    EXPECT_EQ(row->completedIcon->activeSelf(), c.completed);
    // Only a locked row refuses clicks; a finished category can still be opened.
    EXPECT_EQ(row->UIButton()->interactable, !c.locked);
    EXPECT_EQ(row->coloredGraphics[0]->color(), kCategoryColor);
    EXPECT_EQ(row->backgroundImage->color(), kBackgroundColor);
  }
  // A reused row is set from scratch: the locked row shown again for an open category.
  pool.ReturnAllObjectsToPool();
  auto* reused = pool.GetObject<CategoryItemUI>();
  // Set up as locked first, then as open on the same object. Setup must switch the lock off and
  // the button back on, not only turn on what the new category needs.
  reused->Setup(controller->PackInfos()[0], CategoryAt(0, 3));
  reused->Setup(controller->PackInfos()[0], CategoryAt(0, 1));
  EXPECT_FALSE(reused->lockedIcon->activeSelf());
  EXPECT_TRUE(reused->playIcon->activeSelf());
  EXPECT_TRUE(reused->UIButton()->interactable);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MenusTest, APackItemFillsItsRowsFromThePoolAndReportsTheCategoryClicked) {
  packs = {Pack("FOREST", {ListCategory("a", 2), ListCategory("b", 2), ListCategory("c", 2)})};
  packs[0].categoryColor = kCategoryColor;
  GameObject* templ = nullptr;
  PackItemUI* item = nullptr;
  extra = [&] {
    templ = CategoryTemplate(canvas);
    GameObject* o = engine::CreateUIObject("packItem", canvas);
    item = o->AddComponent<PackItemUI>();
    item->displayNameText = AddText(o, "displayNameText");
    item->categoryListContainer = engine::CreateUIObject("categories", o)->transform();
    item->coloredGraphics.emplace_back(AddImage(o, "header"));
  };
  Load();
  ObjectPool pool(templ, 1, canvas->transform());
  const Vellum::PackInfo& forest = controller->PackInfos()[0];
  std::vector<std::pair<const Vellum::PackInfo*, int>> selected;
  // Records the pack's address and the row's index, the two things a click hands on.
  item->OnCategorySelected = [&](const Vellum::PackInfo* pack, int index) { selected.emplace_back(pack, index); };
  item->Setup(forest, pool);
  Frames(1);  // the rows' first frame binds their buttons

  EXPECT_EQ(TextOf(item->displayNameText), "FOREST");
  EXPECT_EQ(item->coloredGraphics[0]->color(), kCategoryColor);
  GameObject* container = item->categoryListContainer->gameObject();
  // The rows taken from the pool must have been moved under the item's own container, in category
  // order.
  ASSERT_EQ(container->ChildCount(), 3u);
  std::vector<std::string> names;
  for (size_t i = 0; i < 3; ++i) {
    auto* row = container->Child(i)->GetComponent<CategoryItemUI>();
    EXPECT_EQ(row->Index, static_cast<int>(i));
    names.push_back(row->categoryNameText->text);
  }
  EXPECT_THAT(names, testing::ElementsAre("a", "b", "c"));

  // The click travels from the button to the row, from the row to the pack item, and from there to
  // OnCategorySelected.
  container->Child(1)->GetComponent<CategoryItemUI>()->UIButton()->onClick.Invoke();
  ASSERT_EQ(selected.size(), 1u);
  // The address must be that of the controller's own pack, not of a copy.
  EXPECT_EQ(selected[0].first, &forest);
  EXPECT_EQ(selected[0].second, 1);

  // A row whose value is not a pack hands on none.
  auto* row = container->Child(2)->GetComponent<CategoryItemUI>();
  row->Data = engine::Boxed(7);
  // Calls the handler directly, so only the changed value is under test. The row's index still
  // comes through as 2, even though the pack does not.
  row->OnButtonClicked();
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[1].first, nullptr);
  EXPECT_EQ(selected[1].second, 2);
}

TEST_F(MenusTest, AnItemWithoutAButtonOrACallbackSaysSo) {
  GameObject* bare = nullptr;
  CategoryItemUI* unset = nullptr;
  extra = [&] {
    bare = engine::CreateUIObject("bareRow", canvas);
    // This object gets no button, so loading the scene is enough to raise the error; nobody has to
    // click it.
    bare->AddComponent<CategoryItemUI>();
    GameObject* o = engine::CreateUIObject("unsetRow", canvas);
    // The button goes on before the row component, so this row can be clicked and has only its
    // callback missing.
    ButtonBox(o);
    unset = o->AddComponent<CategoryItemUI>();
  };
  Load();
  EXPECT_EQ(log.Count(LogLevel::Error, "[ClickableListItem] The object bareRow has no Button component"), 1);
  // A click with no callback set must end in a warning that names the object, not in a call
  // through an empty function.
  unset->UIButton()->onClick.Invoke();
  EXPECT_EQ(log.Count(LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set on object unsetRow"), 1);
}

TEST_F(MenusTest, LevelTilesShowDoneCurrentAndLockedLevels) {
  packs = {Pack("FOREST", {ListCategory("f", 20)})};
  // Twelve levels done: indices 0 to 11 are complete, 12 is the current level and 13 to 19 are
  // locked.
  SetProgress(12);
  GameObject* templ = nullptr;
  extra = [&] { templ = LevelTemplate(canvas); };
  Load();
  ObjectPool pool(templ, 0, canvas->transform());
  const Color packColor = Color::FromBytes(62, 142, 65);
  std::vector<LevelItemUI*> tiles;
  for (int i = 0; i < 20; ++i) {
    auto* tile = pool.GetObject<LevelItemUI>();
    // A tile that pulsed for another level before is reused at its scale.
    tile->RectT()->SetLocalScale({1.2f, 1.2f});
    // Setup has to put the scale back to 1 itself, since the line above left it at 1.2.
    tile->Setup(LevelAt(0, 0, i), packColor);
    tiles.push_back(tile);
  }
  // Gives the tiles a few frames of life first, so the pulse is judged while it runs and not just
  // after Setup.
  Frames(2);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    LevelItemUI* tile = tiles[static_cast<size_t>(i)];
    const bool locked = i >= 13, current = i == 12;
    EXPECT_EQ(TextOf(tile->displayNameText), "LEVEL " + std::to_string(i + 1));
    EXPECT_EQ(tile->lockedIndicator->activeSelf(), locked);
    EXPECT_EQ(tile->completedIndicator->activeSelf(), i < 12);
    // A locked tile hides its letters, but the text is set all the same, as the check on "TEA"
    // below shows for all twenty tiles.
    EXPECT_EQ(tile->levelPreview->gameObject()->activeSelf(), !locked);
    EXPECT_EQ(tile->UIButton()->interactable, !locked);
    EXPECT_EQ(tile->levelPreview->text, "TEA");
    EXPECT_EQ(tile->coloredGraphics[0]->color(), packColor);
    // The animation is looked up by its id on the tile itself. The template must carry one named
    // "current", or the [0] would read past an empty list.
    auto* pulse = Vellum::UIAnimation::GetAnimationsById(tile->gameObject(), "current")[0];
    EXPECT_EQ(pulse->IsPlaying(), current);
    // The current tile is left out because its pulse is changing its scale at this moment.
    if (!current) {
      EXPECT_EQ(tile->RectT()->localScale().x, 1);
      EXPECT_EQ(tile->RectT()->localScale().y, 1);
    }
  }
}

TEST_F(MenusTest, ThePreviewTakesTheSettingForItsLetterCountOrTheTemplatesLayout) {
  packs = {Pack("FOREST", {Category("f", 0, {ListLevel("six", "STREAM", {"TEAM", "MASTER"}),
                                             ListLevel("five", "TEAMS", {"TEAM", "MATES"}),
                                             ListLevel("three", "TEA", {"TEA", "EAT"})})})};
  GameObject* templ = nullptr;
  extra = [&] { templ = LevelTemplate(canvas); };
  Load();
  ObjectPool pool(templ, 0, canvas->transform());
  // One tile serves all four cases, so a setting left over from the case before would show up in
  // the next.
  auto* tile = pool.GetObject<LevelItemUI>();
  struct Case {
    int level;
    float radius;
    float fontSize;
    Vector2 position;
  } cases[] = {
      {0, 48, 30, {4, -6}},  // six letters: the setting for six
      {1, 60, 40, {4, 10}},  // five: no setting, the template's layout
      {2, 30, 52, {4, 14}},
      {1, 60, 40, {4, 10}},  // the defaults were taken once, before any setting changed them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The count of the level's letters picks the setting: STREAM has six, TEAMS five and TEA
    // three.
    tile->Setup(LevelAt(0, 0, c.level), Color::White());
    EXPECT_EQ(tile->levelPreview->radius, c.radius);
    EXPECT_EQ(tile->levelPreview->fontSize, c.fontSize);
    // The horizontal place stays at the template's 4 in every case; a setting moves only the
    // height, to -6, 10 or 14.
    EXPECT_EQ(tile->levelPreview->rectTransform()->anchoredPosition().x, c.position.x);
    EXPECT_EQ(tile->levelPreview->rectTransform()->anchoredPosition().y, c.position.y);
  }
  EXPECT_TRUE(tile->Initialized());
  // The three defaults must still be the template's after settings were applied. Had they been
  // read again on a later Setup, the tile would fall back to the layout of the level before.
  EXPECT_EQ(tile->DefaultRadius(), 60);
  EXPECT_EQ(tile->DefaultFontSize(), 40);
  EXPECT_EQ(tile->DefaultYPos(), 10);
}

// Glyph centres in the preview's own space.
std::vector<Vector2> GlyphCentres(LevelPreviewText& preview) {
  // Asking for the mesh after a change of text or radius must give the new layout, which the tests
  // below rely on.
  const engine::VertexHelper& mesh = preview.Mesh();
  std::vector<Vector2> centres;
  // Each glyph is a quad of four vertices. The test on k + 3 skips an incomplete quad and, unlike
  // size() - 3, does not wrap around when the mesh is empty.
  for (size_t k = 0; k + 3 < mesh.vertices.size(); k += 4) {
    // Vertices k and k + 2 are opposite corners, so the point midway between them is the centre.
    centres.push_back((mesh.vertices[k].position + mesh.vertices[k + 2].position) * 0.5f);
  }
  return centres;
}

// Both coordinates must lie within 0.6 of the expected ones, far less than the distance between
// any two letters in these tests.
MATCHER_P2(Near, x, y, "") { return std::abs(arg.x - x) < 0.6f && std::abs(arg.y - y) < 0.6f; }

TEST_F(MenusTest, PreviewLettersSitOnTheCircleCountingCodePoints) {
  LevelPreviewText* preview = nullptr;
  extra = [&] {
    GameObject* o = engine::CreateUIObject("preview", canvas);
    preview = o->AddComponent<LevelPreviewText>();
    preview->radius = 50;
    preview->fontSize = 30;
  };
  Load();
  // Top, left, bottom, right: the first at the top and the others counter-clockwise.
  preview->text = "WORD";
  // Four letters stand 90 degrees apart. Letter i is at (-r sin a, r cos a) with a = 90 i, so the
  // second, at 90 degrees, lands at (-50, 0).
  EXPECT_THAT(GlyphCentres(*preview), testing::ElementsAre(Near(0, 50), Near(-50, 0), Near(0, -50), Near(50, 0)));
  // Two-byte letters: four letters, not eight.
  preview->text = "\u00c4\u00d6\u00dc\u00c9";
  EXPECT_THAT(GlyphCentres(*preview), testing::ElementsAre(Near(0, 50), Near(-50, 0), Near(0, -50), Near(50, 0)));
  // A blank draws no glyph: three letters, two quads, and only those two move.
  preview->text = "A B";
  // Three code points set the step to 120 degrees, but places are handed out by quad. B is the
  // second quad and takes the second place, (-50 sin 120, 50 cos 120) = (-43.30, -25), and the
  // third place at (43.30, -25) stays empty.
  EXPECT_THAT(GlyphCentres(*preview), testing::ElementsAre(Near(0, 50), Near(-43.30f, -25)));
  // The radius alone changes the layout.
  preview->text = "WORD";
  preview->radius = 20;
  EXPECT_THAT(GlyphCentres(*preview), testing::ElementsAre(Near(0, 20), Near(-20, 0), Near(0, -20), Near(20, 0)));
  preview->text = "";
  // Without letters there is no step to work out, so the count of zero must be handled before any
  // division by it.
  EXPECT_TRUE(GlyphCentres(*preview).empty());
  // Glyphs stay upright: each keeps its own width and height.
  preview->text = "WI";
  const engine::VertexHelper& mesh = preview->Mesh();
  // Two letters make two quads. This stops the test before vertices up to index 6 are read from a
  // shorter mesh.
  ASSERT_EQ(mesh.vertices.size(), 8u);
  // W is wider than I, so the first quad must be wider than the second; quads of one common size
  // would fail.
  EXPECT_GT(mesh.vertices[2].position.x - mesh.vertices[0].position.x,
            mesh.vertices[6].position.x - mesh.vertices[4].position.x);
}

}  // namespace
}  // namespace menus_test
