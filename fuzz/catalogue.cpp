// The catalogue: reading it (level files are read from the shipped assets folder, so seeds that
// name real levels reach them), ordering and numbering it, and every question the menus ask of it.
#include <climits>

#include "FuzzSupport.h"
#include "game/Data/CatalogueLoader.h"
#include "game/Data/LevelCatalogue.h"

// Parses the input as a catalogue, builds a LevelCatalogue from the resulting packs and questions
// it about each level number up to its count. Some answers must keep a stated rule; the others are
// dropped, so those calls only have to return. A failed parse does not end the run: the build and
// the queries then go on with no packs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<Vellum::CatalogueLoader::Problem> problems;
  const engine::Result<std::vector<Vellum::PackInfo>> read =
      Vellum::CatalogueLoader::Parse(fuzz::AsText(data, size), "catalogue.json", WORDGAME_ASSETS, &problems);
  FUZZ_CHECK(read || !read.Error().empty(), "a failure says why");
  const std::vector<Vellum::PackInfo> packs = read.ValueOr({});
  for (const auto& problem : problems) FUZZ_CHECK(!problem.reason.empty(), "a problem says why");
  for (const Vellum::PackInfo& pack : packs) {
    for (const Vellum::CategoryInfo& category : pack.categoryInfos) {
      FUZZ_CHECK(category.coinsAwarded >= 0 && category.coinsAwarded <= Vellum::CategoryInfo::MaxCoinsAwarded,
                 "a category's prize is within 0 and the cap");
    }
  }
  // The order the game asks for, from the first pack's name (it may be anything).
  const std::string order = packs.empty() ? std::string() : packs.front().packName + ",none";
  Vellum::LevelCatalogue catalogue;
  catalogue.Build(packs, order);
  const int count = catalogue.LevelCount();
  // Level numbers start at 1, so i is also the number just before this level: for the third level
  // i is 2, and the lock queries below are asked with 2 as the progress.
  for (int i = 0; i < count; ++i) {
    const Vellum::LevelCatalogue::Position at = catalogue.LevelByNumber(i + 1);
    FUZZ_CHECK(at && at.packInfo && at.categoryInfo, "every number up to the count has a level");
    FUZZ_CHECK(at.levelData->GameLevelNumber == i + 1, "levels are numbered in order from 1");
    const Vellum::LevelData& level = *at.levelData;
    const bool playable = catalogue.IsPlayable(level);
    FUZZ_CHECK(!playable || Vellum::LevelCatalogue::HasFile(at), "a playable level has a file");
    // An unplayable level is exempt; for a playable one, progress equal to the count must be
    // enough.
    FUZZ_CHECK(catalogue.IsLevelCompleted(level, count) || !playable, "all done completes every playable level");
    (void)catalogue.IsLevelLocked(level, i);
    (void)catalogue.IsLastLevel(level);
    const Vellum::LevelCatalogue::Position next = catalogue.NextPlayableAfter(level);
    // An empty answer is allowed; otherwise the number must be strictly higher, or stepping from
    // level to level could go round forever.
    FUZZ_CHECK(!next || next.levelData->GameLevelNumber > i + 1, "the next level comes later");
    (void)catalogue.IsCategoryLocked(*at.categoryInfo, i);
    (void)catalogue.IsCategoryCompleted(*at.categoryInfo, i);
    (void)catalogue.IsPackLocked(*at.packInfo, i);
    (void)catalogue.IsPackCompleted(*at.packInfo, i);
  }
  // With no levels this asks for 0 and 1, and both must come back empty.
  FUZZ_CHECK(!catalogue.LevelByNumber(0) && !catalogue.LevelByNumber(count + 1), "no level outside 1..count");
  catalogue.FinishReports();
  // The ends of int are included because a plain step of one past them would overflow.
  for (int lastCompleted : {INT_MIN, -1, 0, 1, count, INT_MAX}) {
    const int next = catalogue.NextUnplayedLevelNumber(lastCompleted);
    (void)next;
    (void)catalogue.IsLastLevelInGameCompleted(lastCompleted);
    (void)catalogue.FirstPlayableFrom(lastCompleted);
  }
  return 0;
}
