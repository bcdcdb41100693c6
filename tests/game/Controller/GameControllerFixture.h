// A small main scene for the game-controller tests: a temporary data folder, the save, sound,
// screen and popup managers, both boards, the wheel, the strip and the two counters, and a game
// controller over packs built in code. Fakes stand in for the menu controller and the prize wheel,
// handed to the controller by the scene's container as in the main scene.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Screen/Screen.h"
#include "framework/Screen/ScreenManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Board/CellTemplate.h"
#include "game/Board/WordBoardCell.h"
#include "game/Board/WordBoardGrid.h"
#include "game/Board/WordBoardList.h"
#include "game/Controller/GameController.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/CountersLayout.h"
#include "game/Counters/ExtraWords.h"
#include "game/Rules/RulesTestLevels.h"
#include "game/Services/ISpinnerController.h"
#include "game/Services/IUIController.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "game/Wheel/WheelLayout.h"
#include "support/EngineFixture.h"

namespace game_controller_test {

using engine::GameObject;
using engine::RectTransform;
using Vellum::GameController;

// Gives null when the object's transform is not a RectTransform. The fixture dereferences the
// result at once, so it passes only objects made by CreateUIObject.
inline RectTransform* Rt(GameObject* o) { return dynamic_cast<RectTransform*>(o->transform()); }

// Keeps what it was opened with; a test closes it as the real popup's buttons would.
class RecordingPopup : public Tamsk::Popup {
  ENGINE_COMPONENT(RecordingPopup)
 public:
  // Declaring the copy constructor suppresses the implicit default one, so both are spelled out.
  RecordingPopup() = default;
  RecordingPopup(const RecordingPopup&) = default;
  // The base popup's own work runs first. The payload is overwritten by each opening and so shows
  // the latest one, while the counter adds them all up.
  void OnShowing(const engine::BoxedArray& inData) override {
    Popup::OnShowing(inData);
    payload = inData;
    ++openings;
  }
  engine::BoxedArray payload;
  int openings = 0;
};

// Does nothing but count the calls of each kind. Every Load makes a new one, so the counts start
// again from zero after a restart.
class FakeUI : public engine::Component, public Vellum::IUIController {
  ENGINE_COMPONENT(FakeUI)
 public:
  void OnNewLevelStarted() override { ++levelsStarted; }
  void UpdateUI() override { ++updates; }
  void UpdatePlayerSelectingHint() override { ++selectingUpdates; }
  int levelsStarted = 0, updates = 0, selectingUpdates = 0;
};

// Answers the discount question with a flag the test sets, and counts the requests to show the
// wheel instead of showing anything.
class FakeSpinner : public engine::Component, public Vellum::ISpinnerController {
  ENGINE_COMPONENT(FakeSpinner)
 public:
  bool HasDiscount() const override { return discount; }
  void ShowSpinner() override { ++shown; }
  bool discount = false;
  int shown = 0;
};

class FakesInstaller : public engine::Installer {
  ENGINE_COMPONENT(FakesInstaller)
 public:
  // Ties each interface to its fake by type; Build creates the one object that carries each fake.
  void InstallBindings(engine::DiContainer& container) override {
    container.Bind<Vellum::IUIController, FakeUI>();
    container.Bind<Vellum::ISpinnerController, FakeSpinner>();
  }
};

class GameControllerTest : public testing_support::EngineTest {
 protected:
  // The null backend is installed in the initializer list, so it is in place before the body runs
  // and before any scene is built.
  GameControllerTest() : backend(engine::AudioSystem::UseNullBackend()) {
    engine::DataFolder::SetPath(dir.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::UiSystem::Install(engine);
    // Only registers the builder. Build runs on each load, so values a test sets after
    // construction still take effect.
    engine::Engine::RegisterScene("GameControllerTest", [this](engine::Scene&) { Build(); });
    // Build hands the packs to the controller at load time, so a test can change them up to its
    // call of Load.
    packs = {Vellum::test_levels::Pack("FOREST", {Vellum::test_levels::ListCategory("f1", 2, 50),
                                                   Vellum::test_levels::Category("grid", 0, {Vellum::test_levels::CatTea()})}),
             Vellum::test_levels::Pack("CITY", {Vellum::test_levels::ListCategory("c1", 1, 0)})};
  }

  // Builds the scene (again: a restart) and lets its objects wake.
  GameController* Load() {
    // Build sets the controller and the other scene pointers afresh, so pointers a test kept from
    // an earlier Load must not be used afterwards.
    engine.LoadSceneNow("GameControllerTest");
    return controller;
  }
  // Ends the scene (its save manager writes the file), so a test can put files in place.
  void Unload() { engine.LoadSceneNow("Test"); }
  // A pause writes the save file, as leaving the app does.
  std::string SaveText() {
    // No resume follows, and a save file that cannot be read gives an empty string rather than a
    // failure.
    engine.SendApplicationPause(true);
    return engine::Files::ReadAll(dir / "save.json").ValueOr("");
  }
  // The simulated clock waits for the worker's thread, so the set is handed over on the next frame.
  void WaitForDictionary() {
    Frames(1);
    // A failed ASSERT leaves only this helper; the calling test carries on unless it checks for a
    // fatal failure itself.
    ASSERT_NE(controller->AllWords(), nullptr);
  }
  // Turns the clips played since the last call into bare ids in playing order:
  // "sounds/word-correct.wav" becomes "word-correct". Reading them also clears them, so call it
  // once before an action to drop earlier sounds and once after it.
  std::vector<std::string> Sounds() {
    std::vector<std::string> ids;
    for (const std::string& clip : backend.PlayedClips()) {
      std::string id = clip;
      // The folder is cut off before the extension, and a name without a slash or dot passes
      // through unchanged.
      if (auto slash = id.rfind('/'); slash != std::string::npos) id = id.substr(slash + 1);
      if (auto dot = id.rfind('.'); dot != std::string::npos) id = id.substr(0, dot);
      ids.push_back(id);
    }
    backend.ClearRequests();
    return ids;
  }
  // Dereferences without a check, so a level must be active.
  const Vellum::ActiveLevel& Active() { return *controller->CurrentActiveLevel(); }
  // The record can be changed through this reference even though Active is const, because the
  // constness does not reach through the pointer.
  Vellum::LevelSaveData& Record() { return *Active().levelSaveData; }

  GameObject* CellTemplate(GameObject* parent, float side) {
    return testing_support::MakeTestCellTemplate(parent, side, side);
  }

  // Uses the id both as the object's name and as the key the manager opens the popup by.
  Tamsk::Popup* AddPopup(GameObject* canvas, const std::string& id, Tamsk::PopupManager* popups) {
    GameObject* o = engine::CreateUIObject(id, canvas);
    Rt(o)->Stretch();
    auto* popup = o->AddComponent<RecordingPopup>();
    popups->popupInfos.push_back({id, popup});
    return popup;
  }

  // Runs inside every scene load. The controller is added early, but its packs, boards, wheel and
  // counters are assigned only at the end, so its code must not need them before Build returns.
  void Build() {
    GameObject* canvas = engine::CreateCanvas("Canvas");
    GameObject* context = GameObject::Create("SceneContext");
    context->AddComponent<engine::SceneContext>();
    context->AddComponent<FakesInstaller>();
    ui = GameObject::Create("UIController")->AddComponent<FakeUI>();
    spinner = GameObject::Create("SpinnerController")->AddComponent<FakeSpinner>();
    GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
    // Before the sound manager, as in the main scene: registration order is the file's order.
    controller = GameObject::Create("GameController")->AddComponent<GameController>();
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<Tamsk::SoundManager>();
    for (const char* id : {"letter-selected", "word-correct", "word-extra", "word-invalid", "word-already-found",
                           "hint-used", "coins-awarded"}) {
      // The id doubles as the file name, which is why Sounds can recover it from the clip's path.
      sounds->soundInfos.push_back({id, engine::AudioClips::Get(std::string("sounds/") + id + ".wav"),
                                    Tamsk::SoundManager::SoundType::SoundEffect});
    }
    screens = GameObject::Create("ScreenManager")->AddComponent<Tamsk::ScreenManager>();
    for (const char* id : {"main", "game"}) {
      GameObject* o = engine::CreateUIObject(id, canvas);
      Rt(o)->Stretch();
      auto* screen = o->AddComponent<Tamsk::Screen>();
      // The object's name does not set the screen's id; it has to be assigned as well.
      screen->id = id;
      screens->screens.push_back(screen);
    }
    auto* popups = GameObject::Create("PopupManager")->AddComponent<Tamsk::PopupManager>();
    // AddPopup returns the base type but always adds a RecordingPopup, so the cast back succeeds.
    notEnoughCoins = dynamic_cast<RecordingPopup*>(AddPopup(canvas, "not_enough_coins", popups));
    levelComplete = dynamic_cast<RecordingPopup*>(AddPopup(canvas, "level_complete", popups));

    GameObject* board = engine::CreateUIObject("board", canvas);
    Rt(board)->SetSizeDelta({1000, 800});
    grid = board->AddComponent<Vellum::WordBoardGrid>();
    // Each board gets its own template, 100 units square and parented to the canvas rather than to
    // the board.
    grid->wordBoardCellPrefab = CellTemplate(canvas, 100)->GetComponent<Vellum::WordBoardCell>();
    GameObject* listObject = engine::CreateUIObject("list", canvas);
    Rt(listObject)->SetSizeDelta({1000, 800});
    list = listObject->AddComponent<Vellum::WordBoardList>();
    list->wordBoardCellPrefab = CellTemplate(canvas, 100)->GetComponent<Vellum::WordBoardCell>();

    GameObject* wheelArea = Vellum::BuildLetterWheel(canvas);
    GameObject* strip = Vellum::BuildSelectedLetters(canvas);
    GameObject* counter = Vellum::BuildExtraWordsCounter(canvas);
    GameObject* coins = Vellum::BuildCoinCounter(canvas);
    coinsText = coins->GetComponentInChildren<engine::TextGraphic>(true);

    controller->packInfos = packs;
    controller->wordBoardGrid = grid;
    controller->wordBoardList = list;
    controller->letterWheel = wheelArea->GetComponentInChildren<Vellum::LetterWheel>(true);
    controller->selectedLetters = strip->GetComponent<Vellum::SelectedLetters>();
    controller->extraWords = counter->GetComponent<Vellum::ExtraWords>();
    wheel = controller->letterWheel.Get();
    // Runs last and on every Load, so a test's values override those set above. The check is
    // needed because calling an empty std::function throws.
    if (configure) configure(*controller);
  }

  // Declared first, so it exists before the constructor body passes its path on and outlives the
  // members below.
  engine::iotest::TempFolder dir;
  engine::NullAudioBackend& backend;
  // Listens from construction on, so messages logged while the scene loads are captured too.
  engine::LogCapture log;
  std::vector<Vellum::PackInfo> packs;
  // Scene values a test sets before Load.
  std::function<void(GameController&)> configure;

  // The scene's fakes, made anew by each Load.
  FakeUI* ui = nullptr;
  FakeSpinner* spinner = nullptr;
  // Like the pointers around it, this is null until the first Load, is not owned here, and goes
  // stale once the scene is unloaded.
  GameController* controller = nullptr;
  Tamsk::ScreenManager* screens = nullptr;
  RecordingPopup* notEnoughCoins = nullptr;
  RecordingPopup* levelComplete = nullptr;
  Vellum::WordBoardGrid* grid = nullptr;
  Vellum::WordBoardList* list = nullptr;
  Vellum::LetterWheel* wheel = nullptr;
  engine::TextGraphic* coinsText = nullptr;
};

}  // namespace game_controller_test
