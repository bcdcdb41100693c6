// A small main scene for the menu tests: a temporary data folder whose save file sets the player's
// progress, the save manager and a game controller over packs built in code, a 1080x1920 canvas,
// and whatever else a test adds to the scene before it wakes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Save/SaveManager.h"
#include "game/Controller/GameController.h"
#include "game/Rules/RulesTestLevels.h"
#include "support/EngineFixture.h"

namespace menus_test {

using engine::GameObject;
using engine::RectTransform;
using Vellum::GameController;

inline RectTransform* Rt(GameObject* o) { return engine::AsRectTransform(o->transform()); }

class MenusTest : public testing_support::EngineTest {
 protected:
  MenusTest() {
    engine::AudioSystem::UseNullBackend();
    engine::DataFolder::SetPath(dir.Path());
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::UiSystem::Install(engine);
    engine::Engine::RegisterScene("MenusTest", [this](engine::Scene&) { Build(); });
  }
  // While the data folder still exists: what the preferences still hold goes to its file.
  ~MenusTest() override { engine::ProcessState::Reset(); }

  // The save file the controller finds when it wakes: the highest completed level and the coins.
  void SetProgress(int lastCompletedLevel, int coins = 500) {
    engine::iotest::WriteFile(dir / "save.json", R"({"save":{"version":2,"coins":)" + std::to_string(coins) +
                                                     R"(,"game_points":0,"last_completed_level_number":)" +
                                                     std::to_string(lastCompletedLevel) + "}}");
  }

  // Builds the scene and runs its first frame.
  GameController* Load() {
    engine.LoadSceneNow("MenusTest");
    Frames(1);
    return controller;
  }

  void Build() {
    canvas = engine::CreateCanvas("Canvas");
    GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
    controller = GameObject::Create("GameController")->AddComponent<GameController>();
    controller->packInfos = packs;
    if (extra) extra();
  }

  const Vellum::CategoryInfo& CategoryAt(int pack, int category) {
    return controller->PackInfos()[static_cast<size_t>(pack)].categoryInfos[static_cast<size_t>(category)];
  }
  const Vellum::LevelData& LevelAt(int pack, int category, int index) {
    return *CategoryAt(pack, category).LevelDatas[static_cast<size_t>(index)];
  }

  engine::iotest::TempFolder dir;
  engine::LogCapture log;
  std::vector<Vellum::PackInfo> packs;
  // More of the scene, built after the controller.
  std::function<void()> extra;

  GameObject* canvas = nullptr;
  GameController* controller = nullptr;
};

// A raised box with a button, the way the game's list templates are.
inline engine::Button* ButtonBox(GameObject* o) {
  auto* face = o->AddComponent<engine::Image>();
  auto* button = o->AddComponent<engine::Button>();
  button->targetGraphic = face;
  return button;
}

}  // namespace menus_test
