// The game rules on shipped content: judging one selected word, playing a level to completion, and
// building the save text with 50 unfinished levels; the atomic file replace is timed on its own.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/GameConstants.h"
#include "config/RemoteConfigController.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "framework/Utilities/JsonWriter.h"
#include "game/Data/CatalogueLoader.h"
#include "game/Data/GameRecord.h"
#include "game/Data/LevelCatalogue.h"
#include "game/Rules/HintRules.h"
#include "game/Rules/LevelCompletion.h"
#include "game/Rules/WordJudging.h"

namespace {

using namespace Vellum;

struct Content {
  LevelCatalogue catalogue;
  WordJudging::Dictionary dictionary;
  // The playable grid level with the most answer words.
  LevelCatalogue::Position level;
};

const Content& Shipped() {
  static Content* content = [] {
    engine::Log::SetEnabled(false);
    auto* c = new Content;
    c->catalogue.Build(CatalogueLoader::Load(WORDGAME_ASSETS).ValueOr({}), Utility::RemoteConfigController::BuiltInDefault(DataModel::GameConstants::PackOrder));
    for (const auto& at : c->catalogue.Levels()) {
      if (!c->catalogue.IsPlayable(*at.levelData) || at.levelData->LevelType() != LevelData::Type::Grid) continue;
      if (!c->level || at.levelData->Words().size() > c->level.levelData->Words().size()) c->level = at;
    }
    const std::string words =
        engine::Files::ReadAll(std::string(WORDGAME_ASSETS) + "/words/bonus_words.txt").ValueOr("");
    size_t start = 0;
    while (start < words.size()) {
      size_t end = words.find('\n', start);
      if (end == std::string::npos) end = words.size();
      c->dictionary.Add(engine::Text::ToLower(words.substr(start, end - start)));
      start = end + 1;
    }
    c->dictionary.Finish();
    return c;
  }();
  return *content;
}

void BM_JudgeWrongWord(benchmark::State& state) {
  const Content& c = Shipped();
  if (!c.level) return state.SkipWithError("no playable grid level under " WORDGAME_ASSETS);
  const LevelData& level = *c.level.levelData;
  LevelSaveData record(level);
  for (const WordData& word : level.Words()) {
    if (&word != &level.Words().back()) WordJudging::Judge(level, record, word.Word, &c.dictionary);
  }
  // Worst case for a rejected word: a full found list to search, then the dictionary.
  const std::string junk = "ZQXJ";
  for (auto _ : state) benchmark::DoNotOptimize(WordJudging::Judge(level, record, junk, &c.dictionary));
  state.counters["found"] = static_cast<double>(record.foundWords.size());
}
BENCHMARK(BM_JudgeWrongWord);

void BM_JudgeAnswerWord(benchmark::State& state) {
  const Content& c = Shipped();
  if (!c.level) return state.SkipWithError("no playable grid level under " WORDGAME_ASSETS);
  const LevelData& level = *c.level.levelData;
  const LevelSaveData fresh(level);
  const std::string& word = level.Words().back().Word;
  for (auto _ : state) {
    LevelSaveData record = fresh;  // a copy of a small record, part of the measured cost
    benchmark::DoNotOptimize(WordJudging::Judge(level, record, word, &c.dictionary));
  }
}
BENCHMARK(BM_JudgeAnswerWord);

// Every answer word judged in turn from a fresh record, then the completion: points, coins and
// the popup payload.
void BM_PlayLevelToCompletion(benchmark::State& state) {
  const Content& c = Shipped();
  if (!c.level) return state.SkipWithError("no playable grid level under " WORDGAME_ASSETS);
  const LevelData& level = *c.level.levelData;
  for (auto _ : state) {
    GameRecord game;
    game.coins = 500;
    auto record = std::make_shared<LevelSaveData>(level);
    game.Put(level.Id(), record);
    bool complete = false;
    for (const WordData& word : level.Words()) complete = WordJudging::Judge(level, *record, word.Word, &c.dictionary).boardComplete;
    const ActiveLevel active{c.level.packInfo, c.level.categoryInfo, c.level.levelData, record};
    const auto result = LevelCompletion::CompleteLevel(active, c.catalogue, game, 1);
    benchmark::DoNotOptimize(LevelCompletion::Payload(active, result));
    benchmark::DoNotOptimize(complete);
  }
  state.counters["words"] = static_cast<double>(level.Words().size());
}
BENCHMARK(BM_PlayLevelToCompletion);

// 50 started levels, each with half its words found and a hinted letter in the others.
GameRecord FiftyUnfinishedLevels() {
  const Content& c = Shipped();
  GameRecord game;
  game.coins = 1234;
  game.gamePoints = 5678;
  game.lastCompletedLevelNumber = 60;
  for (const auto& at : c.catalogue.Levels()) {
    if (game.levelSaveDatas.size() == 50) break;
    if (!c.catalogue.IsPlayable(*at.levelData)) continue;
    const LevelData& level = *at.levelData;
    auto record = std::make_shared<LevelSaveData>(level);
    for (size_t i = 0; i < level.Words().size(); ++i) {
      if (i % 2 == 0) WordJudging::Judge(level, *record, level.Words()[i].Word, nullptr);
      else HintRules::ShowLetterForHint(level, *record, level.Words()[i], 0);
    }
    game.Put(level.Id(), record);
  }
  return game;
}

// What the save manager does for the game record at every pause: the record, then its text.
void BM_BuildSaveText50Levels(benchmark::State& state) {
  const GameRecord game = FiftyUnfinishedLevels();
  if (game.levelSaveDatas.size() < 50) return state.SkipWithError("fewer than 50 playable levels");
  size_t bytes = 0;
  for (auto _ : state) {
    Tamsk::SaveRecord document;
    document.Set("save", game.Save());
    const std::string text = Tamsk::ConvertToJsonString(Tamsk::SaveValue(std::move(document)));
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildSaveText50Levels)->Unit(benchmark::kMicrosecond);

// The atomic replace of that text (temporary file, flush to disk, rename), on its own.
void BM_ReplaceSaveFile50Levels(benchmark::State& state) {
  const GameRecord game = FiftyUnfinishedLevels();
  Tamsk::SaveRecord document;
  document.Set("save", game.Save());
  const std::string text = Tamsk::ConvertToJsonString(Tamsk::SaveValue(std::move(document)));
  std::string folder = (std::filesystem::temp_directory_path() / "wordgame-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
  const std::string path = folder + "/save.json";
  for (auto _ : state) {
    if (!engine::Files::WriteAtomic(path, text)) return state.SkipWithError("write failed");
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplaceSaveFile50Levels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
