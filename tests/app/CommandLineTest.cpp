// Numbers on the command line are read strictly: what the C library would guess at is a usage
// error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

// Runs the real command-line parser on a list of arguments, so that the tests can compare its
// error text and the options it filled in. The program name goes in front, as in a real argv, and
// has to be inserted before the pointers are taken, because inserting moves the strings. Taking
// the list by value gives the parser writable text that lives until it returns.
ParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "wordgame");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, NumbersAreDecimalTextAndNothingElse) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // "" when accepted
  };
  // Many refused spellings are ones strtod or strtol would take in whole or in part: "0x10" as 16,
  // " 5" and "+5" as 5, "60.0" as 60 with the rest left over. The window sizes also probe the
  // range, with 8 below the minimum of 16 and 9000 above the maximum of 8192.
  const Case cases[] = {
      {{"--seconds", "2.5"}, ""},
      {{"--seconds", "0x10"}, "--seconds needs a number of seconds"},
      {{"--seconds", " 5"}, "--seconds needs a number of seconds"},
      {{"--seconds", "+5"}, "--seconds needs a number of seconds"},
      {{"--seconds", "5 "}, "--seconds needs a number of seconds"},
      {{"--seconds", "infinity"}, "--seconds needs a number of seconds"},
      {{"--screenshot", "0.5:shot.png"}, ""},
      {{"--screenshot", "0x1:shot.png"}, "--screenshot needs T:FILE.png, got '0x1:shot.png'"},
      {{"--fixed-fps", "60"}, ""},
      {{"--fixed-fps", "60.0"}, "--fixed-fps needs a frame rate from 1 to 1000"},
      {{"--seed", "7"}, ""},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--window-size", "800x600"}, ""},
      {{"--window-size", "800X600"}, "--window-size needs WIDTHxHEIGHT, each from 16 to 8192 pixels, got '800X600'"},
      {{"--window-size", "800x"}, "--window-size needs WIDTHxHEIGHT, each from 16 to 8192 pixels, got '800x'"},
      {{"--window-size", "800x-600"}, "--window-size needs WIDTHxHEIGHT, each from 16 to 8192 pixels, got '800x-600'"},
      {{"--window-size", "8x600"}, "--window-size needs WIDTHxHEIGHT, each from 16 to 8192 pixels, got '8x600'"},
      {{"--window-size", "800x9000"}, "--window-size needs WIDTHxHEIGHT, each from 16 to 8192 pixels, got '800x9000'"},
  };
  for (const Case& c : cases) {
    // All cases fail on the same line, so the trace tells which arguments were at fault.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    EXPECT_EQ(Parse(c.args).error, c.error);
  }
  // The table compares error texts only, so the accepted values are read back here. 2.5 and 0.5
  // are exact in binary, which makes plain equality sound.
  EXPECT_EQ(Parse({"--seconds", "2.5"}).options.seconds, 2.5);
  EXPECT_EQ(Parse({"--screenshot", "0.5:shot.png"}).options.screenshots[0].time, 0.5);
  EXPECT_EQ(Parse({}).options.windowWidth, 540);
  EXPECT_EQ(Parse({}).options.windowHeight, 960);
  EXPECT_EQ(Parse({"--window-size", "800x600"}).options.windowWidth, 800);
  EXPECT_EQ(Parse({"--window-size", "800x600"}).options.windowHeight, 600);
}

TEST(CommandLineTest, TheRemoteConfigurationIsAFileOrAUrl) {
  EXPECT_EQ(Parse({}).options.remoteConfig, "");
  EXPECT_EQ(Parse({"--remote-config", "https://example.invalid/c.json"}).options.remoteConfig,
            "https://example.invalid/c.json");
  EXPECT_EQ(Parse({"--remote-config"}).error, "--remote-config needs a file or an http(s) URL");
  // An empty value is refused with the same message as a missing one.
  EXPECT_EQ(Parse({"--remote-config", ""}).error, "--remote-config needs a file or an http(s) URL");
}

}  // namespace
}  // namespace app
