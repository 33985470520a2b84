/*
 * Checks which addresses reach the system's opener and what is logged, with lambdas standing in
 * for the real opener. The opener and the list of opened addresses are static, so the fixture
 * resets them around each test.
 */
#include "Engine/platform/UrlOpener.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/core/LogCapture.h"

namespace {

class UrlOpenerTest : public testing::Test {
protected:
    UrlOpenerTest() { engine::UrlOpener::Reset(); }
    ~UrlOpenerTest() override {
        // A test's lambda may capture its locals by reference, and those are gone by now, so the
        // opener must not stay installed.
        engine::UrlOpener::SetOpener(nullptr);
        engine::UrlOpener::Reset();
    }
    engine::LogCapture log;
};

TEST_F(UrlOpenerTest, HandsOnlyWebAddressesToTheSystem) {
    std::vector<std::string> system;
    engine::UrlOpener::SetOpener([&](const std::string& url) {
        system.push_back(url);
        return true;
    });
    EXPECT_TRUE(engine::UrlOpener::OpenURL("https://example.org/game"));
    // The first three fail on their scheme. The last starts with https but contains a space, and
    // is refused with the same warning, which makes four.
    for (const char* hostile : {"file:///etc/passwd", "javascript:alert(1)", "steam://run/1", "https://x.org/ --flag"})
        EXPECT_FALSE(engine::UrlOpener::OpenURL(hostile)) << hostile;
    EXPECT_EQ(system, std::vector<std::string>{"https://example.org/game"});
    EXPECT_EQ(engine::UrlOpener::Opened(), system);
    EXPECT_EQ(log.Count(spdlog::level::info, "Open URL: https://example.org/game"), 1u);
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "not http or https"), 4u);
}

TEST_F(UrlOpenerTest, ASystemThatCannotOpenIsLoggedNotThrown) {
    engine::UrlOpener::SetOpener([](const std::string&) { return false; });
    // The result is true although the opener returned false: the address was accepted, and the
    // failure shows only in the log.
    EXPECT_TRUE(engine::UrlOpener::OpenURL("https://example.org"));
    EXPECT_EQ(log.CountContaining(spdlog::level::warn, "could not open https://example.org"), 1u);
}

}  // namespace
