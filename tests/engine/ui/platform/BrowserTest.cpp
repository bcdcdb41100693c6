// What the browser hand-off accepts: plain host names, https addresses with a plain path, and
// that a run without a window records the page instead of opening it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/platform/Browser.h"

namespace {

using engine::Browser;
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(BrowserTest, PlainHostNames) {
  for (const char* host : {"example.com", "www.example.com", "localhost", "a-b.c-d.org", "x1.y2", "EXAMPLE.COM",
                           "127.0.0.1"}) {
    EXPECT_TRUE(Browser::IsPlainHostName(host)) << host;
  }
  // DNS allows at most 63 characters in a label, so this one is a single character over.
  const std::string longLabel(64, 'a');
  // Four labels of 63 characters plus three dots give 4 * 63 + 3 = 255. Each label is within its
  // own limit, so only the total length can get this name refused.
  const std::string tooLong = std::string(63, 'a') + "." + std::string(63, 'b') + "." + std::string(63, 'c') + "." +
                              std::string(63, 'd');  // 255 characters
  // The entries are std::string because the last one holds a NUL byte. Its explicit length of 12
  // keeps the text after the NUL, where a C string would end at "exa".
  for (const std::string& host :
       {std::string(""), std::string("."), std::string("example.com."), std::string(".example.com"),
        std::string("exa mple.com"), std::string("-example.com"), std::string("example-.com"),
        std::string("example..com"), std::string("example.com:8080"), std::string("user@example.com"),
        std::string("example.com/path"), std::string("https://example.com"), std::string("ex;ample.com"),
        std::string("ex$(id).com"), std::string("ex\nample.com"), std::string("ex\xc3\xa4mple.com"), longLabel,
        tooLong, std::string("exa\0mple.com", 12)}) {
    EXPECT_FALSE(Browser::IsPlainHostName(host)) << host;
  }
  EXPECT_TRUE(Browser::IsPlainHostName(std::string(63, 'a') + ".com"));
}

TEST(BrowserTest, SafeWebAddresses) {
  // A percent sign passes only as a full escape with two hex digits, as in %7E; %zz and %4 are
  // refused below.
  for (const char* url : {"https://example.com", "https://example.com/", "https://www.example.com/privacy-policy/",
                          "https://example.com/a_b/c-d.html", "https://example.com/%7Euser/~x"}) {
    EXPECT_TRUE(Browser::IsSafeWebAddress(url)) << url;
  }
  // The scheme is matched in lower case only, although the host check takes capitals. A port is
  // refused even when it is 443, the https default.
  for (const char* url : {"http://example.com/", "HTTPS://example.com/", "file:///etc/passwd", "ftp://example.com/",
                          "https://", "https:///etc/passwd", "https://example.com/a b", "https://example.com/?q=1",
                          "https://example.com/#top", "https://example.com/a;b", "https://example.com/%zz",
                          "https://example.com/%4", "https://user@example.com/", "https://example.com:443/",
                          "https://example.com/$(id)", "https://example.com/'x'", " https://example.com/",
                          "javascript:alert(1)"}) {
    EXPECT_FALSE(Browser::IsSafeWebAddress(url)) << url;
  }
}

TEST(BrowserTest, RecordsSafeAddressesAndRefusesTheRestWithAnErrorNamingTheCaller) {
  engine::LogCapture log;
  Browser::ClearOpened();
  // ASSERT rather than EXPECT: were recording off, the test has to end here, before OpenURL could
  // open a real page.
  ASSERT_TRUE(Browser::RecordOnly());  // nothing opens in a test unless a window says so
  EXPECT_TRUE(Browser::OpenURL("https://example.com/privacy-policy/", "[Test]"));
  EXPECT_FALSE(Browser::OpenURL("file:///etc/passwd", "[Test]"));
  EXPECT_THAT(Browser::Opened(), ElementsAre("https://example.com/privacy-policy/"));
  EXPECT_EQ(log.Count(LogLevel::Error, "[Test] Not opening \"file:///etc/passwd\""), 1);
  // The record is static and outlives the test, so it is emptied again for whatever runs next.
  Browser::ClearOpened();
  EXPECT_THAT(Browser::Opened(), IsEmpty());
}

}  // namespace
