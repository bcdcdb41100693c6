// A game screen with just the letter wheel as the game lays it out: a 1080x1920 canvas at one unit
// per pixel (so wheel points convert to screen points exactly), the event system, a sound manager
// on the recording backend, and helpers that press, drag and lift through real pointer events.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/io/TextAssets.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/Save/SaveManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Data/ActiveLevel.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/UILine.h"
#include "game/Wheel/WheelLayout.h"
#include "support/EngineFixture.h"

namespace wheel_test {

using engine::GameObject;
using engine::Vector2;
using Vellum::LetterUI;
using Vellum::LetterWheel;

// A point within a hundredth of a unit: finger points come back through screen coordinates.
MATCHER_P(Near, point, "") { return Vector2::Distance(arg, point) < 0.01f; }

class WheelTest : public testing_support::EngineTest {
 protected:
  WheelTest() : audio(engine::AudioSystem::UseNullBackend()) {
    engine::Canvas::SetScreenPixels(1080, 1920);
    engine::TextAssets::SetRoot(WORDGAME_ASSETS);
    engine::DataFolder::SetPath(dataDir.Path());
    events = &engine::EventSystem::Install(engine);
    engine::UiSystem::Install(engine);
    GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<Tamsk::SoundManager>();
    sounds->soundInfos = {{"letter-selected", engine::AudioClips::Get("sounds/letter-selected.wav"),
                           Tamsk::SoundManager::SoundType::SoundEffect, false, 1}};
    canvas = engine::CreateCanvas("Canvas");
    area = Vellum::BuildLetterWheel(canvas);
    wheel = area->GetComponentInChildren<LetterWheel>();
    wheel->Initialize();
    wheel->OnWordSelected.Add([this](const std::string& w) { words.push_back(w); });
    wheel->OnSelectedLettersUpdated.Add([this](const std::string& l) { updates.push_back(l); });
    pack.color = engine::Color::FromBytes(30, 136, 229);
  }
  ~WheelTest() override {
    engine::TextAssets::SetRoot("");
    engine::DataFolder::SetPath("");
  }

  // Sets the wheel up for a list level with these letters.
  void SetupLevel(const std::string& letters) {
    level.packInfo = &pack;
    level.levelData = std::make_shared<Vellum::LevelData>(
        R"({"id":"test","type":1,"letters":")" + letters + R"(","words":[]})", "test.json");
    wheel->Setup(level);
  }

  LetterUI* Tile(size_t i) const { return wheel->LetterUIs().at(i).Get(); }
  static Vector2 Pos(const LetterUI* tile) { return tile->RectT()->anchoredPosition(); }
  LetterUI* TileWithText(const std::string& text, int nth = 0) const {
    for (const auto& ref : wheel->LetterUIs()) {
      if (ref->letterText->text == text && nth-- == 0) return ref.Get();
    }
    return nullptr;
  }
  std::vector<Vector2> Positions() const {
    std::vector<Vector2> out;
    for (const auto& ref : wheel->LetterUIs()) out.push_back(Pos(ref.Get()));
    return out;
  }
  // Whether every tile stands on its own one of the circle's places.
  ::testing::AssertionResult OnCircle() const {
    std::vector<Vector2> free = wheel->GetLetterPositions(static_cast<int>(wheel->LetterUIs().size()));
    for (Vector2 p : Positions()) {
      auto it = std::find_if(free.begin(), free.end(), [p](Vector2 q) { return Vector2::Distance(p, q) < 0.01f; });
      if (it == free.end()) return ::testing::AssertionFailure() << "a tile at (" << p.x << ", " << p.y << ") is off its place";
      free.erase(it);
    }
    return ::testing::AssertionSuccess();
  }
  std::vector<Vector2> LinePoints() const { return wheel->uiLine->LinePoints(); }

  // A point in the wheel's frame as the finger reports it.
  Vector2 Screen(Vector2 wheelLocal) const {
    return engine::WorldToScreen(wheel->RectT()->TransformPoint(wheelLocal));
  }
  void Down(Vector2 local) {
    events->PointerDown(Screen(local));
    Frames(1);
  }
  void Move(Vector2 local) {
    events->PointerMove(Screen(local));
    Frames(1);
  }
  void Up(Vector2 local) {
    events->PointerUp(Screen(local));
    Frames(1);
  }
  // Down on the first tile, through each next tile, up on the last.
  void Drag(const std::vector<LetterUI*>& tiles) {
    Down(Pos(tiles.front()));
    for (size_t i = 1; i < tiles.size(); ++i) Move(Pos(tiles[i]));
    Up(Pos(tiles.back()));
  }
  int LetterSounds() const {
    int n = 0;
    for (const std::string& clip : audio.PlayedClips()) n += clip.find("letter-selected") != std::string::npos;
    return n;
  }

  engine::iotest::TempFolder dataDir;
  engine::NullAudioBackend& audio;
  engine::EventSystem* events = nullptr;
  GameObject* canvas = nullptr;
  GameObject* area = nullptr;
  LetterWheel* wheel = nullptr;
  Vellum::PackInfo pack;
  Vellum::ActiveLevel level;
  std::vector<std::string> words;
  std::vector<std::string> updates;
};

}  // namespace wheel_test
