// Outside addresses: only web addresses reach the system browser; query values are percent-encoded.
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "base/util/OutsideUrl.h"
#include "engine/Log.h"

namespace {

struct AddressCase {
    const char* url;
    bool opens;
};

class OutsideUrlOpen : public ::testing::TestWithParam<AddressCase> {};

TEST_P(OutsideUrlOpen, OpensOnlyWebAddresses) {
    AppDelegate app;  // the open-URL service
    const AddressCase& c = GetParam();
    engine::Journal::instance().clear();
    EXPECT_EQ(outsideurl::isWebAddress(c.url), c.opens);
    EXPECT_EQ(outsideurl::open(c.url), c.opens);
    const std::vector<std::string> opened = engine::Journal::instance().lines("url");
    if (c.opens) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.url);
    } else {
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(engine::Journal::instance().contains("log", "not a web address"))
            << "a refusal is logged";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OutsideUrlOpen,
    ::testing::Values(AddressCase{"http://cafe.example/board", true},
                      AddressCase{"https://cafe.example/board?a=1", true},
                      AddressCase{"HTTPS://CAFE.EXAMPLE/", true}, AddressCase{"hTtP://x", true},
                      AddressCase{"http://", true}, AddressCase{"", false},
                      AddressCase{"http:/cafe.example", false}, AddressCase{" https://cafe.example", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"file:///data/app.db", false},
                      AddressCase{"intent://scan#Intent;end", false},
                      AddressCase{"ftp://cafe.example", false}, AddressCase{"https", false},
                      AddressCase{"httpx://cafe.example", false}));

TEST(OutsideUrl, NothingOpensWithoutAnApplication) {
    engine::Journal::instance().clear();
    EXPECT_FALSE(outsideurl::open("https://cafe.example/"));
    EXPECT_TRUE(engine::Journal::instance().lines("url").empty());
}

TEST(OutsideUrl, EncodesQueryValues) {
    const std::pair<std::string, std::string> cases[] = {
        {"player-1", "player-1"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"", ""},
        {"a b", "a%20b"},
        {"x&user_id=admin", "x%26user_id%3Dadmin"},
        {"a/b?c#d+e%f", "a%2Fb%3Fc%23d%2Be%25f"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("\x00\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(outsideurl::encodeQueryValue(c.first), c.second) << c.first;
}

}  // namespace
