// End to end: the real program, headless on the simulated clock, driven by a replay; what a
// player would see is checked in its screenshots, and bad input in its exit code and message.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/JsonNode.h"
#include "engine/io/TempFolder.h"
#include "engine/render/PixelCheck.h"
#include "support/LocalHttpServer.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing_support::RunResult;
using testing_support::RunWordgame;

// Pixels of a PNG that differ from another's inside a rect (pixels, top-left origin).
int DifferingPixels(const std::string& a, const std::string& b, SDL_Rect area) {
  SDL_Surface* sa = IMG_Load(a.c_str());
  SDL_Surface* sb = IMG_Load(b.c_str());
  int count = -1;
  if (sa && sb) {
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
    count = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        auto pa = static_cast<const uint32_t*>(ca->pixels)[y * (ca->pitch / 4) + x];
        auto pb = static_cast<const uint32_t*>(cb->pixels)[y * (cb->pitch / 4) + x];
        count += pa != pb;
      }
    }
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  SDL_FreeSurface(sa);
  SDL_FreeSurface(sb);
  return count;
}

class WordgameRunTest : public ::testing::Test {
 protected:
  std::string Headless(double seconds = 1) const {
    return "--headless --fixed-fps 60 --seconds " + std::to_string(seconds) + " --assets " +
           std::string(WORDGAME_ASSETS) + " --data-dir " + folder.Path();
  }
  engine::JsonNode Document(const std::string& name) const {
    return engine::JsonNode::Parse(engine::iotest::ReadFile(folder / name), name).ValueOr({});
  }
  engine::iotest::TempFolder folder;
};

TEST_F(WordgameRunTest, AReplayedTapOnPlayLeavesTheHomeScreen) {
  // The play button's centre on the home screen, in reference units from the top-left.
  // The splash has given way to the home screen by 1 s.
  engine::iotest::WriteFile(folder / "tap.txt", "# press playButton\n1.1 down 540 1394\n1.15 up 540 1394\n");
  std::string before = folder / "before.png", after = folder / "after.png";
  RunResult run = RunWordgame(Headless(2) + " --input " + folder / "tap.txt" + " --screenshot 1.05:" + before +
                              " --screenshot 1.9:" + after);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(before));
  ASSERT_TRUE(std::filesystem::exists(after));
  // Screenshots are 540x960: the title and the play button are gone once the next screen is in.
  EXPECT_GT(DifferingPixels(before, after, {40, 150, 460, 80}), 2000);
  EXPECT_GT(DifferingPixels(before, after, {110, 650, 320, 95}), 2000);
}

TEST_F(WordgameRunTest, BadInputIsAUsageErrorBeforeAnythingRuns) {
  engine::iotest::WriteFile(folder / "bad.txt", "0.1 down 540 405\n\n0.2 down 540\n");
  std::string shot = folder / "never.png";
  RunResult run = RunWordgame(Headless() + " --input " + folder / "bad.txt" + " --screenshot 0.5:" + shot);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, ::testing::HasSubstr(folder / "bad.txt:3: 'down' needs two numbers X Y"));
  EXPECT_THAT(run.output, ::testing::HasSubstr("usage: wordgame"));
  EXPECT_FALSE(std::filesystem::exists(shot));

  run = RunWordgame(Headless() + " --input " + folder / "absent.txt");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, ::testing::HasSubstr(folder / "absent.txt: cannot read the replay file"));

  run = RunWordgame(Headless() + " --frobnicate");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, ::testing::HasSubstr("unknown option '--frobnicate'"));
}

TEST_F(WordgameRunTest, AStartTimeIsAnIsoTimeForASimulatedRunOnly) {
  RunResult run = RunWordgame(Headless() + " --wall-time 2024-03-31T01:59:00+01:00");
  EXPECT_EQ(run.exitCode, 0) << run.output;

  run = RunWordgame(Headless() + " --wall-time 2024-02-30T00:00:00Z");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, ::testing::HasSubstr("--wall-time needs an ISO 8601 date and time"));

  run = RunWordgame("--headless --seconds 0.1 --data-dir " + folder.Path() + " --wall-time 2024-03-31T01:59:00Z");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, ::testing::HasSubstr("--wall-time needs --fixed-fps"));
}

TEST_F(WordgameRunTest, AScreenshotThatCannotBeSavedFailsTheRunWithOneLine) {
  std::string unwritable = folder / "no-such-folder/shot.png";
  std::string late = folder / "late.png";
  RunResult run = RunWordgame(Headless() + " --screenshot 0.5:" + unwritable + " --screenshot 5:" + late);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, ::testing::HasSubstr(unwritable));
  EXPECT_THAT(run.output, ::testing::HasSubstr(late + " not saved: the run ended"));
  // One line per failed screenshot; the game's own log lines may come around them.
  int failureLines = 0;
  for (size_t at = run.output.find("wordgame: "); at != std::string::npos; at = run.output.find("wordgame: ", at + 1))
    ++failureLines;
  EXPECT_EQ(failureLines, 2) << run.output;
}

TEST_F(WordgameRunTest, ADataFolderThatCannotBeWrittenFailsTheRunWithOneSaveError) {
  // A folder that cannot be made, whoever runs the test (a read-only folder is writable by root).
  engine::iotest::WriteFile(folder / "file", "");
  RunResult run = RunWordgame("--headless --fixed-fps 60 --seconds 1 --assets " + std::string(WORDGAME_ASSETS) +
                              " --data-dir " + folder / "file/data");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  int saveErrors = 0;
  for (size_t at = run.output.find("Could not write the save file"); at != std::string::npos;
       at = run.output.find("Could not write the save file", at + 1))
    ++saveErrors;
  EXPECT_EQ(saveErrors, 1) << run.output;
}

TEST_F(WordgameRunTest, HelpListsEveryReplayVerb) {
  RunResult run = RunWordgame("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* verb : {"T down|move|up X Y", "T key back", "T click NAME", "T word WORD", "T pause", "T resume",
                           "T ad interstitial|rewarded [PLACEMENT]", "T ad banner", "T ad nobanner"})
    EXPECT_THAT(run.output, ::testing::HasSubstr(verb));
}

TEST_F(WordgameRunTest, StartRemovesTemporaryFilesLeftByAKilledWriteAndKeepsTheSave) {
  // What a run killed between creating and renaming its temporary file leaves behind.
  const std::string save = R"({"version":"whatever was there"})";
  engine::iotest::WriteFile(folder / "save.json", save);
  engine::iotest::WriteFile(folder / "save.json.tmpK1lled", R"({"half":)");
  engine::iotest::WriteFile(folder / "prefs.json.tmp7Qx2aB", "");
  RunResult run = RunWordgame("--headless --fixed-fps 60 --seconds 0.1 --assets " + std::string(WORDGAME_ASSETS) +
                              " --data-dir " + folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(folder / "save.json.tmpK1lled"));
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp7Qx2aB"));
  EXPECT_TRUE(std::filesystem::exists(folder / "save.json"));
}

TEST_F(WordgameRunTest, AFreshStartShowsTheSplashThenTheHomeScreenAndCountsTheSession) {
  const std::string splash = folder / "splash.png", home = folder / "home.png";
  RunResult run = RunWordgame(Headless(1.5) + " --screenshot 0.1:" + splash + " --screenshot 1.2:" + home);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, "") << "a clean start says nothing";
  // Left of the play button's label: amber on the home screen, the picture on the splash.
  const engine::Color32 amber{255, 167, 38};
  EXPECT_FALSE(rendertest::SavedPicture(splash).PixelIs(150, 735, amber));
  EXPECT_TRUE(rendertest::SavedPicture(home).PixelIs(150, 735, amber));

  // Both session counters, and the five values copied from the configuration's defaults.
  const engine::JsonNode prefs = Document("prefs.json");
  struct Key {
    const char* name;
    int value;
  };
  for (const Key& key : {Key{"session_count", 1}, Key{"sessions_count", 1}, Key{"show_ads_on_next_level_freq", 2},
                         Key{"when_show_first_start_interstitial_after_session", 2},
                         Key{"when_show_first_next_level_interstitial_after_session", 5},
                         Key{"is_spinner_enabled", 1}, Key{"session_num_show_spinner", 2}}) {
    EXPECT_EQ(prefs[key.name].AsInt(), key.value) << key.name;
  }
  EXPECT_NE(engine::iotest::ReadFile(folder / "analytics_app_services.jsonl").find("\"user_property\":\"first_launch\""),
            std::string::npos);

  run = RunWordgame(Headless(0.5));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Document("prefs.json")["session_count"].AsInt(), 2);
}

TEST_F(WordgameRunTest, TheRemotePackOrderDecidesTheFirstLevelPlayed) {
  engine::iotest::WriteFile(folder / "play.txt", "1 click playButton\n");
  auto firstLevel = [&](const std::string& extra) {
    RunResult run = RunWordgame(Headless(2) + " --input " + folder / "play.txt" + extra);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string id = Document("save.json")["save"]["levels"][size_t{0}]["id"].AsString();
    std::filesystem::remove(folder / "save.json");
    return id;
  };
  // The prize wheel, which the second run would offer over the play button, and the start-of-play
  // interstitial of later runs stay off.
  const std::string quiet = R"("is_spinner_enabled": false, "when_show_first_start_interstitial": 99)";
  engine::iotest::WriteFile(folder / "remote_config.json", R"({"pack_order": "CITY,FOREST", )" + quiet + "}");
  EXPECT_EQ(firstLevel(""), "city_1_1");

  testing_support::LocalHttpServer server(200, R"({"pack_order": "DESERT,CITY", )" + quiet + "}");
  EXPECT_EQ(firstLevel(" --remote-config " + server.Url()), "desert_1_1");
  EXPECT_EQ(server.Requests(), 1);
}

// The log file's first line names the seed: a player's run draws it from the system's entropy, a
// simulated run keeps the built-in one, and --seed sets it, so any run can be repeated.
TEST_F(WordgameRunTest, TheFirstLogLineNamesTheSeedWhichOnlyARealClockRunDraws) {
  auto seedLine = [&](const std::string& args) {
    std::filesystem::remove(folder / "wordgame.log");
    const RunResult run = RunWordgame(args + " --assets " + std::string(WORDGAME_ASSETS) + " --data-dir " + folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "") << "the seed is for the log file, and a clean start says nothing";
    const std::string log = engine::iotest::ReadFile(folder / "wordgame.log");
    const std::string first = log.substr(0, log.find('\n'));
    const size_t at = first.find("[info] Random seed ");
    return at == std::string::npos ? first : first.substr(at + 7);
  };
  EXPECT_EQ(seedLine(Headless(0.5)), "Random seed 24301 (--seed 24301 repeats it)");
  EXPECT_EQ(seedLine(Headless(0.5) + " --seed 77"), "Random seed 77 (--seed 77 repeats it)");
  EXPECT_EQ(seedLine("--headless --seconds 0.2 --seed 4294967295"),
            "Random seed 4294967295 (--seed 4294967295 repeats it)");
  // Two real-clock runs share a seed once in four billion times.
  const std::string first = seedLine("--headless --seconds 0.2");
  const std::string second = seedLine("--headless --seconds 0.2");
  EXPECT_THAT(first, testing::StartsWith("Random seed "));
  EXPECT_THAT(second, testing::StartsWith("Random seed "));
  EXPECT_NE(first, second);
}

TEST_F(WordgameRunTest, ARemoteConfigurationThatCannotBeReadIsOneErrorAndTheGamePlaysOnDefaults) {
  struct Case {
    std::string source;
    std::string content;  // "" with a path: no file
    std::string reason;
  };
  const Case cases[] = {
      {folder / "absent.json", "", folder / "absent.json: no such file"},
      {folder / "list.json", "[1, 2]", folder / "list.json: not a JSON object of configuration values"},
      {"http://127.0.0.1:1/config.json", "", "http://127.0.0.1:1/config.json: "},
  };
  for (const Case& c : cases) {
    if (!c.content.empty()) engine::iotest::WriteFile(c.source, c.content);
    RunResult run = RunWordgame(Headless(1.5) + " --remote-config " + c.source);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.rfind("[error] Perfomance FetchComplete was unsuccessful\nLastFetchStatus: Failure\n" + c.reason, 0), 0u)
        << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '['), 1) << run.output;
    EXPECT_NE(engine::iotest::ReadFile(folder / "wordgame.log").find(c.reason), std::string::npos);
    EXPECT_EQ(Document("prefs.json")["when_show_first_next_level_interstitial_after_session"].AsInt(), 5);
  }
}

}  // namespace
}  // namespace app
