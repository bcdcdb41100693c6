// The remote-configuration stand-in: typed reads, the server document, and fetches from a file or
// an HTTP server on this machine, with the cache age, the timeout and the size cap.
#include "sdk/app_services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/io/TempFolder.h"
#include "sdk/app_services/AppServicesScript.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"

namespace sdk::app_services {
namespace {

using std::chrono::hours;

TEST(ConfigValueTest, ReadsFlagsAndIntegersOrRefusesThem) {
  // The two readings are judged separately, since a text may be a valid flag, a valid integer,
  // both or neither.
  struct Case {
    std::string text;
    int flag;         // -1: refused
    int64_t number;   // meaningful when numberOk
    bool numberOk;
  };
  // "1" reads both ways, "yes" only as a flag, "-12" only as an integer and "2.5" as neither. The
  // empty text is accepted as false and as 0. 9223372036854775807 is the largest int64_t; one more
  // is refused instead of wrapping round.
  const Case cases[] = {
      {"true", 1, 0, false},        {"False", 0, 0, false}, {"1", 1, 1, true},
      {"", 0, 0, true},             {"yes", 1, 0, false},   {"maybe", -1, 0, false},
      {"-12", -1, -12, true},       {"2.5", -1, 0, false},  {"9223372036854775807", -1, INT64_MAX, true},
      {"9223372036854775808", -1, 0, false},
  };
  for (const Case& c : cases) {
    ConfigValue value(c.text, ValueSource::RemoteValue);
    if (c.flag < 0) {
      EXPECT_THROW(value.BooleanValue(), std::invalid_argument) << c.text;
    } else {
      EXPECT_EQ(value.BooleanValue(), c.flag == 1) << c.text;
    }
    if (c.numberOk) {
      EXPECT_EQ(value.LongValue(), c.number) << c.text;
    } else {
      EXPECT_THROW(value.LongValue(), std::invalid_argument) << c.text;
    }
  }
}

TEST(RemoteConfigDocumentTest, KeepsTextsNumbersAndFlagsInOrderAndRefusesTheRest) {
  // Every accepted value is held as text: 4 becomes "4" and false becomes "false". 5000000000 does
  // not fit in 32 bits and must keep all its digits.
  auto read = ParseRemoteConfigDocument(R"({"pack_order":"CITY,FOREST","freq":4,"on":false,"big":5000000000})", "cfg");
  ASSERT_TRUE(read) << read.Error();
  const RemoteValues expected = {{"pack_order", "CITY,FOREST"}, {"freq", "4"}, {"on", "false"}, {"big", "5000000000"}};
  EXPECT_EQ(*read, expected);

  // The second argument names the source and leads the message, so an error tells which document
  // was refused.
  EXPECT_EQ(ParseRemoteConfigDocument("[1,2]", "cfg").Error(), "cfg: not a JSON object of configuration values");
  EXPECT_EQ(ParseRemoteConfigDocument(R"({"a":{"b":1}})", "cfg").Error(),
            "cfg: \"a\" is neither a text, a number nor true/false");
  // For text cut off in the middle, just the source name is checked, not the parser's wording.
  EXPECT_NE(ParseRemoteConfigDocument(R"({"a":)", "cfg").Error().find("cfg"), std::string::npos);
  // A null is refused like a nested object; it does not count as an empty text.
  EXPECT_FALSE(ParseRemoteConfigDocument(R"({"a":null})", "cfg"));
}

// The configuration is one instance for the whole process, so it is reset before and after each
// test; otherwise a server, defaults or fetched values would leak into the next one.
class RemoteConfigTest : public testing_support::EngineTest {
 protected:
  RemoteConfigTest() { ResetForTests(); }
  ~RemoteConfigTest() override { ResetForTests(); }
  // Bound before the constructor body calls ResetForTests() and used long after it, so a reset has
  // to clear the instance in place, not replace it.
  RemoteConfig& config = RemoteConfig::DefaultInstance();

  // Fetches and activates; the status the fetch left.
  LastFetchStatus FetchAndActivate(std::string* error = nullptr) {
    // Six hours, 21600 seconds, is the cache age: a successful fetch younger than that is answered
    // without reading the server again.
    Operation<> fetch = config.FetchAsync(std::chrono::duration_cast<std::chrono::seconds>(hours(6)));
    // Each pass runs one frame, since answers arrive only as frames go by. The limit of 600
    // frames, ten seconds at 60 a second, keeps an operation that never finishes from hanging the
    // test.
    for (int i = 0; i < 600 && !fetch.IsFinished(); ++i) Frames(1);
    // A failed fetch passes this check too, because a faulted operation also counts as completed;
    // the caller tells the two apart by the returned status and the error text.
    EXPECT_TRUE(fetch.IsCompleted());
    if (error) *error = fetch.Error();
    // Activation follows a failed fetch as well, so callers can check that a failure brought in no
    // values.
    Operation<bool> activate = config.ActivateAsync();
    Frames(1);
    EXPECT_TRUE(activate.IsCompleted());
    return config.Info().lastFetchStatus;
  }
  engine::iotest::TempFolder folder;
};

TEST_F(RemoteConfigTest, DefaultsThenFetchedValuesAnswerWithTheirSource) {
  // A key with neither a default nor a fetched value still answers, with an empty text and
  // StaticValue as its source.
  EXPECT_EQ(config.GetValue("freq").Source(), ValueSource::StaticValue);
  EXPECT_EQ(config.GetValue("freq").StringValue(), "");
  // Defaults may be integers, flags or texts, and can all be read back as text: true answers
  // "true" below.
  config.SetDefaultsAsync({{"freq", 2}, {"on", true}, {"order", "A,B"}});
  EXPECT_FALSE(config.HasDefaults()) << "the defaults land with the answer";
  Frames(1);
  EXPECT_EQ(config.GetValue("freq").LongValue(), 2);
  EXPECT_EQ(config.GetValue("on").StringValue(), "true");
  EXPECT_EQ(config.GetValue("order").Source(), ValueSource::DefaultValue);

  // With no server set, the fetch takes its values from the script.
  Script().remoteValues = {{"freq", "7"}};
  EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
  EXPECT_EQ(config.GetValue("freq").LongValue(), 7);
  EXPECT_EQ(config.GetValue("freq").Source(), ValueSource::RemoteValue);
  // Fetched values overlay the defaults key by key: "order" is not in the fetched set, so its
  // default still answers.
  EXPECT_EQ(config.GetValue("order").StringValue(), "A,B");
  EXPECT_GT(config.Info().fetchTimeMillis, 0);
}

TEST_F(RemoteConfigTest, AFetchNeverAnswersBeforeItsDelayAndAFailureLeavesTheDefaults) {
  config.SetDefaultsAsync({{"freq", 2}});
  Script().fetch = Outcome::Fail("offline", RemoteConfig::MinimumFetchSeconds);
  // This frame lets the defaults land before the fetch starts, so the frames counted below belong
  // to the fetch alone.
  Frames(1);
  Operation<> fetch = config.FetchAsync(std::chrono::seconds(21600));
  // 14 frames make about 0.233 s, still short of the delay.
  Frames(14);  // 0.25 s is the 15th frame at 60 a second
  EXPECT_FALSE(fetch.IsFinished());
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
  Frames(1);
  EXPECT_TRUE(fetch.IsFaulted());
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
  // The failure arrives through the operation and the status, while the default of 2 goes on
  // answering.
  EXPECT_EQ(config.GetValue("freq").LongValue(), 2);
}

TEST_F(RemoteConfigTest, AFileServerIsReadOnceForTheCacheAgeAndItsFaultsAreFailures) {
  const std::string path = folder / "remote_config.json";
  engine::iotest::WriteFile(path, R"({"pack_order":"CITY,FOREST"})");
  // The second argument says whether the file is required: the table below expects a missing file
  // to fail when it is true and to succeed with no values when it is false.
  config.SetServer(path, true);
  EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
  EXPECT_EQ(config.GetValue("pack_order").StringValue(), "CITY,FOREST");

  // Younger than the cache age: the edited file is not read again in this process.
  engine::iotest::WriteFile(path, R"({"pack_order":"DESERT"})");
  // The status is Success although the file was not read, so Success alone does not prove that the
  // values are fresh.
  EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
  EXPECT_EQ(config.GetValue("pack_order").StringValue(), "CITY,FOREST");

  struct Case {
    std::string content;  // "" with missing: no file
    bool required;
    LastFetchStatus status;
    std::string error;
  };
  // The wrapping adds 6 bytes before the filler and 2 after it, so the document is 262152 bytes, 8
  // over the limit of 262144. It is valid JSON, which leaves its size as the sole reason for
  // refusal.
  const std::string big = "{\"k\":\"" + std::string(RemoteConfig::MaxDocumentBytes, 'x') + "\"}";
  const Case cases[] = {
      {"", true, LastFetchStatus::Failure, path + ": no such file"},
      {"", false, LastFetchStatus::Success, ""},
      {"[1]", true, LastFetchStatus::Failure, path + ": not a JSON object of configuration values"},
      {big, true, LastFetchStatus::Failure, path + ": larger than 262144 bytes"},
  };
  for (const Case& c : cases) {
    // Each row needs a reset, as the fetch before it is still younger than the cache age and would
    // be answered from the cached values.
    config.Reset();
    engine::iotest::WriteFile(path, c.content);
    // An empty content stands for a missing file: the file is removed again, which also clears
    // what the row before left.
    if (c.content.empty()) std::remove(path.c_str());
    config.SetServer(path, c.required);
    std::string error;
    EXPECT_EQ(FetchAndActivate(&error), c.status) << c.error;
    EXPECT_EQ(error, c.error);
    // No row may leave a value for "k"; the oversized document is refused whole, not cut to the
    // limit.
    EXPECT_EQ(config.GetValue("k").Source(), ValueSource::StaticValue);
  }
}

TEST_F(RemoteConfigTest, AnHttpServerOnThisMachineGivesItsValuesOrAFailure) {
  {
    // The block ends this server's life before the failing cases start their own.
    testing_support::LocalHttpServer server(200, R"({"show_ads_on_next_level_freq":4,"is_spinner_enabled":false})");
    config.SetServer(server.Url(), true);
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("show_ads_on_next_level_freq").LongValue(), 4);
    EXPECT_FALSE(config.GetValue("is_spinner_enabled").BooleanValue());
    // Running many frames while the answer is pending must not send the request again.
    EXPECT_EQ(server.Requests(), 1);
  }
  struct Case {
    int status;
    std::string body;
    int delayMillis;
    std::string errorPart;
  };
  // Each row fails at a different stage: a good status with a body that does not parse, a bad
  // status whose body would parse, and a good answer held back 1.5 s longer than the timeout.
  const Case cases[] = {
      {200, "not json", 0, "syntax error"},
      {404, "{}", 0, "404"},
      {200, "{}", static_cast<int>(RemoteConfig::TimeoutSeconds * 1000 + 1500), "timed out"},
  };
  for (const Case& c : cases) {
    config.Reset();
    testing_support::LocalHttpServer server(c.status, c.body, std::chrono::milliseconds(c.delayMillis));
    config.SetServer(server.Url(), true);
    std::string error;
    EXPECT_EQ(FetchAndActivate(&error), LastFetchStatus::Failure) << c.errorPart;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    // rfind with position 0 tests for a prefix: the message must begin with the server's address,
    // as the file errors begin with the path.
    EXPECT_EQ(error.rfind(server.Url(), 0), 0u) << error;
  }
  // Nothing answers on a closed port.
  config.Reset();
  config.SetServer("http://127.0.0.1:1/config.json", true);
  EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Failure);
}

}  // namespace
}  // namespace sdk::app_services
