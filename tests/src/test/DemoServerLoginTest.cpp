// The demo server's login domain: the fixed replies of the login chain, the accounts it signs up
// and finds again, the app login's records, and the data-file packages served from the resource
// tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adaptor/GameCenterAdaptor.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpRequest.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCInfoData.h"
#include "gamecenter/dataDownLoad/GCDataVersionManager.h"
#include "gamecenter/layer/LoginLayer.h"
#include "network/HttpClientHelper.h"
#include "platform/MyDevice.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"
#include "support/UnreadableEntries.h"
#include "test/DemoServer.h"
#include "test/DemoServerLogin.h"
#include "test/TestHttpResponseDataFactory.h"

namespace {

using demoserver::login::accounts;
using demoserver::login::platformKey;

class DemoServerLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TestDriver::reset();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
    }
    void TearDown() override { engine::TestDriver::reset(); }

    static Json::Value ask(const std::string& script,
                           const Json::Value& request = Json::Value(Json::objectValue)) {
        Json::Value reply;
        EXPECT_TRUE(demoserver::answer(script, request, &reply)) << script;
        return reply;
    }
    static Json::Value body(std::initializer_list<std::pair<const char*, const char*>> members) {
        Json::Value v(Json::objectValue);
        for (const auto& m : members) v[m.first] = m.second;
        return v;
    }
};

// Each fixed reply: result "0" and the members its reader takes.
struct FixedCase {
    const char* script;
    const char* field;  // a member the reader needs, "" for none
    const char* value;  // its value, "" for any
};

class DemoServerLoginFixedTest : public DemoServerLoginTest,
                                 public ::testing::WithParamInterface<FixedCase> {};

TEST_P(DemoServerLoginFixedTest, AnswersWithResultZeroAndWhatTheReaderNeeds) {
    const FixedCase& c = GetParam();
    const Json::Value reply = ask(c.script);
    EXPECT_EQ(reply["result"], "0");
    if (*c.field) {
        ASSERT_TRUE(reply.isMember(c.field)) << c.field;
        if (*c.value) {
            EXPECT_EQ(reply[c.field], c.value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DemoServerLoginFixedTest,
    ::testing::Values(FixedCase{"1_issue.php", "btn_game", "1"}, FixedCase{"201_issue.php", "url", ""},
                      FixedCase{"3_notify.php", "notice", ""}, FixedCase{"203_notify.php", "notice", ""},
                      FixedCase{"4_set_option.php", "", ""}, FixedCase{"14_platform.php", "result_code", "2"},
                      FixedCase{"14_platform_assign.php", "", ""}, FixedCase{"2_leave.php", "", ""},
                      FixedCase{"2_assign.php", "user_id", "user_0"},
                      FixedCase{"202_assign.php", "user_id", "user_0"},
                      FixedCase{"302_add_platform.php", "user_id", "user_0"},
                      FixedCase{"302_remove_device.php", "user_id", "user_0"},
                      FixedCase{"114_set_passwd.php", "", ""}),
    [](const ::testing::TestParamInfo<FixedCase>& info) {
        std::string name = info.param.script;
        std::string out;
        for (char ch : name)
            if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
        return out;
    });

TEST_F(DemoServerLoginTest, TheSystemPagesAddressIsAWebAddress) {
    const std::string url = ask("1_issue.php")["url"].asString();
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

// Korea and Japan: "user_id"; a platform is unknown until it signs up, then found by its type and id.
TEST_F(DemoServerLoginTest, ASignedUpPlatformIsFoundAgainAndOnlyThatOne) {
    const Json::Value ridiv = body({{"platform_type", "4"}, {"platform_id", "r-1"}});
    EXPECT_EQ(ask("2_search.php", ridiv)["user_id"], "");

    Json::Value signUp = ridiv;
    signUp["nickname"] = "가게주인";
    const Json::Value made = ask("2_signup.php", signUp);
    EXPECT_EQ(made["result"], "0");
    EXPECT_EQ(made["user_id"], "user_0");
    EXPECT_EQ(made["nickname"], "가게주인");

    EXPECT_EQ(ask("2_search.php", ridiv)["user_id"], "user_0");
    EXPECT_EQ(ask("2_search.php", body({{"platform_type", "4"}, {"platform_id", "r-2"}}))["user_id"], "");
    EXPECT_EQ(ask("2_search.php", body({{"platform_type", "1"}, {"platform_id", "r-1"}}))["user_id"], "");
    EXPECT_EQ(accounts()[platformKey("4", "r-1")]["nickname"], "가게주인");
}

// A name-less sign-up is refused and records nothing.
TEST_F(DemoServerLoginTest, ASignUpWithoutANicknameIsRefused) {
    const Json::Value reply = ask("2_signup.php", body({{"platform_type", "4"}, {"platform_id", "r-1"}}));
    EXPECT_NE(reply["result"], "0");
    EXPECT_TRUE(accounts().empty());
}

// Global and stand-alone: the platform's and the device's accounts, both empty before the sign-up
// and the same player after it, the device too.
TEST_F(DemoServerLoginTest, TheGlobalLookupNamesThePlatformAndTheDeviceAccount) {
    for (const char* script : {"202_search.php", "302_search.php"}) {
        SCOPED_TRACE(script);
        engine::TestDriver::reset();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        const Json::Value google =
            body({{"platform_type", "2"}, {"platform_id", "g-1"}, {"device_id", "d-1"}});
        Json::Value before = ask(script, google);
        EXPECT_EQ(before["puser_id"], "");
        EXPECT_EQ(before["duser_id"], "");

        Json::Value signUp = google;
        signUp["nickname"] = "ab";
        const std::string signUpScript =
            std::string(script).replace(std::string(script).find("search"), 6, "signup");
        ASSERT_EQ(ask(signUpScript, signUp)["user_id"], "user_0");

        const Json::Value after = ask(script, google);
        EXPECT_EQ(after["puser_id"], "user_0");
        EXPECT_EQ(after["duser_id"], "user_0");
        EXPECT_EQ(after["pnickname"], "ab");
        const Json::Value device =
            ask(script, body({{"platform_type", "6"}, {"platform_id", "d-1"}, {"device_id", "d-1"}}));
        EXPECT_EQ(device["duser_id"], "user_0") << "the device met the same player";
    }
}

// Japan: the server gives the own ID (16 characters) at the sign-up; the ID login finds it.
TEST_F(DemoServerLoginTest, TheJapaneseSignUpGivesAnOwnIdThatTheIdLoginFinds) {
    EXPECT_NE(ask("102_login.php", body({{"platform_id", "DEMO000000000001"}}))["result"], "0");
    const Json::Value made =
        ask("102_signup.php", body({{"platform_type", "5"}, {"platform_id", ""}, {"nickname", "はな"}}));
    const std::string ownId = made["platform_id"].asString();
    EXPECT_EQ(ownId.size(), 16u) << ownId;
    EXPECT_EQ(made["user_id"], "user_0");
    const Json::Value again = ask("102_login.php", body({{"platform_id", ownId.c_str()}}));
    EXPECT_EQ(again["result"], "0");
    EXPECT_EQ(again["nickname"], "はな");
    EXPECT_EQ(ask("2_search.php", body({{"platform_type", "5"}, {"platform_id", ownId.c_str()}}))["user_id"],
              "user_0");
}

// The accounts are a file of the writable folder: a new launch on the same folder reads them.
TEST_F(DemoServerLoginTest, TheAccountsLiveInTheWritableFolder) {
    ask("2_signup.php", body({{"platform_type", "4"}, {"platform_id", "r-1"}, {"nickname", "ab"}}));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + "testserver/accounts.json";
    ASSERT_TRUE(files->isFileExist(path));
    Json::Value stored;
    ASSERT_TRUE(engine::parseJson(files->getStringFromFile(path), &stored));
    EXPECT_EQ(stored[platformKey("4", "r-1")]["user_id"], "user_0");
    files->removeFile(path);
    EXPECT_EQ(ask("2_search.php", body({{"platform_type", "4"}, {"platform_id", "r-1"}}))["user_id"], "");
}

// The app login: the session and every record the game reads after it.
TEST_F(DemoServerLoginTest, TheAppLoginCarriesTheSessionAndTheConfigurationRecords) {
    const Json::Value reply = ask("4_app_login.php");
    EXPECT_EQ(reply["result"], "0");
    EXPECT_EQ(reply["session"], demoserver::login::kSession);
    EXPECT_EQ(reply["user_type"], "1");
    EXPECT_GT(std::stoi(reply["beginner_time"].asString()), 0);
    for (const char* list : {"cfg_game", "cfg_date", "cfg_svr_date", "cfg_popup", "comeback"})
        EXPECT_TRUE(reply[list].isArray()) << list;
    ASSERT_EQ(reply["cfg_date"].size(), 1u);
    EXPECT_EQ(reply["cfg_date"][0]["type"], "25");
    ASSERT_EQ(reply["cfg_svr_date"].size(), 1u);
    EXPECT_EQ(reply["cfg_svr_date"][0]["type"], "91");
}

// A served scenario reaches the demo server's own replies too: the level-up shop's configuration
// row joins the app login's rows, which stay.
TEST_F(DemoServerLoginTest, AServedScenarioAddsItsRowsToTheAppLogin) {
    const Json::Value plain = ask("4_app_login.php");
    const auto hasRow19 = [](const Json::Value& reply) {
        for (const Json::Value& row : reply["cfg_game"])
            if (row["type"] == "19" && row["value"] == "1") return true;
        return false;
    };
    EXPECT_FALSE(hasRow19(plain));
    ASSERT_TRUE(demoserver::serve("levelup_shop"));
    const Json::Value served = ask("4_app_login.php");
    EXPECT_TRUE(hasRow19(served));
    for (const Json::Value& row : plain["cfg_game"]) {
        bool kept = false;
        for (const Json::Value& mine : served["cfg_game"]) kept = kept || mine == row;
        EXPECT_TRUE(kept) << row["type"].asString();
    }
    EXPECT_EQ(served["session"], plain["session"]);
    Json::Value game(Json::objectValue);
    demoserver::addScenarioMembers("4_game_login.php", &game);
    ASSERT_EQ(game["levelup_shop"].size(), 1u);
    EXPECT_EQ(game["levelup_shop"][0]["level"], "10");
}
// The nickname chosen at the sign-up is the player's name in the framework's profile; before a
// sign-up the demo player's.
TEST_F(DemoServerLoginTest, TheNicknameChosenAtTheSignUpIsTheProfilesName) {
    EXPECT_EQ(ask("8_get_profile.php")["nickname"], "nickname_0");
    ask("2_signup.php", body({{"nickname", "가게주인"}, {"platform_type", "1"}, {"platform_id", "p1"}}));
    EXPECT_EQ(demoserver::login::chosenNickname(), "가게주인");
    EXPECT_EQ(ask("8_get_profile.php")["nickname"], "가게주인");
    EXPECT_EQ(ask("8_get_profile.php", body({{"buddy_id", "buddy_1"}}))["nickname"], "민준네")
        << "another player's profile keeps its own name";
}

// Once signed up, the player has one name wherever it stands beside other players: the game login
// (the HUD's name; the rest of its row stays the demo player's), the profile, the rankings, the
// franchise's members and its chat. A Japanese profile edit renames it everywhere; chat lines
// written before keep the name they were written under.
TEST_F(DemoServerLoginTest, ThePlayerHasOneNameOnEveryReply) {
    const auto gameLogin = [] {
        auto* request = new engine::HttpRequest();
        Json::Value reply = TestHttpResponseDataFactory::create4GameLoginData(request);
        request->release();
        return reply;
    };
    const auto rowOf = [](const Json::Value& list, const char* idKey) {
        for (const Json::Value& row : list)
            if (row[idKey] == "user_0") return row;
        return Json::Value();
    };
    const auto names = [&] {
        const Json::Value week = ask("22_rank_week.php");
        const Json::Value event = ask("52_event_rank.php", body({{"event_no", "2"}}));
        return std::vector<std::string>{
            gameLogin()["nickname"].asString(),
            ask("8_get_profile.php")["nickname"].asString(),
            week["nick"].asString(),
            rowOf(week["rank_list"], "id")["nick"].asString(),
            event["nick"].asString(),
            rowOf(ask("30_frn_info.php", body({{"user_id", "user_0"}}))["user_list"], "user_id")["nickname"]
                .asString()};
    };
    const Json::Value before = gameLogin();
    EXPECT_EQ(before["nickname"], "nickname_0") << "nobody signed up yet";
    ask("2_signup.php", body({{"nickname", "가게주인"}, {"platform_type", "1"}, {"platform_id", "p1"}}));
    Json::Value form = body({{"user_id", "user_0"}, {"name", "골목식당"}});
    ASSERT_EQ(ask("30_frn_setup.php", form)["result"], "0");
    ask("31_msg_write.php", body({{"user_id", "user_0"}, {"msg", "안녕하세요"}}));
    EXPECT_EQ(names(), std::vector<std::string>(6, "가게주인"));
    Json::Value after = gameLogin();
    Json::Value demo = before;
    after.removeMember("nickname");
    demo.removeMember("nickname");
    EXPECT_EQ(after, demo) << "the rest of the game login's row";

    ask("108_set_profile.php", body({{"user_id", "user_0"}, {"nickname", "はな"}, {"mention", "よろしく"}}));
    EXPECT_EQ(names(), std::vector<std::string>(6, "はな"));
    ask("31_msg_write.php", body({{"user_id", "user_0"}, {"msg", "ただいま"}}));
    const Json::Value chat = ask("polling_31_frn_msg_read.php", body({{"user_id", "user_0"}}))["msg_list"];
    ASSERT_GE(chat.size(), 2u);
    EXPECT_EQ(chat[0]["nickname"], "はな") << "the newest line";
    EXPECT_EQ(chat[1]["nickname"], "가게주인");
}

// The first app login of a writable folder walks straight into the shop, the VIP and package shops
// offered on the shop-offer bar (configuration rows 13 and 15); a player coming back also finds the
// beginner package at the entry (row 14) and the daily bonus of its day.
TEST_F(DemoServerLoginTest, APlayerComingBackFindsTheBeginnerOfferAndTheDailyBonus) {
    const auto rows = [](const Json::Value& reply) {
        std::vector<std::string> out;
        for (const Json::Value& row : reply["cfg_game"])
            out.push_back(row["type"].asString() + ":" + row["value"].asString());
        return out;
    };
    const Json::Value first = ask("4_app_login.php");
    EXPECT_EQ(rows(first), (std::vector<std::string>{"13:1", "15:1"}));
    EXPECT_FALSE(first.isMember("daily"));
    for (int day = 2; day <= 6; ++day) {
        SCOPED_TRACE(day);
        const Json::Value back = ask("4_app_login.php");
        EXPECT_EQ(rows(back), (std::vector<std::string>{"13:1", "15:1", "14:1"}));
        EXPECT_EQ(back["daily_count"], std::to_string(day));
        EXPECT_EQ(back["weekly_count"], std::to_string(day == 6 ? 1 : day)) << "a new card after day 5";
        ASSERT_EQ(back["daily"].size(), 1u);
        // The attendance card of the bonus popup holds five days: two cards on its first row, three
        // on its second.
        ASSERT_EQ(back["weekly"].size(), 5u);
        for (Json::ArrayIndex d = 0; d < 5; ++d) EXPECT_EQ(back["weekly"][d]["count"], std::to_string(d + 1));
        GCInfo::getInstance()->setDailyData(back);
        EXPECT_TRUE(GCInfo::getInstance()->isDailyData()) << "the game reads it as a daily bonus";
        EXPECT_EQ(GCInfo::getInstance()->getDailyData().daily_count, day);
    }
}

// A sign-up makes a player that has logged in nowhere yet: whatever the writable folder's logins
// before it (the own ID lost with the settings, signed up anew), its first app login is a first
// launch's, with no beginner offer and no daily bonus; the next one comes back.
TEST_F(DemoServerLoginTest, ASignedUpPlayersFirstAppLoginIsAFirstLaunchs) {
    for (int before = 0; before < 3; ++before) ask("4_app_login.php");
    ASSERT_TRUE(ask("4_app_login.php").isMember("daily")) << "the folder's player comes back";
    ASSERT_EQ(ask("102_signup.php",
                  body({{"platform_type", "5"}, {"platform_id", ""}, {"nickname", "はな"}}))["result"],
              "0");
    const Json::Value first = ask("4_app_login.php");
    EXPECT_FALSE(first.isMember("daily"));
    EXPECT_EQ(first["cfg_game"].size(), 2u) << "no beginner offer";
    const Json::Value back = ask("4_app_login.php");
    EXPECT_EQ(back["daily_count"], "2");
}

// Whether the test server answered a sign-up, from its journal of requests: a sign-up of any
// edition, the framework's mark before it or not; not a look-up, nor a sign-up left unanswered.
TEST_F(DemoServerLoginTest, ASignUpAnsweredIsToldFromTheJournal) {
    const struct {
        const char* line;
        bool signUp;
    } cases[] = {
        {"framework 2_signup.php", true},
        {"framework 202_signup.php", true},
        {"302_signup.php", true},
        {"framework 102_signup.php", true},
        {"framework 2_search.php", false},
        {"framework 102_login.php", false},
        {"framework unanswered https://gc.example.com/2_signup.php", false},
        {"framework 43_signup_list.php", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        engine::Journal::instance().clear("testserver");
        EXPECT_FALSE(demoserver::login::answeredSignUp()) << "nothing answered yet";
        engine::Journal::instance().record("testserver", c.line);
        EXPECT_EQ(demoserver::login::answeredSignUp(), c.signUp);
    }
    engine::Journal::instance().clear("testserver");
}

// Damaged files of the demo server in the writable folder: an account whose user id or nickname
// is not text is unknown, an accounts file that does not read is kept aside and taken as empty, a
// login count past an int is clamped; each said in one log line, none ends the program.
struct DamagedFileCase {
    const char* name;
    const char* file;     // under the writable folder's "testserver/"
    std::string content;  // what the file holds
    const char* logged;   // the one line's words; "" for none
    bool keptAside;       // moved to ".corrupt"
    const char* count;    // the app login's "daily_count" and the count written back; "" for none
};

TEST_F(DemoServerLoginTest, ADamagedFileOfTheDemoServerIsTakenAsItsTableSays) {
    const std::string kNotText = "whose user_id or nickname is not text";
    const std::string kNotRead = "does not read, taken as empty; the file moved to ";
    const std::string kRecord = R"({"user_id":"user_0","nickname":"ab","platform_id":"r-1"})";
    const auto accountsWith = [](const std::string& record) {
        return R"({"4:r-1":)" + record + R"(,"5:r-1":)" + record + "}";
    };
    const std::vector<DamagedFileCase> cases = {
        {"a user id that is an object", "accounts.json",
         accountsWith(R"({"user_id":{"a":1},"nickname":"ab","platform_id":"r-1"})"), kNotText.c_str()},
        {"a user id that is a list", "accounts.json",
         accountsWith(R"({"user_id":[1],"nickname":"ab","platform_id":"r-1"})"), kNotText.c_str()},
        {"a user id that is a number", "accounts.json",
         accountsWith(R"({"user_id":7,"nickname":"ab","platform_id":"r-1"})"), kNotText.c_str()},
        {"a nickname that is an object", "accounts.json",
         accountsWith(R"({"user_id":"user_0","nickname":{"a":1},"platform_id":"r-1"})"), kNotText.c_str()},
        {"a record that is text", "accounts.json", accountsWith(R"("user_0")"), kNotText.c_str()},
        {"a file that does not parse", "accounts.json", R"({"4:r-1":{"user_id":"user_0")", kNotRead.c_str(),
         true},
        {"a file that is a list", "accounts.json", "[" + kRecord + "]", kNotRead.c_str(), true},
        {"an empty file", "accounts.json", "", kNotRead.c_str(), true},
        {"the largest int", "app_logins.txt", "2147483647", "", false, "2147483647"},
        {"the largest 64-bit number", "app_logins.txt", "9223372036854775807", "", false, "2147483647"},
        {"past every number", "app_logins.txt", "99999999999999999999999", "", false, "2147483647"},
        {"below zero", "app_logins.txt", "-2147483649", "", false, ""},
        {"no number", "app_logins.txt", "many", "", false, ""},
    };
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const DamagedFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestDriver::reset();
        files->addSearchPath(GAME_RES_DIR);
        const std::string path = files->getWritablePath() + "testserver/" + c.file;
        files->createDirectory(files->getWritablePath() + "testserver/");
        ASSERT_TRUE(files->writeStringToFile(c.content, path));
        const Json::Value ridiv = body({{"platform_type", "4"}, {"platform_id", "r-1"}});

        if (std::string(c.file) == "app_logins.txt") {
            const Json::Value reply = ask("4_app_login.php");
            EXPECT_EQ(reply["result"], "0");
            EXPECT_EQ(reply["daily_count"].asString(), c.count)
                << "the day of the daily bonus, none for a first";
            EXPECT_EQ(files->getStringFromFile(path), *c.count ? c.count : "1") << "the count written back";
            continue;
        }
        EXPECT_EQ(ask("2_search.php", ridiv)["user_id"], "") << "the account is unknown";
        std::vector<std::string> lines;
        for (const std::string& line : engine::TestDriver::journal("log"))
            if (line.find(c.logged) != std::string::npos) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u) << "one line for one look-up";
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        const Json::Value global = ask("202_search.php", ridiv);
        EXPECT_EQ(global["puser_id"], "");
        EXPECT_EQ(global["pnickname"], "");
        EXPECT_NE(ask("102_login.php", body({{"platform_id", "r-1"}}))["result"], "0");
        EXPECT_EQ(demoserver::login::chosenNickname(), "");
        EXPECT_EQ(ask("8_get_profile.php")["nickname"], "nickname_0");

        EXPECT_EQ(files->getStringFromFile(path + ".corrupt"), c.keptAside ? c.content : "");
        EXPECT_EQ(files->isFileExist(path + ".corrupt"), c.keptAside);
        Json::Value signUp = ridiv;
        signUp["nickname"] = "가게주인";
        ASSERT_EQ(ask("2_signup.php", signUp)["user_id"], "user_0");
        EXPECT_EQ(ask("2_search.php", ridiv)["user_id"], "user_0") << "the sign-up is found";
        if (c.keptAside) {
            EXPECT_EQ(files->getStringFromFile(path + ".corrupt"), c.content) << "the damaged copy stays";
        } else {
            Json::Value before;
            ASSERT_TRUE(engine::parseJson(c.content, &before));
            EXPECT_EQ(accounts()["5:r-1"], before["5:r-1"])
                << "the sign-up keeps the other records as they were";
        }
    }
}

// A file of the demo server past what it writes there is damaged: moved aside unread and taken as
// empty. One that cannot be read is not: it stays as it was, and nothing is written over it; once
// readable again its accounts are all there.
TEST_F(DemoServerLoginTest, AFilePastItsBoundIsMovedAsideAndAnUnreadableOneIsNotWrittenOver) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string accountsFile = R"({"4:r-1":{"user_id":"user_0","nickname":"ab","platform_id":"r-1"}})";
    const Json::Value ridiv = body({{"platform_type", "4"}, {"platform_id", "r-1"}});
    const Json::Value signUp = body({{"platform_type", "4"}, {"platform_id", "r-1"}, {"nickname", "new"}});
    struct Case {
        const char* file;
        const char* bound;
        const std::string* content;
    };
    const std::string count = "5";
    const Case cases[] = {{"accounts.json", "1048576", &accountsFile}, {"app_logins.txt", "64", &count}};
    for (const Case& c : cases) {
        for (const bool sparse : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (sparse ? ", a hole to 3 GiB" : ", padded past the bound"));
            engine::TestDriver::reset();
            files->addSearchPath(GAME_RES_DIR);
            const std::string path = files->getWritablePath() + "testserver/" + c.file;
            files->createDirectory(files->getWritablePath() + "testserver/");
            // Whitespace before what the file holds, which its reader skips.
            ASSERT_TRUE(sparse ? unreadable::makeSparse(path, 3ull << 30, *c.content)
                               : files->writeStringToFile(std::string(2u << 20, ' ') + *c.content, path));
            const long size = files->getFileSize(path);
            if (std::string(c.file) == "accounts.json") {
                EXPECT_EQ(ask("2_search.php", ridiv)["user_id"], "") << "the account is unknown";
            } else {
                EXPECT_EQ(ask("4_app_login.php")["daily_count"].asString(), "") << "a first login";
            }
            ASSERT_EQ(files->entryAt(path + ".corrupt"), engine::FileUtils::Entry::File) << "moved aside";
            EXPECT_EQ(files->getFileSize(path + ".corrupt"), size);
            EXPECT_TRUE(engine::TestDriver::journalContains(
                "log", path + " is damaged (larger than " + c.bound + " bytes)"));
            if (std::string(c.file) == "accounts.json") {
                ASSERT_EQ(ask("2_signup.php", signUp)["user_id"], "user_0");
                EXPECT_EQ(ask("2_search.php", ridiv)["user_id"], "user_0") << "the sign-up is written anew";
            } else {
                EXPECT_EQ(files->getStringFromFile(path), "1") << "the count written anew";
            }
        }
        for (unreadable::Kind kind : unreadable::kKinds) {
            SCOPED_TRACE(std::string(c.file) + ", " + unreadable::nameOf(kind));
            engine::TestDriver::reset();
            files->addSearchPath(GAME_RES_DIR);
            const std::string path = files->getWritablePath() + "testserver/" + c.file;
            files->createDirectory(files->getWritablePath() + "testserver/");
            ASSERT_TRUE(unreadable::plant(kind, path, *c.content));
            const std::string before = unreadable::stateOf(path);
            {
                unreadable::NoReadOverride guard;
                ASSERT_TRUE(guard.ok());
                if (std::string(c.file) == "accounts.json") {
                    EXPECT_EQ(ask("2_search.php", ridiv)["user_id"], "");
                    EXPECT_EQ(ask("2_signup.php", signUp)["user_id"], "user_0");
                } else {
                    EXPECT_EQ(ask("4_app_login.php")["daily_count"].asString(), "");
                }
            }
            EXPECT_EQ(unreadable::stateOf(path), before) << "left as it was";
            EXPECT_EQ(files->entryAt(path + ".corrupt"), engine::FileUtils::Entry::Missing);
            EXPECT_TRUE(engine::TestDriver::journalContains(
                "log", path + " cannot be read (" + unreadable::reasonOf(kind) + ")"));
            if (kind == unreadable::Kind::NoPermission) {
                unreadable::restore(path);
                if (std::string(c.file) == "accounts.json") {
                    EXPECT_EQ(accounts()["4:r-1"]["nickname"], "ab") << "the account is all there";
                } else {
                    EXPECT_EQ(ask("4_app_login.php")["daily_count"].asString(), "6");
                }
            }
            unreadable::restore(path);
        }
    }
}

// The version check names data version 1 and the version list; the packages of the resource tree
// bring every listed file into the writable folder, where a real download leaves it, with nothing
// sent to the network.
TEST_F(DemoServerLoginTest, TheDataDownloadIsServedFromThePackagedContent) {
    demoserver::login::servePackages();
    const Json::Value version = TestHttpResponseDataFactory::createAppVersionData();
    EXPECT_EQ(version["db_version"], "1");
    EXPECT_EQ(version["db_url"], demoserver::login::kDataVersionListUrl);
    EXPECT_EQ(version["new_version"], MyDevice::getInstance()->getAppVersionName()) << "the newest app";
    EXPECT_FALSE(version["new_version"].asString().empty());
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    GCDataVersionManager* manager = GCDataVersionManager::create(parent, version);
    ASSERT_NE(manager, nullptr);
    parent->addChild(manager);
    manager->goDownLoad();
    for (int i = 0; i < 600 && engine::UserDefault::getInstance()->getIntegerForKey("downLoadKey", 0) == 0;
         ++i)
        engine::TestDriver::step();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("downLoadKey", 0), 1);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = files->getWritablePath() + "files/";
    for (const char* file :
         {"downLoadDb/DataVersionDb", "gm/code_fix/data_db/data_db.sqlite",
          "gm/code_fix/fran_db/fran_db.sqlite", "gm/code_fix/text/text.plist", "gc/db/GCDownDb"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(files->isFileExist(root + file));
        EXPECT_TRUE(files->getDataFromFile(root + file) ==
                    files->getDataFromFile(GAME_RES_DIR + "/download/files/" + file))
            << "the packaged file, byte for byte";
    }
    for (const char* key : {"data_db_version", "fran_db_version", "text_version", "gc_db_version"})
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(key, 0), 1) << key;
}

// Test mode's login scene is the framework's own, with its whole chain.
TEST_F(DemoServerLoginTest, TestModesLoginSceneIsTheFrameworksLogin) {
    for (bool testMode : {false, true}) {
        HttpClientHelper::getInstance()->setTestMode(testMode);
        EXPECT_NE(testsupport::findNode<LoginLayer>(GameCenterAdaptor::createLoginScene()), nullptr)
            << "test mode " << testMode;
    }
    HttpClientHelper::getInstance()->setTestMode(false);
}

}  // namespace
