// Command-line parsing with strict number checks: a bad option is a usage error, never a guess.
#include "app/CommandLine.h"

#include "engine/io/Text.h"

#include "engine/core/WallClock.h"

namespace app {
namespace {

using engine::Text;

}  // namespace

// Turns the argument list into Options, or into an error text at the first argument it cannot
// accept. ParseCommandLine goes through the arguments once from left to right, and an option with
// a value takes the argument after it. The one rule that spans two options is checked after the
// loop, so their order does not matter. The usage text is written by hand and not built from the
// parser, so a new option or a changed limit has to be entered in both.
std::string UsageText() {
  return "usage: wordgame [options]\n"
         "  --data-dir DIR        persistent data folder (default: the user's data folder)\n"
         "  --assets DIR          assets folder\n"
         "  --remote-config PATH|URL\n"
         "                        the remote configuration: a JSON object of key -> value in a\n"
         "                        file or at an http(s) URL (default: remote_config.json in the\n"
         "                        data folder, if there is one)\n"
         "  --headless            no window: software rendering, no sound device\n"
         "  --seconds S           stop after S seconds of game time\n"
         "  --fixed-fps N         simulated clock at N frames a second\n"
         "  --wall-time ISO8601   with --fixed-fps: the date and time the run starts at, e.g.\n"
         "                        2024-03-31T01:59:00Z, or without a zone as local time\n"
         "  --input FILE          replay events from FILE, one a line, T in seconds of game time:\n"
         "                        'T down|move|up X Y' (X Y reference pixels from the top-left),\n"
         "                        'T key back', 'T click NAME' (press and release on the object of\n"
         "                        that name a press reaches; PARENT/NAME for the one inside\n"
         "                        PARENT), 'T word WORD' (drag across the wheel's tiles that\n"
         "                        spell WORD); '#' starts a comment line\n"
         "                        'T pause', 'T resume': the game pauses (and saves) and resumes\n"
         "                        as when the window is minimised and restored\n"
         "                        'T ad interstitial|rewarded [PLACEMENT]', 'T ad banner',\n"
         "                        'T ad nobanner': ask the ad front for an advertisement\n"
         "  --screenshot T:FILE   save the screen at T seconds to FILE (PNG); repeatable\n"
         "  --window-size WxH     the window's size in pixels, also of a headless run's\n"
         "                        screenshots (default 540x960); the game keeps its portrait\n"
         "                        shape, centred, with bars beside it\n"
         "  --seed N              seed the random source (else from the system's entropy on\n"
         "                        the real clock, 24301 on a simulated one); wordgame.log names\n"
         "                        the seed of every run\n"
         "  --check-assets [DIR]  validate the catalogue and its level files, then exit\n"
         "  --check-level FILE... validate single level files, then exit\n"
         "  --help                show this text\n";
}

// On success the error is empty; on failure the options hold what was read up to that point. A
// repeated single-value option overwrites the earlier value, while screenshots and level files add
// up. "--help" does not end the parsing, so a bad option after it is still an error.
ParseResult ParseCommandLine(int argc, char** argv) {
  ParseResult result;
  Options& o = result.options;
  // Captures the result by reference and returns a copy of it, so a branch can set the error and
  // leave the function in one statement.
  auto fail = [&](const std::string& message) {
    result.error = message;
    return result;
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i onto the value, and the loop's own step then passes it: for "--seconds 5" at i = 1,
    // i becomes 2 here and 3 on the next turn. The next argument is taken whatever it begins with,
    // so "--seconds -1" is refused by the number check and not as a missing value.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--seconds") {
      // Negative numbers are refused because a negative value in Options means running until quit.
      if (!value(v) || !Text::ParseNumber(v, o.seconds) || o.seconds < 0) return fail("--seconds needs a number of seconds");
    } else if (arg == "--fixed-fps") {
      // Read into a wide integer and checked for range before the narrowing to int.
      long long n = 0;
      if (!value(v) || !Text::ParseNumber(v, n) || n < 1 || n > 1000) return fail("--fixed-fps needs a frame rate from 1 to 1000");
      o.fixedFps = static_cast<int>(n);
    } else if (arg == "--wall-time") {
      // Assigns and tests in one step. The test asks whether the optional holds a value, so a time
      // of 0, the start of 1970, still counts as given.
      if (!value(v) || !(o.wallTimeUtcMicros = engine::WallClock::ParseIso8601(v)))
        return fail("--wall-time needs an ISO 8601 date and time such as 2024-03-31T01:59:00Z");
    } else if (arg == "--data-dir") {
      // An empty argument is refused, since an empty string in Options is also what an option not
      // given leaves. The other path options follow the same rule.
      if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
    } else if (arg == "--assets") {
      if (!value(o.assetsDir) || o.assetsDir.empty()) return fail("--assets needs a folder");
    } else if (arg == "--remote-config") {
      if (!value(o.remoteConfig) || o.remoteConfig.empty()) return fail("--remote-config needs a file or an http(s) URL");
    } else if (arg == "--input") {
      if (!value(o.inputFile) || o.inputFile.empty()) return fail("--input needs a file");
    } else if (arg == "--seed") {
      // The limit is 4294967295, the largest 32-bit unsigned value; the wide type lets a larger
      // number be refused instead of wrapping. Seed 0 is a real seed, because the optional tells
      // it from none.
      long long n = 0;
      if (!value(v) || !Text::ParseNumber(v, n) || n < 0 || n > 0xffffffffLL) return fail("--seed needs a whole number");
      o.seed = static_cast<unsigned>(n);
    } else if (arg == "--screenshot") {
      if (!value(v)) return fail("--screenshot needs T:FILE.png");
      // Splits at the first colon, so the path may hold more of them: "2:C:/a.png" is time 2 and
      // path "C:/a.png".
      auto colon = v.find(':');
      ScreenshotRequest shot;
      if (colon == std::string::npos || !Text::ParseNumber(v.substr(0, colon), shot.time) || shot.time < 0 ||
          colon + 1 >= v.size())
        return fail("--screenshot needs T:FILE.png, got '" + v + "'");
      shot.path = v.substr(colon + 1);
      o.screenshots.push_back(shot);
    } else if (arg == "--window-size") {
      const std::string error = "--window-size needs WIDTHxHEIGHT, each from 16 to 8192 pixels";
      if (!value(v)) return fail(error);
      const auto x = v.find('x');
      long long w = 0, h = 0;
      // The missing "x" is tested first, because npos + 1 would wrap to 0 and make the height read
      // the whole text. "720x1280" gives 720 and 1280; a capital X is not accepted.
      if (x == std::string::npos || !Text::ParseNumber(v.substr(0, x), w) || !Text::ParseNumber(v.substr(x + 1), h) ||
          w < 16 || h < 16 || w > 8192 || h > 8192)
        return fail(error + ", got '" + v + "'");
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    } else if (arg == "--check-assets") {
      o.checkAssets = true;
      // The folder is optional: the next argument is taken unless it starts with "-". It lands in
      // the same field as "--assets", so the later of the two wins.
      if (i + 1 < argc && argv[i + 1][0] != '-') o.assetsDir = argv[++i];
    } else if (arg == "--check-level") {
      while (i + 1 < argc && argv[i + 1][0] != '-') o.checkLevels.push_back(argv[++i]);
      // The loop above stops before an argument that starts with "-": "--check-level a b
      // --headless" takes two files and leaves "--headless" for the next turn.
      if (o.checkLevels.empty()) return fail("--check-level needs at least one file");
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }
  // Waits until the loop is over because "--fixed-fps" may come after "--wall-time".
  if (o.wallTimeUtcMicros && o.fixedFps <= 0)
    return fail("--wall-time needs --fixed-fps: only a simulated run keeps its own time");
  return result;
}

}  // namespace app
