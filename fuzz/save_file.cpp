// The save file: the save manager reads the document from the data folder and hands out members;
// the game record inside it is read against the shipped catalogue and each level's progress is
// fitted to its level, as a start does. Then the game pauses and writes the file. What it writes
// must parse, read back to the same record, and keep a gone saveable's member as the file had it.
#include <memory>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "config/GameConstants.h"
#include "config/RemoteConfigController.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "framework/Save/ISaveable.h"
#include "framework/Save/SaveManager.h"
#include "framework/Utilities/JsonWriter.h"
#include "game/Data/CatalogueLoader.h"
#include "game/Data/GameRecord.h"
#include "game/Data/GameRecordStore.h"
#include "game/Data/LevelCatalogue.h"

namespace {

Vellum::LevelCatalogue& Catalogue() {
  static Vellum::LevelCatalogue catalogue;
  return catalogue;
}

// Reads and keeps the game record the way the game controller does when it wakes.
class GameRecordHolder : public engine::Component, public Tamsk::ISaveable {
  ENGINE_COMPONENT(GameRecordHolder)
 public:
  std::string SaveId() const override { return "save"; }
  Tamsk::SaveRecord Save() override { return record.Save(); }
  Vellum::GameRecord record;

 protected:
  void Awake() override {
    Tamsk::SaveManager::Instance()->Register(this);
    Vellum::GameRecordStore store(Tamsk::SaveManager::Instance(), SaveId(), engine::DataFolder::PathOf("save.json"));
    engine::Result<std::optional<Vellum::GameRecord>> loaded = store.Load(Catalogue());
    if (loaded && loaded->has_value()) {
      record = std::move(**loaded);
    } else {
      record = Vellum::GameRecord();
      record.coins = 500;
    }
    for (const Vellum::GameRecord::LevelEntry& entry : record.levelSaveDatas) {
      for (const Vellum::LevelCatalogue::Position& at : Catalogue().Levels()) {
        if (!at.levelData || at.levelData->Id() != entry.id || !entry.data) continue;
        entry.data->Reconcile(*at.levelData);
        FUZZ_CHECK(!entry.data->Reconcile(*at.levelData), "a mended record needs no second mending");
        break;
      }
    }
    const int last = record.lastCompletedLevelNumber;
    (void)Catalogue().NextUnplayedLevelNumber(last);
    (void)Catalogue().IsLastLevelInGameCompleted(last);
    for (const Vellum::LevelCatalogue::Position& at : Catalogue().Levels()) {
      (void)Catalogue().IsLevelLocked(*at.levelData, last);
      (void)Catalogue().IsLevelCompleted(*at.levelData, last);
    }
  }
};

// Registers and is gone before the save: its member is written back from the file as read.
class GoneSaveable : public engine::Component, public Tamsk::ISaveable {
  ENGINE_COMPONENT(GoneSaveable)
 public:
  std::string SaveId() const override { return "sound_manager"; }
  Tamsk::SaveRecord Save() override { return {}; }

 protected:
  void Awake() override { Tamsk::SaveManager::Instance()->Register(this); }
};

engine::Engine* TheEngine() {
  static std::unique_ptr<engine::Engine> engine;
  if (!engine) {
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::SimulatedClock>(60));
    engine::Engine::RegisterScene("Empty", [](engine::Scene&) {});
    engine::Engine::RegisterScene("Start", [](engine::Scene&) {
      engine::GameObject::Create("SaveManager")->AddComponent<Tamsk::SaveManager>();
      engine::GameObject::Create("game")->AddComponent<GameRecordHolder>();
      engine::GameObject::Create("gone")->AddComponent<GoneSaveable>();
    });
  }
  return engine.get();
}

nlohmann::ordered_json ParseOrDiscarded(const std::string& text) {
  return nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::PrivateDataFolder();
  Catalogue().Build(Vellum::CatalogueLoader::Load(WORDGAME_ASSETS).ValueOr({}),
                    Utility::RemoteConfigController::BuiltInDefault(DataModel::GameConstants::PackOrder));
  TheEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz::PrivateDataFolder();
  const std::string path = folder + "/save.json";
  fuzz::EmptyFolder(folder);
  const std::string input(fuzz::AsText(data, size));
  fuzz::WriteFile(path, input);

  engine::Engine& engine = *TheEngine();
  engine.LoadSceneNow("Start");
  auto* holder = engine.FindObjectOfType<GameRecordHolder>();
  FUZZ_CHECK(holder != nullptr, "the scene was built");
  engine::Destroy(engine.FindObjectOfType<GoneSaveable>()->gameObject());
  engine.Step();
  engine.SendApplicationPause(true);
  const std::string written = Tamsk::ConvertToJsonString(holder->record.Save());
  engine.LoadSceneNow("Empty");

  engine::Result<std::string> text = engine::Files::ReadAll(path);
  FUZZ_CHECK(text.Ok(), "the pause wrote the save");
  engine::Result<engine::JsonNode> document = engine::JsonNode::Parse(*text, "save.json");
  FUZZ_CHECK(document.Ok() && document->IsObject(), "the written save parses: " + document.Error());
  Vellum::GameRecord reread;
  FUZZ_CHECK(reread.Apply((*document)["save"], Catalogue()), "the written record is an object");
  FUZZ_CHECK(Tamsk::ConvertToJsonString(reread.Save()) == written, "the record reads back as written");

  // The file as read, when the manager took it as a document: the gone member is kept unchanged.
  const engine::JsonNode read = engine::JsonNode::Parse(input, "save.json").ValueOr({});
  if (read.IsObject() && read.HasMember("sound_manager")) {
    const nlohmann::ordered_json before = ParseOrDiscarded(input);
    const nlohmann::ordered_json after = ParseOrDiscarded(*text);
    FUZZ_CHECK(after.contains("sound_manager") && after["sound_manager"] == before["sound_manager"],
               "a gone saveable's member is written back as it was");
  }
  return 0;
}
