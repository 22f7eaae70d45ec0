// The privacy page and any other web page open through xdg-open, started with an argument
// vector: the address reaches it as one argument, whatever it holds, and anything but an http
// or https address is refused before anything is started.
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>

#include "support/FakeOpener.h"

namespace {

TEST(UrlOpenerTest, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    for (const char* address : {"http://example.com", "https://example.com/privacy?lang=en#top",
                                "HTTPS://Example.com", "http://127.0.0.1:8080/PrivacyPolicy.html",
                                "https://例え.jp/プライバシー", "https://a.b/x;y=$(z)&q='1'"}) {
        EXPECT_TRUE(UrlOpener::IsWebAddress(address)) << address;
    }
    for (const char* address :
         {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "http://",
          "https://", "http:///path", "http://:80/", "http:example.com", " https://example.com",
          "-h", "--help", "https://example.com/a b", "https://example.com/\n",
          "https://example.com\t", "https://example.com/\x7f", "mailto:a@example.com"}) {
        EXPECT_FALSE(UrlOpener::IsWebAddress(address)) << address;
    }
    EXPECT_EQ(UrlOpener::ArgumentsFor("https://example.com"),
              (std::vector<std::string>{"xdg-open", "https://example.com"}));
}

TEST(UrlOpenerTest, TheAddressReachesTheOpenerAsOneArgumentWithNoShellBetween) {
    FakeOpener opener;
    TempDirectory directory;
    // Read by a shell, this would run a command that leaves a file behind.
    std::string address = "https://example.com/privacy?a=1;touch${IFS}" +
                          (directory / "shell-ran").string() + "&b=$(id)|x`id`'\"";
    ASSERT_TRUE(UrlOpener::IsWebAddress(address));
    ASSERT_TRUE(UrlOpener::Open(address));
    std::optional<std::vector<std::string>> arguments = opener.WaitForArguments();
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, std::vector<std::string>{address});
    EXPECT_FALSE(std::filesystem::exists(directory / "shell-ran"));
}

TEST(UrlOpenerTest, ABadAddressStartsNothing) {
    FakeOpener opener;
    for (const char* address : {"file:///etc/passwd", "--version", "https://example.com/a b"}) {
        EXPECT_FALSE(UrlOpener::Open(address)) << address;
    }
    EXPECT_FALSE(opener.Started());
}

TEST(UrlOpenerTest, NoOpenerOnThePathIsAFailureNotACrash) {
    const char* path = std::getenv("PATH");
    std::string previous = path ? path : "";
    TempDirectory empty;
    ::setenv("PATH", empty.Path().c_str(), 1);
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    ::setenv("PATH", previous.c_str(), 1);
}

}  // namespace
