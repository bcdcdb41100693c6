// End to end: advertisements shown through the ad front over the game by a replay, on the real
// program. What is checked is what a player sees: the advertisement over the game while it is up,
// and the game as it was, back key and all, once it is closed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/io/TempFolder.h"
#include "support/RunWordgame.h"

namespace app {
namespace {

using testing_support::RunResult;
using testing_support::RunWordgame;

struct Rgb {
  int r = -1, g = -1, b = -1;
  bool operator==(const Rgb&) const = default;
};

Rgb PixelAt(const std::string& png, int x, int y) {
  Rgb out;
  if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
    if (SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
      const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      out = {p[0], p[1], p[2]};
      SDL_FreeSurface(s);
    }
    SDL_FreeSurface(loaded);
  }
  return out;
}

bool SamePicture(const std::string& a, const std::string& b) {
  SDL_Surface* sa = IMG_Load(a.c_str());
  SDL_Surface* sb = IMG_Load(b.c_str());
  bool same = sa && sb && sa->w == sb->w && sa->h == sb->h;
  if (same) {
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; same && y < ca->h; ++y) {
      same = std::memcmp(static_cast<const uint8_t*>(ca->pixels) + y * ca->pitch,
                         static_cast<const uint8_t*>(cb->pixels) + y * cb->pitch, ca->w * 4) == 0;
    }
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  SDL_FreeSurface(sa);
  SDL_FreeSurface(sb);
  return same;
}

class AdReplayTest : public ::testing::Test {
 protected:
  // Plays the replay on a fresh data folder of its own; the screenshots land in the test folder.
  RunResult Play(const std::string& name, const std::string& replay, const std::string& shots, double seconds) {
    engine::iotest::WriteFile(folder / (name + ".txt"), replay);
    return RunWordgame("--headless --fixed-fps 60 --seconds " + std::to_string(seconds) + " --assets " +
                       std::string(WORDGAME_ASSETS) + " --data-dir " + folder / (name + "-data") + " --input " +
                       folder / (name + ".txt") + " " + shots);
  }
  std::string Shot(const std::string& name, double at) {
    return "--screenshot " + std::to_string(at) + ":" + folder / (name + ".png");
  }
  engine::iotest::TempFolder folder;
};

TEST_F(AdReplayTest, AnInterstitialCoversTheGameAndLeavesItAsItWas) {
  // The back key while the advertisement counts down reaches neither the advertisement nor the
  // game screen behind it: after the close, the game looks as in a run without the advertisement.
  RunResult withAd = Play("ad",
                          "0.5 click playButton\n1.0 ad interstitial\n1.5 key back\n6.5 click adCloseButton\n",
                          Shot("during", 3) + " " + Shot("after", 7.5), 7.6);
  ASSERT_EQ(withAd.exitCode, 0) << withAd.output;
  RunResult without = Play("plain", "0.5 click playButton\n", Shot("plain", 7.5), 7.6);
  ASSERT_EQ(without.exitCode, 0) << without.output;

  // The page of the first advertisement, and its yellow "Ad" badge at the top left.
  EXPECT_EQ(PixelAt(folder / "during.png", 270, 930), (Rgb{36, 122, 96}));
  EXPECT_EQ(PixelAt(folder / "during.png", 26, 40), (Rgb{255, 204, 0}));
  EXPECT_TRUE(SamePicture(folder / "after.png", folder / "plain.png"));
}

TEST_F(AdReplayTest, ARewardedVideoWatchedOrSkippedGivesOneResultEveryRun) {
  const std::string watch = "0.5 click playButton\n1.0 ad rewarded\n17 click adCloseButton\n";
  const std::string skip = "0.5 click playButton\n1.0 ad rewarded\n4 click adCloseButton\n";
  ASSERT_EQ(Play("watch1", watch, Shot("watch1", 10), 17.5).exitCode, 0);
  ASSERT_EQ(Play("watch2", watch, Shot("watch2", 10), 17.5).exitCode, 0);
  ASSERT_EQ(Play("skip", skip, Shot("skip", 10), 10.5).exitCode, 0);
  // Half-way through the video on both runs: the same picture; skipped, the game is back.
  EXPECT_TRUE(SamePicture(folder / "watch1.png", folder / "watch2.png"));
  EXPECT_FALSE(SamePicture(folder / "watch1.png", folder / "skip.png"));
  EXPECT_NE(PixelAt(folder / "skip.png", 270, 930), PixelAt(folder / "watch1.png", 270, 930));
}

}  // namespace
}  // namespace app
