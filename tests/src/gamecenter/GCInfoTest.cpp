/*
 * Checks GCInfo on two levels: the static choices of server pair, platform type and nickname
 * limit, which depend only on their arguments, and the state held by the single instance. Identity
 * values pass through engine::UserDefault and must survive a reload, lists are rebuilt from each
 * server reply, and values such as the session stay in memory. The store tests work on the one
 * object that getInstance returns, so the tests for identity and daily data empty what they have
 * set before they end.
 */
#include <gtest/gtest.h>

#include "engine/UserDefault.h"
#include "gamecenter/GCInfo.h"
#include "src/common/AppCoreFixture.h"

namespace {

// Joins both addresses with a space so that one string comparison covers the whole pair. A refused
// selection becomes "none", which keeps the empty texts that p starts with out of the comparisons.
std::string pairOf(const std::string& version, int edition) {
    GCInfo::ServerPair p{"", ""};
    if (!GCInfo::selectServerPair(version, edition, &p)) return "none";
    return std::string(p.system) + " " + p.content;
}

TEST(GCInfoServers, VersionMarkersAndEditions) {
    const std::string live1 = pairOf("1.0.0", 1), live2 = pairOf("1.0.0", 2), live3 = pairOf("1.0.0", 3),
                      live4 = pairOf("1.0.0", 4);
    // Four distinct live pairs.
    EXPECT_NE(live1, live2);
    EXPECT_NE(live1, live3);
    EXPECT_NE(live1, live4);
    EXPECT_NE(live2, live3);
    EXPECT_NE(live3, live4);
    // An empty version is no marker, so the edition alone decides and edition 1 gives its live
    // pair.
    EXPECT_EQ(pairOf("", 1), live1);
    // Live pairs exist for editions 1 to 4; just outside that range the selection returns false.
    EXPECT_EQ(pairOf("1.0.0", 5), "none");
    EXPECT_EQ(pairOf("1.0.0", 0), "none");

    // Edition 5 is in the list because it has no live pair: a marker version must still find one,
    // so it is looked at before the edition. Two markers may lead to the same pair, as 8.8.8 and
    // 9.9.9 do, and 3.3.3 leads to the live pair of edition 3 instead of a test pair.
    for (int edition : {1, 2, 3, 4, 5}) {
        EXPECT_EQ(pairOf("8.8.8", edition), pairOf("9.9.9", edition));
        EXPECT_EQ(pairOf("7.0.0", edition), pairOf("8.0.0", edition));
        EXPECT_EQ(pairOf("9.9.9", edition), pairOf("9.9.9", 1));  // a marker overrides the edition
        EXPECT_EQ(pairOf("3.3.3", edition), live3);
    }
    // Seven test pairs, all different from each other and from the live pairs.
    std::vector<std::string> tests = {pairOf("9.9.9", 1), pairOf("7.7.7", 1), pairOf("6.6.6", 1),
                                      pairOf("5.5.5", 1), pairOf("4.4.4", 1), pairOf("9.0.0", 1),
                                      pairOf("8.0.0", 1)};
    for (size_t i = 0; i < tests.size(); ++i) {
        for (const std::string& live : {live1, live2, live3, live4}) EXPECT_NE(tests[i], live) << i;
        // Starting at i + 1 compares each two test pairs once: 7 pairs make 7 * 6 / 2 = 21
        // comparisons.
        for (size_t j = i + 1; j < tests.size(); ++j) EXPECT_NE(tests[i], tests[j]) << i << " " << j;
    }
    // Only exact names are markers.
    for (const char* near : {"9.9.9 ", " 9.9.9", "9.9.9.1", "9.9", "3.3.30", "8.0.0-beta"}) {
        // Edition 2 tells a near miss from a hit: "3.3.30" taken for 3.3.3 would give live3, and
        // "9.9.9 " taken for 9.9.9 would give a test pair, while the fallback gives live2.
        EXPECT_EQ(pairOf(near, 2), live2) << near;
    }
}

TEST(GCInfoServers, BasesAreAbsoluteAndEndInSlash) {
    for (const char* version :
         {"1.0", "9.9.9", "7.7.7", "6.6.6", "5.5.5", "4.4.4", "3.3.3", "9.0.0", "8.0.0"}) {
        for (int edition : {1, 2, 3, 4}) {
            GCInfo::ServerPair p{"", ""};
            ASSERT_TRUE(GCInfo::selectServerPair(version, edition, &p));
            for (std::string base : {std::string(p.system), std::string(p.content)}) {
                EXPECT_EQ(base.rfind("https://", 0), 0u) << base;
                EXPECT_EQ(base.back(), '/') << base;
            }
        }
    }
}

TEST(GCInfoEditionFacts, PlatformTypeAndNicknameLimit) {
    // Editions 3 and 4 share platform type 6 but differ in the nickname limit, so neither result
    // can be derived from the other.
    struct Case {
        int edition;
        int platformType;
        int nickLimit;
    } cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 6, 0}, {4, 6, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(GCInfo::defaultPlatformTypeFor(c.edition), c.platformType) << c.edition;
        EXPECT_EQ(GCInfo::nickNameMaxLengthFor(c.edition), c.nickLimit) << c.edition;
    }
}

// Adds nothing to AppCoreFixture; the separate name groups the tests that use the instance, while
// the static functions above are tested without a fixture.
class GCInfoStore : public AppCoreFixture {};

TEST_F(GCInfoStore, ThisBuildTalksToTheLiveServersOfEditionOne) {
    GCInfo* info = GCInfo::getInstance();
    EXPECT_EQ(info, GCInfo::getInstance());
    GCInfo::ServerPair p{"", ""};
    ASSERT_TRUE(GCInfo::selectServerPair("", 1, &p));
    // The expected addresses come from selectServerPair with no marker and edition 1 instead of
    // from literals, so the test keeps holding when an address in the table changes.
    EXPECT_EQ(info->getSystemServer(), p.system);
    EXPECT_EQ(info->getCdnServer(), p.content);
    EXPECT_EQ(info->getOsId(), 1);
    EXPECT_EQ(info->getMarketId(), 1);
    EXPECT_EQ(info->getDefaultPlatformType(), 0);
    EXPECT_EQ(info->getNickNameMaxLength(), 0);
    EXPECT_GE(info->getAdditionalWidth(), 0.f);
}

TEST_F(GCInfoStore, GameServerBaseIgnoresAnEmptyValue) {
    GCInfo* info = GCInfo::getInstance();
    // The system server serves as a known base that is not empty, so the empty text set next can
    // be seen to change nothing.
    info->setLoginServer(info->getSystemServer());
    EXPECT_EQ(info->getLoginServer(), info->getSystemServer());
    // A version-check reply without "game_svr" hands on the empty text: the base stays.
    info->setLoginServer("");
    EXPECT_EQ(info->getLoginServer(), info->getSystemServer());
    info->setLoginServer("https://game.shop-kr.example.com/");
    EXPECT_EQ(info->getLoginServer(), "https://game.shop-kr.example.com/");
    info->setImageServer("https://img.shop-kr.example.com/");
    EXPECT_EQ(info->getImageServer(), "https://img.shop-kr.example.com/");
}

TEST_F(GCInfoStore, IdentityIsStoredAndReadBack) {
    GCInfo* info = GCInfo::getInstance();
    // Setter and getter are member pointers, so the five identity values run through the same
    // steps and differ only in their settings key.
    struct Field {
        const char* key;
        void (GCInfo::*set)(const std::string&);
        const std::string& (GCInfo::*get)();
    } fields[] = {
        {"user_id", &GCInfo::setUserId, &GCInfo::getUserId},
        {"puser_id", &GCInfo::setPlatformUserId, &GCInfo::getPlatformUserId},
        {"duser_id", &GCInfo::setDeviceUserId, &GCInfo::getDeviceUserId},
        {"user_nick", &GCInfo::setUserNickName, &GCInfo::getUserNickName},
        {"platform_id_key", &GCInfo::setPlatformId, &GCInfo::getPlatformId},
    };
    auto* settings = engine::UserDefault::getInstance();
    for (const Field& f : fields) {
        (info->*f.set)("v-" + std::string(f.key));
        EXPECT_EQ((info->*f.get)(), "v-" + std::string(f.key)) << f.key;
        // Flushed at once: the stored file holds it after a reload.
        settings->reset();
        EXPECT_EQ(settings->getStringForKey(f.key), "v-" + std::string(f.key)) << f.key;

        // An empty held text reads the store again on every call, without writing it.
        (info->*f.set)("");
        // The setter has passed the empty text on to the store as well. If the "v-" text had
        // stayed there, this call would read it back.
        EXPECT_EQ((info->*f.get)(), "") << f.key;
        settings->setStringForKey(f.key, "from-store");
        EXPECT_EQ((info->*f.get)(), "from-store") << f.key;
        // Written past the setter on purpose. The call before has read "from-store" and holds it,
        // so a direct change of the store goes unnoticed until the held text is emptied again.
        settings->setStringForKey(f.key, "changed");
        EXPECT_EQ((info->*f.get)(), "from-store") << f.key;  // held now
        (info->*f.set)("");
    }
}

// Unlike the identity texts, these getters hold no copy: a value written straight to the settings
// store shows at the next call.
TEST_F(GCInfoStore, PlatformTypeLoginCreateAndPushIdReadEveryCall) {
    GCInfo* info = GCInfo::getInstance();
    auto* settings = engine::UserDefault::getInstance();
    EXPECT_EQ(info->getPlatformType(), 0);
    info->setPlatformType(2);
    EXPECT_EQ(info->getPlatformType(), 2);
    settings->reset();  // as after a restart
    EXPECT_EQ(info->getPlatformType(), 2);
    // Bypasses setPlatformType; a getter that held its value would still answer 2.
    settings->setIntegerForKey("platform_type_key", 4);
    EXPECT_EQ(info->getPlatformType(), 4);

    EXPECT_FALSE(info->isLoginCreate());
    info->setLoginCreate(true);
    settings->reset();
    EXPECT_TRUE(info->isLoginCreate());

    EXPECT_EQ(info->getPushId(), "");
    settings->setStringForKey("pushid", "reg-123");
    EXPECT_EQ(info->getPushId(), "reg-123");
}

TEST_F(GCInfoStore, ListsAreRebuiltFromEachReply) {
    GCInfo* info = GCInfo::getInstance();
    Json::Value reply;
    Json::Reader().parse(R"({
        "notify": [{"notify_no": "3", "notify_url": "a"}, {"notify_no": "1x", "notify_url": "b"}],
        "cfg_game": [{"type": "14", "value": "1"}],
        "cfg_date": [{"type": "1", "value": "1", "start": "10", "end": "20"}],
        "cfg_svr_date": [{"type": "2", "value": "3", "url": "u", "start": "1", "end": "2"}],
        "cfg_popup": [{"type": "1"}, {"type": "2"}, {"type": "3"}],
        "comeback": [{"type": "2", "object": "0", "qty": "500", "count": "1"}]
    })",
                         reply);
    // setNoticeInfo is given the whole reply and finds "notify" itself, while the setters after it
    // are handed their own array.
    info->setNoticeInfo(reply);
    info->setCFGGameInfo(reply["cfg_game"]);
    info->setCFGDateInfo(reply["cfg_date"]);
    info->setCFGServerDateInfo(reply["cfg_svr_date"]);
    info->setCFGPopUpInfo(reply["cfg_popup"]);
    info->setComeBackInfo(reply["comeback"]);
    ASSERT_EQ(info->getNoticeInfo().size(), 2u);
    EXPECT_EQ(info->getNoticeInfo()[1].notify_no, 1);
    EXPECT_EQ(info->getNoticeInfo()[1].notify_url, "b");
    ASSERT_EQ(info->getCFGGameInfo().size(), 1u);
    EXPECT_EQ(info->getCFGGameInfo()[0].type, 14);
    EXPECT_EQ(info->getCFGDateInfo()[0].end, "20");
    EXPECT_EQ(info->getCFGServerDateInfo()[0].url, "u");
    ASSERT_EQ(info->getCFGPopUpInfo().size(), 3u);
    EXPECT_EQ(info->getCFGPopUpInfo()[2].type, 3);
    EXPECT_TRUE(info->isComeBackBonusInfo());
    EXPECT_EQ(info->getComeBackBonusInfo()[0].qty, 500);

    // A second reply replaces the lists; missing keys leave them empty.
    Json::Value second;
    // This reply holds only "cfg_popup". Indexing it with another key yields a null value, and
    // that is what the setters for an absent list are given.
    Json::Reader().parse(R"({"cfg_popup": [{"type": "9"}]})", second);
    info->setNoticeInfo(second);
    info->setCFGPopUpInfo(second["cfg_popup"]);
    info->setComeBackInfo(second["comeback"]);
    info->setCFGGameInfo(second["cfg_game"]);
    EXPECT_TRUE(info->getNoticeInfo().empty());
    ASSERT_EQ(info->getCFGPopUpInfo().size(), 1u);
    EXPECT_EQ(info->getCFGPopUpInfo()[0].type, 9);
    EXPECT_FALSE(info->isComeBackBonusInfo());
    EXPECT_TRUE(info->getCFGGameInfo().empty());
    info->setNoticeInfo(Json::Value("not an object"));
    EXPECT_TRUE(info->getNoticeInfo().empty());
}

TEST_F(GCInfoStore, DailyBonusOfASecondLoginReplacesTheFirst) {
    GCInfo* info = GCInfo::getInstance();
    Json::Value reply;
    Json::Reader().parse(R"({"continue_count": "2", "weekly_count": "1", "daily_count": "5",
        "weekly": [{"type": "2", "qty": "100", "count": "1"}],
        "daily": [{"type": "4", "qty": "3", "count": "5"}, {"type": "2", "qty": "50", "count": "5"}]})",
                         reply);
    info->setDailyData(reply);
    // The same reply is applied twice because DailyData itself appends. Unless the store empties
    // the lists first, the sizes would be 2 and 4 instead of 1 and 2.
    info->setDailyData(reply);
    DailyData d = info->getDailyData();
    EXPECT_EQ(d.weekly.size(), 1u);
    EXPECT_EQ(d.daily.size(), 2u);
    EXPECT_EQ(d.daily_count, 5);
    EXPECT_TRUE(info->isDailyData());

    info->clearDailyData();
    // d is a copy taken before the clear, so the record has to be fetched again to see the emptied
    // state.
    d = info->getDailyData();
    EXPECT_EQ(d.daily_count, 0);
    EXPECT_EQ(d.weekly_count, 0);
    EXPECT_TRUE(d.daily.empty());
    EXPECT_TRUE(d.weekly.empty());
    EXPECT_EQ(d.continue_count, 2);     // kept
    EXPECT_FALSE(info->isDailyData());  // the continue count alone does not count

    // One count above zero or one list with an element is enough for true. A "daily_count" of "-1"
    // beside a "weekly_count" of "0" gives false, so the test is for more than zero and not merely
    // for a value other than zero.
    struct Case {
        const char* json;
        bool daily;
    } cases[] = {
        {R"({"daily_count": "1"})", true},       {R"({"weekly_count": "2"})", true},
        {R"({"daily": [{"type": "2"}]})", true}, {R"({"weekly": [{"type": "2"}]})", true},
        {R"({"continue_count": "9"})", false},   {R"({"daily_count": "-1", "weekly_count": "0"})", false},
    };
    for (const Case& c : cases) {
        Json::Value v;
        Json::Reader().parse(c.json, v);
        // Without this clear, the lists or counts of an earlier case could answer for the current
        // one.
        info->clearDailyData();
        info->setDailyData(v);
        EXPECT_EQ(info->isDailyData(), c.daily) << c.json;
    }
    info->clearDailyData();
}

TEST_F(GCInfoStore, MemoryOnlyValues) {
    GCInfo* info = GCInfo::getInstance();
    info->setSession("s-1");
    // Takes the text by value, so the second setSession must leave this copy at "s-1".
    std::string copy = info->getSession();
    info->setSession("s-2");
    EXPECT_EQ(copy, "s-1");
    EXPECT_EQ(info->getSession(), "s-2");
    info->setBeginnerTime(1800000000L);
    EXPECT_EQ(info->getBeginnerTime(), 1800000000L);
    info->setRankingRewardInfoButton(true);
    EXPECT_TRUE(info->isRankingRewardInfoButton());
    info->setRankingRewardInfoButton(false);
    EXPECT_EQ(info->getClientDbVersion(), 0);
    // Nothing of it reaches the settings store.
    engine::UserDefault::getInstance()->reset();
    // The reset before this line reloads the stored settings, so the check sees what was really
    // written and not just what is held.
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("session"));
}

}  // namespace
