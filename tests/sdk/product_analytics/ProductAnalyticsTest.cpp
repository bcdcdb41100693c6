// The product-analytics stand-in: the key check, nothing taken before a start, and one JSON line
// per event with the wall clock's time and the properties in order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "sdk/product_analytics/ProductAnalytics.h"
#include "support/NewProcessTest.h"

namespace sdk::product_analytics {
namespace {

// Writes go to a temporary folder under a clock fixed at 86400000 ms, one day after the Unix
// epoch, so the file's text is known in advance.
class ProductAnalyticsTest : public testing_support::NewProcessTest {
 protected:
  ProductAnalyticsTest() {
    engine::DataFolder::SetPath(folder.Path());
    engine::WallClock::Set(std::make_shared<engine::FakeWallClock>(86400000));
  }
  engine::iotest::TempFolder folder;
};

TEST_F(ProductAnalyticsTest, KeysThatStartTheClient) {
  struct Case {
    const char* key;
    bool wellFormed;
  };
  // A well-formed key has exactly 32 lower-case hexadecimal digits. The refused rows are an empty
  // key, a capital F, the letter g, 31 digits and 33 digits.
  const Case cases[] = {{"00000000000000000000000000000000", true},  {"0123456789abcdef0123456789abcdef", true},
                        {"", false},                                  {"0123456789abcdef0123456789abcdeF", false},
                        {"0123456789abcdef0123456789abcdeg", false}, {"0123456789abcdef0123456789abcde", false},
                        {"0123456789abcdef0123456789abcdef0", false}};
  for (const Case& c : cases) {
    // The client is shared by all rows, so without this reset one started by an earlier row would
    // still report itself started after a refused key.
    ProductAnalytics::ResetForTests();
    EXPECT_EQ(ProductAnalytics::IsWellFormedApiKey(c.key), c.wellFormed) << c.key;
    if (c.wellFormed) {
      ProductAnalytics::Instance().Start(c.key);
    } else {
      EXPECT_THROW(ProductAnalytics::Instance().Start(c.key), std::invalid_argument) << c.key;
    }
    // A refused key throws and also leaves the client stopped.
    EXPECT_EQ(ProductAnalytics::Instance().IsStarted(), c.wellFormed) << c.key;
  }
}

TEST_F(ProductAnalyticsTest, EventsBeforeTheStartAreDroppedAndLaterOnesAreAppendedInOrder) {
  ProductAnalytics& client = ProductAnalytics::Instance();
  // Dropped for good, not held until the start: only the two later events are counted and written.
  client.LogEvent("early", {});
  client.Start("0123456789abcdef0123456789abcdef");
  // Values keep their kinds in the file: 3, 0.5 and true are written without quotes. The line
  // break inside the text is escaped as \n, so the event still takes a single line.
  client.LogEvent("typed", {{"text", std::string("a\nb")}, {"count", 3LL}, {"ratio", 0.5}, {"x2", true}});
  client.LogEvent("bare", {});
  ASSERT_EQ(client.Events().size(), 2u);
  EXPECT_EQ(client.Events()[0].name, "typed");
  EXPECT_EQ(engine::iotest::ReadFile(folder / ProductAnalytics::FileName),
            "{\"time\":86400000,\"event\":\"typed\",\"properties\":{\"text\":\"a\\nb\",\"count\":3,\"ratio\":0.5,\"x2\":true}}\n"
            "{\"time\":86400000,\"event\":\"bare\",\"properties\":{}}\n");
}

}  // namespace
}  // namespace sdk::product_analytics
