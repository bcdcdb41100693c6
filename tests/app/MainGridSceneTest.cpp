// The main scene as the app runs it (UI pass, event system, simulated clock): every screen and
// popup is there under its id, the named buttons lead through the menus and back, and each state
// is saved as a screenshot in /tmp for a person to look at.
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
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/ScreenManager.h"
#include "framework/Sound/SoundManager.h"
#include "support/EngineFixture.h"

namespace app {
namespace {

using engine::GameObject;
using engine::LogLevel;
using testing::ElementsAre;

class MainGridSceneTest : public testing_support::EngineTest {
 protected:
  MainGridSceneTest() {
    engine::AudioSystem::UseNullBackend();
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

  // Presses and releases on the centre of the first active object of that name, as a finger would.
  void Click(const std::string& name) {
    GameObject* o = engine.FindObject(name);
    ASSERT_NE(o, nullptr) << name;
    auto* rt = dynamic_cast<engine::RectTransform*>(o->transform());
    auto corners = rt->GetWorldCorners();
    engine::Vector2 centre = engine::WorldToScreen((corners[0] + corners[2]) * 0.5f);
    events->PointerDown(centre);
    events->PointerUp(centre);
    Frames(1);
  }
  void Settle() { Frames(40); }
  void Shot(const std::string& path) {
    ASSERT_TRUE(renderer);
    engine::CanvasDrawer::Draw(*renderer);
    EXPECT_TRUE(renderer->SavePng(path));
    // The picture is drawn, not a blank frame: the top and the bottom differ.
    EXPECT_NE(renderer->ReadPixel(270, 20), renderer->ReadPixel(270, 940)) << path;
  }
  float Alpha(const std::string& name) const {
    return engine.FindObject(name, true)->GetComponent<engine::CanvasGroup>()->alpha;
  }

  engine::iotest::TempFolder data;
  engine::LogCapture log;
  engine::EventSystem* events = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(MainGridSceneTest, ScreensAndPopupsAreThereByIdAndTheSoundsAreLoaded) {
  for (const char* name : {"main", "pack", "level", "game", "settings", "backButton", "playButton",
                           "settingsButton", "categoryButton", "levelButton", "closeButton"}) {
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
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(MainGridSceneTest, NamedButtonsLeadThroughTheMenusAndBack) {
  Shot("/tmp/screen-main.png");
  EXPECT_FLOAT_EQ(Alpha("backButton"), 0);

  Click("playButton");
  EXPECT_EQ(Screens()->CurrentScreenId(), "pack");
  Settle();
  EXPECT_FLOAT_EQ(Alpha("backButton"), 1);
  Shot("/tmp/screen-pack.png");

  Click("categoryButton");
  EXPECT_EQ(Screens()->CurrentScreenId(), "level");
  Settle();
  Shot("/tmp/screen-level.png");

  Click("levelButton");
  EXPECT_EQ(Screens()->CurrentScreenId(), "game");
  Settle();
  Shot("/tmp/screen-game.png");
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
  Shot("/tmp/popup-settings.png");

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

}  // namespace
}  // namespace app
