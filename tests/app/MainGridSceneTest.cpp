// The main scene as the app runs it (UI pass, event system, simulated clock): every screen and
// popup is there under its id, the named buttons lead through the menus and back and reach the
// game controller, and each state is drawn and checked at a few pixels of known colour (the
// pictures go to the test's own temporary folder).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "app/scenes/MainGridScene.h"
#include "config/UserDataStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/PixelCheck.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/platform/Browser.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/ScreenManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Board/WordBoardCell.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Controller/GameController.h"
#include "menus/Game/LevelCompletePopup.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/UI/UIController.h"
#include "sdk/common/SdkSettings.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::LogLevel;
using testing::ElementsAre;

// The palette's amber actions and cream panels, and the forest pack's colour.
constexpr Color32 kAmber{255, 167, 38};
constexpr Color32 kCream{255, 249, 236};
constexpr Color32 kForest{62, 142, 65};
// The packs' category colours (their rows and headers) and the forest's row background.
constexpr Color32 kForestRows{46, 125, 50};
constexpr Color32 kRiverineRows{21, 101, 192};
constexpr Color32 kForestRowFace{232, 245, 233};

class MainGridSceneTest : public testing_support::EngineTest {
 protected:
  // save: the save file the scene starts from; none when empty.
  explicit MainGridSceneTest(const std::string& save = "") : audio(engine::AudioSystem::UseNullBackend()) {
    if (!save.empty()) engine::iotest::WriteFile(data / "save.json", save);
    engine::DataFolder::SetPath(data.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::Canvas::SetScreenPixels(540, 960);
    engine::Input::Reset();
    events = &engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
    renderer = engine::SdlRenderer::Software(540, 960);
    engine::Engine::RegisterScene("Main_Grid", BuildMainGridScene);
    engine.LoadSceneNow("Main_Grid");
    Frames(2);
  }
  ~MainGridSceneTest() override {
    engine::DataFolder::SetPath("");
    engine::TextAssets::SetRoot("");
  }

  Tamsk::ScreenManager* Screens() const { return engine.FindObjectOfType<Tamsk::ScreenManager>(); }
  Tamsk::PopupManager* Popups() const { return engine.FindObjectOfType<Tamsk::PopupManager>(); }

  // Presses and releases on the centre of the first active object of that name, as a finger would;
  // with a popup id, the one inside that popup.
  void Click(const std::string& name, const std::string& popup = "") {
    GameObject* o = popup.empty() ? engine.FindObject(name) : engine.FindObject(popup, true)->FindDescendant(name, false);
    ASSERT_NE(o, nullptr) << name;
    auto* rt = dynamic_cast<engine::RectTransform*>(o->transform());
    auto corners = rt->GetWorldCorners();
    engine::Vector2 centre = engine::WorldToScreen((corners[0] + corners[2]) * 0.5f);
    events->PointerDown(centre);
    events->PointerUp(centre);
    Frames(1);
  }
  void Settle() { Frames(40); }
  // Draws the frame and saves it; the caller checks its pixels (window pixels, top-left origin).
  void Shot(const std::string& name) {
    ASSERT_TRUE(renderer);
    engine::CanvasDrawer::Draw(*renderer);
    EXPECT_TRUE(renderer->SavePng(shots / name));
  }
  ::testing::AssertionResult PixelIs(int x, int y, Color32 colour) const {
    return rendertest::PixelIs(*renderer, x, y, colour);
  }
  float Alpha(const std::string& name) const {
    return engine.FindObject(name, true)->GetComponent<engine::CanvasGroup>()->alpha;
  }
  std::string Text(const std::string& name) const {
    GameObject* o = engine.FindObject(name, true);
    return o && o->GetComponent<engine::TextGraphic>() ? o->GetComponent<engine::TextGraphic>()->text : "<none>";
  }
  Vellum::GameController* Game() const { return Vellum::GameController::Instance(); }
  Tamsk::Popup* Popup(const std::string& id) const {
    GameObject* o = engine.FindObject(id, true);
    return o ? o->GetComponent<Tamsk::Popup>() : nullptr;
  }
  int ActiveLevelNumber() const {
    const auto& active = Game()->CurrentActiveLevel();
    return active && active->levelData ? active->levelData->GameLevelNumber : 0;
  }
  // Board cells no longer blank, and those of them that carried a coin (each paid one).
  int RevealedCells(bool withCoin = false) const {
    int count = 0;
    for (auto* cell : engine.FindObjectsOfType<Vellum::WordBoardCell>())
      count += cell->CurrentState != Vellum::WordBoardCell::State::Blank && (!withCoin || cell->HasCoin);
    return count;
  }
  std::string LevelTitle() const { return Text("topBarLevelText"); }

  // Left and right on screen (reference units, y down) of a box, and of what a text draws: its
  // pen from the first character to the end of the text.
  static std::pair<float, float> Span(GameObject* o) {
    const auto corners = engine::AsRectTransform(o->transform())->GetWorldCorners();
    const float a = engine::WorldToScreen(corners[0]).x, b = engine::WorldToScreen(corners[2]).x;
    return {std::min(a, b), std::max(a, b)};
  }
  static std::pair<float, float> Span(engine::TextGraphic* text) {
    const int end = static_cast<int>(engine::Text::CodePoints(text->text).size());
    const engine::RectTransform* rt = text->rectTransform();
    return {engine::WorldToScreen(rt->TransformPoint(text->GetCharacterPosition(0))).x,
            engine::WorldToScreen(rt->TransformPoint(text->GetCharacterPosition(end))).x};
  }
  engine::TextGraphic* TextIn(GameObject* parent, const std::string& name) const {
    GameObject* o = parent->FindDescendant(name);
    return o ? o->GetComponent<engine::TextGraphic>() : nullptr;
  }

  // How often the buttons' click sound was played since the last call.
  int ClickSounds() {
    int n = 0;
    for (const std::string& clip : audio.PlayedClips()) n += clip == "button-click";
    audio.ClearRequests();
    return n;
  }

  engine::NullAudioBackend& audio;
  engine::iotest::TempFolder data;
  engine::iotest::TempFolder shots;
  engine::LogCapture log;
  engine::EventSystem* events = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(MainGridSceneTest, ScreensAndPopupsAreThereByIdAndTheSoundsAreLoaded) {
  for (const char* name : {"main", "pack", "level", "game", "settings", "not_enough_coins", "level_complete",
                           "backButton", "playButton", "packsButton", "settingsButton", "categoryItem",
                           "levelItem", "closeButton", "nextLevelButton", "ShowHint", "ShowMultiHint",
                           "TogglePlayerSelectingHint", "topBarPackText", "topBarCategoryText",
                           "topBarLevelText"}) {
    EXPECT_NE(engine.FindObject(name, true), nullptr) << name;
  }
  EXPECT_EQ(Screens()->CurrentScreenId(), "main");
  auto* sounds = engine.FindObjectOfType<Tamsk::SoundManager>();
  ASSERT_NE(sounds, nullptr);
  std::vector<std::string> ids;
  for (const auto& info : sounds->soundInfos) {
    ids.push_back(info.id);
    EXPECT_FALSE(info.audioClip->empty()) << info.id;
  }
  EXPECT_THAT(ids, ElementsAre("letter-selected", "word-correct", "word-extra", "word-invalid", "word-already-found",
                               "hint-used", "coins-awarded", "button-click", "music"));
  for (const char* id : {"settings", "not_enough_coins", "level_complete"}) {
    EXPECT_FALSE(Popup(id)->gameObject()->activeSelf()) << id;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  // The game's record leads the save file, ahead of the sound manager's.
  engine.SendApplicationPause(true);
  std::string save = engine::Files::ReadAll(data / "save.json").ValueOr("");
  EXPECT_THAT(save, testing::StartsWith("{\"save\":{\"version\":2,"));
  EXPECT_NE(save.find(",\"sound_manager\":{"), std::string::npos) << save;
}

TEST_F(MainGridSceneTest, NamedButtonsLeadThroughTheMenusAndBack) {
  Shot("screen-main.png");
  EXPECT_TRUE(PixelIs(130, 735, kAmber));  // the play button's face
  EXPECT_TRUE(PixelIs(70, 905, kCream));   // the settings button
  EXPECT_FLOAT_EQ(Alpha("backButton"), 0);

  Click("packsButton");
  EXPECT_EQ(Screens()->CurrentScreenId(), "pack");
  Settle();
  EXPECT_FLOAT_EQ(Alpha("backButton"), 1);
  Shot("screen-pack.png");
  EXPECT_TRUE(PixelIs(40, 230, kForestRows));     // the first pack's header
  EXPECT_TRUE(PixelIs(40, 600, kRiverineRows));   // the next pack's
  EXPECT_TRUE(PixelIs(150, 330, kForestRowFace));  // the first category's row, open
  EXPECT_TRUE(PixelIs(436, 306, kForestRows));    // its play icon

  Click("categoryItem");
  EXPECT_EQ(Screens()->CurrentScreenId(), "level");
  Settle();
  Shot("screen-level.png");
  EXPECT_TRUE(PixelIs(45, 300, kCream));            // level 1's tile, the one to play
  EXPECT_TRUE(PixelIs(50, 355, kForest));           // its number band in the pack's colour
  EXPECT_TRUE(PixelIs(245, 300, {226, 229, 224}));  // level 2's lock

  Click("levelItem");
  EXPECT_EQ(Screens()->CurrentScreenId(), "game");
  EXPECT_EQ(ActiveLevelNumber(), 1);
  Settle();
  Shot("screen-game.png");
  EXPECT_TRUE(PixelIs(150, 370, {250, 249, 244}));  // a blank board cell
  EXPECT_TRUE(PixelIs(100, 600, {92, 135, 92}));    // the picture where the hint banner would be
  EXPECT_THAT(Screens()->BackStack(), ElementsAre("main", "pack", "level"));

  Click("backButton");
  EXPECT_EQ(Screens()->CurrentScreenId(), "level");
  Settle();
  engine::Input::QueueKeyDown(engine::KeyCode::Back);
  Frames(1);
  EXPECT_EQ(Screens()->CurrentScreenId(), "pack");
  Settle();
  Click("backButton");
  EXPECT_EQ(Screens()->CurrentScreenId(), "main");
  Settle();
  Click("backButton");  // faded out on the home screen: the tap goes nowhere
  EXPECT_EQ(log.Count(LogLevel::Warning, "no screen on the back stack"), 0);
}

TEST_F(MainGridSceneTest, SettingsPopupOpensFromHomeAndClosesByButtonOrBackKey) {
  Click("settingsButton");
  auto* popup = engine.FindObject("settings")->GetComponent<Tamsk::Popup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShowing());
  Settle();
  Shot("popup-settings.png");
  EXPECT_TRUE(PixelIs(60, 250, kForest));       // the popup's header
  EXPECT_TRUE(PixelIs(60, 600, kCream));        // its panel
  EXPECT_TRUE(PixelIs(20, 940, {20, 47, 25}));  // the backdrop darkens the screen behind

  Click("playButton");  // the backdrop takes the tap
  EXPECT_EQ(Screens()->CurrentScreenId(), "main");

  Click("closeButton");
  EXPECT_FALSE(popup->IsShowing());
  Settle();
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  Click("settingsButton");
  engine::Input::QueueKeyDown(engine::KeyCode::Back);
  Frames(1);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FALSE(engine.QuitRequested());  // the key closed the popup, it did not quit
  EXPECT_TRUE(Popups()->ActivePopups().empty());
}

TEST_F(MainGridSceneTest, ThePrizeWheelsCornerShowsOnlyWhenTheWheelIsOnAndOpensIt) {
  EXPECT_EQ(engine.FindObject("spinButton"), nullptr) << "the wheel is off until the configuration turns it on";

  Utility::UserDataStorage::SetIsSpinnerEnabled(true);
  engine.LoadSceneNow("Main_Grid");
  Frames(2);
  ASSERT_NE(engine.FindObject("spinButton"), nullptr);
  EXPECT_NE(engine.FindObject("spinnerSpinHolder"), nullptr) << "spins are left today";
  EXPECT_EQ(engine.FindObject("spinnerTimerHolder"), nullptr);
  Click("spinButton");
  ASSERT_NE(Popup("spin"), nullptr);
  EXPECT_TRUE(Popup("spin")->IsShowing());
}

TEST_F(MainGridSceneTest, SettingsSwitchesChangeTheSoundsAndThePrivacyButtonsOpenTheSetHost) {
  engine::iotest::WriteFile(data / "sdk_settings.json", R"({"privacy_policy_host": "studio.example.org"})");
  sdk::SdkSettings::Reload();
  engine.LoadSceneNow("Main_Grid");
  Frames(2);
  engine::Browser::ClearOpened();
  auto* sounds = engine.FindObjectOfType<Tamsk::SoundManager>();
  Click("settingsButton");
  Settle();
  Click("musicToggle");
  EXPECT_FALSE(sounds->IsMusicOn());
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
  Click("soundToggle");
  EXPECT_FALSE(sounds->IsSoundEffectsOn());
  Settle();
  Shot("popup-settings-off.png");
  EXPECT_TRUE(PixelIs(452, 327, {196, 188, 170}));  // the music switch's track, off
  Click("privacyPolicyButton");
  Click("dataPrivacyButton");
  EXPECT_THAT(engine::Browser::Opened(), ElementsAre("https://studio.example.org/privacy-policy/",
                                                     "https://studio.example.org/privacy-policy/"));
  Click("musicToggle");
  EXPECT_TRUE(sounds->IsMusicOn());
  engine::Browser::ClearOpened();
  sdk::SdkSettings::Reload();
}

TEST_F(MainGridSceneTest, PlayStartsTheNextUnplayedLevelAndTheHintButtonsSellHints) {
  EXPECT_EQ(Text("playButtonText"), "Play level 1");
  Click("playButton");
  EXPECT_EQ(Screens()->CurrentScreenId(), "game");
  EXPECT_EQ(ActiveLevelNumber(), 1);
  EXPECT_EQ(Text("titleText"), "WORD WHEEL");  // the first of that name is the home screen's
  Settle();
  EXPECT_EQ(LevelTitle(), "LEVEL 1");
  EXPECT_EQ(Text("coinsText"), "500");

  Click("ShowHint");
  Settle();
  EXPECT_EQ(RevealedCells(), 1);
  // 500 less the hint's 10, and a coin back: the revealed B of BAG carried one.
  EXPECT_EQ(RevealedCells(true), 1);
  EXPECT_EQ(Game()->Coins(), 491);
  EXPECT_EQ(Text("coinsText"), "491");

  Click("TogglePlayerSelectingHint");
  EXPECT_TRUE(Game()->PlayerSelectingHint());
  EXPECT_TRUE(engine.FindObject("hintSelectOverlay") != nullptr);
  Settle();
  Shot("screen-game-target-hint.png");
  EXPECT_TRUE(PixelIs(100, 600, kAmber));         // the banner over the strip
  EXPECT_TRUE(PixelIs(50, 790, {255, 174, 56}));  // the target hint's button, lit
  Click("TogglePlayerSelectingHint");
  EXPECT_FALSE(Game()->PlayerSelectingHint());
  EXPECT_EQ(engine.FindObject("hintSelectOverlay"), nullptr);

  // Five letters asked for, four left: every cell shows, and the G under the other coin pays it.
  Click("ShowMultiHint");
  EXPECT_EQ(RevealedCells(), 5);
  EXPECT_EQ(Game()->Coins(), 442);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MainGridSceneTest, AShortBalanceOpensNotEnoughCoins) {
  Click("playButton");
  Settle();
  Game()->GiveCoinsAndUpdate(5 - Game()->Coins());
  Click("ShowMultiHint");
  Tamsk::Popup* popup = Popup("not_enough_coins");
  ASSERT_TRUE(popup->IsShowing());
  EXPECT_EQ(Game()->Coins(), 5);
  Settle();
  Shot("popup-not-enough-coins.png");
  EXPECT_TRUE(PixelIs(60, 270, kAmber));  // the popup's header
  EXPECT_TRUE(PixelIs(60, 600, kCream));  // its panel
  Click("closeButton");
  EXPECT_FALSE(popup->IsShowing());
  Settle();
  Click("ShowHint");
  ASSERT_TRUE(popup->IsShowing());
  Click("okButton");
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(Screens()->CurrentScreenId(), "game");

  // Its video button hands over to the video: the popup steps aside.
  Settle();
  Click("ShowHint");
  ASSERT_TRUE(popup->IsShowing());
  Settle();
  engine::GameObject* video = popup->gameObject()->FindDescendant("showRewardAdButton");
  ASSERT_NE(video, nullptr);
  video->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(popup->IsShowing());
}

TEST_F(MainGridSceneTest, ACompletedLevelOpensLevelCompleteAndNextLevelPlaysOn) {
  Click("playButton");
  Settle();
  const std::vector<Vellum::WordData> words = Game()->CurrentActiveLevel()->levelData->Words();
  for (const Vellum::WordData& word : words) Game()->OnWordSelected(word.Word);
  EXPECT_EQ(Game()->LastCompletedLevelNumber(), 1);
  Frames(31);  // the popup opens half a second after the last word
  auto* popup = dynamic_cast<Vellum::LevelCompletePopup*>(Popup("level_complete"));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShowing());
  Frames(90);  // the zoom, the pause, the count-up and the bar
  EXPECT_EQ(popup->packNameText->text, "FOREST");
  EXPECT_EQ(popup->levelText->text, "LEVEL 1");
  EXPECT_EQ(popup->categoryText->text, "Seedling 1 / 8");
  EXPECT_EQ(popup->gamePointsText->text, "3");  // three letters on level 1
  EXPECT_FALSE(popup->extraWordsText->gameObject()->activeSelf());  // no bonus words
  EXPECT_EQ(popup->nextLevelButtonText->text, "PLAY LEVEL 2");
  EXPECT_EQ(Text("levelCompleteCoinsText"), "502");  // the balance, with the two coin cells
  Shot("popup-level-complete.png");
  EXPECT_TRUE(PixelIs(100, 560, kCream));       // the panel
  EXPECT_TRUE(PixelIs(270, 530, {246, 238, 218}));  // the points tile
  EXPECT_TRUE(PixelIs(140, 722, kAmber));       // the next-level button
  EXPECT_TRUE(PixelIs(100, 473, kAmber));       // the bar, an eighth of the way

  Click("nextLevelButton");
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(ActiveLevelNumber(), 2);
  EXPECT_EQ(Screens()->CurrentScreenId(), "game");
  Settle();
  EXPECT_EQ(LevelTitle(), "LEVEL 2");

  // Level 2 is started, not solved: the home screen offers it.
  Click("backButton");
  Settle();
  EXPECT_EQ(Screens()->CurrentScreenId(), "main");
  // Play offers the level after the last completed one.
  EXPECT_EQ(Text("playButtonText"), "Play level 2");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MainGridSceneTest, LevelCompleteClosesOnAPayloadItCannotUseAndItsCloseButtonLeadsHome) {
  // A payload of the wrong shape is reported and closes the popup: nothing made up is shown.
  Popups()->Show("level_complete", {engine::Boxed(std::string("not a level")), engine::Boxed(3)});
  auto* popup = dynamic_cast<Vellum::LevelCompletePopup*>(Popup("level_complete"));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(log.Count(LogLevel::Error, "[LevelCompletePopup] expected 11 values but got 2"), 1);
  EXPECT_TRUE(Popups()->ActivePopups().empty());
  Settle();

  // From a level: the corner button closes it, and the game goes back to the home screen.
  Click("playButton");
  Settle();
  for (const Vellum::WordData& word : Game()->CurrentActiveLevel()->levelData->Words()) Game()->OnWordSelected(word.Word);
  Frames(60);
  ASSERT_TRUE(popup->IsShowing());
  Click("closeButton");
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(Screens()->CurrentScreenId(), "main");
  Settle();
  EXPECT_EQ(Text("playButtonText"), "Play level 2");
  EXPECT_EQ(Text("coinsText"), "502");
}

// What a button holds keeps clear of its edges and of its neighbours: each hint button's glyph
// inside its face less the same margin, and the video pill's amount apart from its play mark and
// its coin, on the game screen and on the popup that offers a video.
TEST_F(MainGridSceneTest, ButtonsKeepTheirTextsClearOfTheirEdgesAndIcons) {
  Click("playButton");
  Settle();
  for (const char* name : {"ShowHint", "ShowMultiHint", "TogglePlayerSelectingHint"}) {
    SCOPED_TRACE(name);
    GameObject* button = engine.FindObject(name);
    const auto [left, right] = Span(button);
    const auto [textLeft, textRight] = Span(TextIn(button, "icon"));
    EXPECT_GE(textLeft, left + 20);
    EXPECT_LE(textRight, right - 20);
  }

  // The pill: play mark, amount, coin, the pill's end.
  GameObject* pill = engine.FindObject("showRewardAdButton");
  auto [textLeft, textRight] = Span(TextIn(pill, "rewardText"));
  EXPECT_GE(textLeft, Span(pill->FindDescendant("playMark")).second + 10);
  EXPECT_GE(Span(pill->FindDescendant("coin")).first, textRight + 10);
  EXPECT_LE(Span(pill->FindDescendant("coin")).second, Span(pill).second - 10);

  // The popup's tag over its video button: its edge, amount, coin, its edge.
  Game()->GiveCoinsAndUpdate(5 - Game()->Coins());
  Click("ShowMultiHint");
  ASSERT_TRUE(Popup("not_enough_coins")->IsShowing());
  Settle();
  GameObject* tag = Popup("not_enough_coins")->gameObject()->FindDescendant("reward");
  std::tie(textLeft, textRight) = Span(TextIn(tag, "rewardText"));
  EXPECT_GE(textLeft, Span(tag).first + 10);
  EXPECT_GE(Span(tag->FindDescendant("coin")).first, textRight + 8);
  EXPECT_LE(Span(tag->FindDescendant("coin")).second, Span(tag).second - 10);
}

// A player with 99,998 points: level 1's three count up to 100,001, a digit more than the tile
// opened with.
class MainGridScenePointsTest : public MainGridSceneTest {
 protected:
  MainGridScenePointsTest()
      : MainGridSceneTest(R"({"save":{"version":2,"levels":[],"coins":500,"game_points":99998,)"
                          R"("num_levels_till_ad_shown":3,"last_completed_level_number":0}})") {}
};

// The star and the number over its caption stay one group in the middle of the points tile as the
// number grows (within a pixel: two reference units), clear of each other.
TEST_F(MainGridScenePointsTest, ThePointsTileKeepsItsStarAndNumberTogetherInTheMiddle) {
  ASSERT_EQ(Game()->GamePoints(), 99998);
  Click("playButton");
  Settle();
  for (const Vellum::WordData& word : Game()->CurrentActiveLevel()->levelData->Words()) Game()->OnWordSelected(word.Word);
  Frames(31);
  auto* popup = dynamic_cast<Vellum::LevelCompletePopup*>(Popup("level_complete"));
  ASSERT_TRUE(popup->IsShowing());
  GameObject* tile = popup->gameObject()->FindDescendant("points");
  GameObject* star = tile->FindDescendant("pointsIcon");
  // How far the group's middle is from the tile's.
  auto offCentre = [&] {
    const float right = std::max(Span(popup->gamePointsText.Get()).second, Span(TextIn(tile, "captionText")).second);
    return (Span(star).first + right) / 2 - (Span(tile).first + Span(tile).second) / 2;
  };
  Frames(1);
  EXPECT_EQ(popup->gamePointsText->text, "99998");
  EXPECT_NEAR(offCentre(), 0, 2);
  Frames(90);  // the zoom, the pause and the count-up
  EXPECT_EQ(popup->gamePointsText->text, "100001");
  EXPECT_NEAR(offCentre(), 0, 2);
  EXPECT_GE(Span(popup->gamePointsText.Get()).first, Span(star).second + 20);
  EXPECT_GE(Span(star).first, Span(tile).first + 12);
}

// The prize popups' turning rays stay below the coloured headers, whatever their turn; the wait's
// words and clock stand as one group in the middle of the wheel's popup.
TEST_F(MainGridSceneTest, ThePrizeRaysStayOutOfTheHeadersAndTheWaitIsCentred) {
  Popups()->Show("spin");
  Settle();
  Click("spinButton", "spin");
  Frames(60 * 10);
  ASSERT_TRUE(Popup("spin_reward")->IsShowing());
  struct Header {
    const char* popup;
    int row;  // window pixels: just above the header's lower edge
    Color32 colour;
  };
  for (const Header& h : {Header{"spin_reward", 296, kAmber}, Header{"spin_reward_x2", 301, kForest}}) {
    SCOPED_TRACE(h.popup);
    if (!Popup(h.popup)->IsShowing()) {
      Popups()->Show(h.popup, {engine::Boxed(Vellum::SpinnerReward{Vellum::SpinnerRewardType::coins, 50})});
      Frames(120);  // the doubled coins fly to the counter over the header first
    }
    for (int turn = 0; turn < 4; ++turn) {
      Frames(30);
      Shot(std::string(h.popup) + ".png");
      // Across the rays' width (310 window pixels wide, centred); tight, as a ray is a faint tint.
      for (int x = 116; x <= 424; x += 4) ASSERT_TRUE(rendertest::PixelIs(*renderer, x, h.row, h.colour, 4));
    }
    Click(h.popup == std::string("spin_reward") ? "collectButton" : "closeButton", h.popup);
    Settle();
  }

  Popups()->Show("spin");
  Settle();
  GameObject* wait = Popup("spin")->gameObject()->FindDescendant("skipTimerHolder");
  ASSERT_TRUE(wait->activeInHierarchy());
  const float left = Span(TextIn(wait, "waitText")).first, right = Span(wait->FindDescendant("timer")).second;
  EXPECT_NEAR((left + right) / 2, (Span(wait).first + Span(wait).second) / 2, 2);
  EXPECT_GE(Span(wait->FindDescendant("timer")).first, Span(TextIn(wait, "waitText")).second + 10);
}

// Every button of the prize wheel's popups says it was pressed, as the menus' buttons do, also
// when its popup opens a second time.
TEST_F(MainGridSceneTest, ThePrizeWheelPopupsButtonsPlayTheClickSound) {
  const Vellum::SpinnerReward prize{Vellum::SpinnerRewardType::coins, 50};
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    Popups()->Show("spin");
    Settle();
    ClickSounds();
    Click("closeButton", "spin");
    EXPECT_EQ(ClickSounds(), 1) << "spin/closeButton";
    Settle();

    Popups()->Show("spin_reward", {engine::Boxed(prize)});
    Settle();
    ClickSounds();
    Click("claimX2Button", "spin_reward");  // no video to show: the popup stays
    EXPECT_EQ(ClickSounds(), 1) << "claimX2Button";
    Click("collectButton", "spin_reward");
    EXPECT_EQ(ClickSounds(), 1) << "collectButton";
    Settle();

    Popups()->Show("spin_reward_x2", {engine::Boxed(prize)});
    Settle();
    ClickSounds();
    Click("closeButton", "spin_reward_x2");
    EXPECT_EQ(ClickSounds(), 1) << "spin_reward_x2/closeButton";
    Settle();
  }
  // The spin itself, then the wait's button once the wheel has stopped and its prize is collected.
  Popups()->Show("spin");
  Settle();
  ClickSounds();
  Click("spinButton", "spin");
  EXPECT_EQ(ClickSounds(), 1) << "spinButton";
  // The popup's own listeners went with each closing: one spin, not one per opening.
  EXPECT_EQ(engine.FindObjectOfType<Vellum::SpinnerController>()->SpinCount(), 1);
  Frames(60 * 10);
  ASSERT_TRUE(Popup("spin_reward")->IsShowing());
  Click("collectButton", "spin_reward");
  Frames(30);
  Popups()->Show("spin");
  Settle();
  ClickSounds();
  Click("spinSkipTimerButton", "spin");
  EXPECT_EQ(ClickSounds(), 1) << "spinSkipTimerButton";
}

}  // namespace
}  // namespace app
