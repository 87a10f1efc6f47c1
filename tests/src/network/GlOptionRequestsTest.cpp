// The option and account-link rows of the global and Korean free editions, each sent to the loopback
// game server.
#include "RowTable.h"
#include "base/util/Edition.h"
#include "game/manager/GameManager.h"
#include "host/ScriptedHost.h"
#include "network/requests/GlOptionRequests.h"
#include "network/requests/InappRequests.h"
#include "network/requests/SocialRequests.h"

namespace {

using namespace rowtable;

class GlOptionRequestsTest : public RowTableTest {
protected:
    void SetUp() override {
        RowTableTest::SetUp();
        host::ScriptedHost::deviceText("getUUID", "uuid-55");
        GCInfo::getInstance()->setPlatformId("ridiv-77");
        before = edition::current();
        setEdition(edition::Global);
    }
    void TearDown() override {
        setEdition(before);
        RowTableTest::TearDown();
    }
    static void setEdition(int e) {
        edition::set(e);
        GameManager::getInstance()->setLocaleType(e);
    }
    int before = 0;
};

TEST_F(GlOptionRequestsTest, EachRowSendsItsScriptAndExactBody) {
    const std::string identity = R"("platform_type":6,"platform_id":"ridiv-77","device_id":"uuid-55")";
    runRows({
        {"214_language.php", make<GlOptionLanguageCodeHandler>("ja"), R"("lang_code":"ja")",
         reads<&GlOptionLanguageCodeHandler::getLanguageCode>(), values("ja")},
        {"214_facebook.php", make<GlOptionFacebookConnectHandler>("fb-1", true),
         R"("facebook_id":"fb-1","connect":1)", reads<&GlOptionFacebookConnectHandler::getIsFlag>(),
         values(true)},
        {"214_facebook.php", make<GlOptionFacebookConnectHandler>("fb-1", false),
         R"("facebook_id":"fb-1","connect":0)", reads<&GlOptionFacebookConnectHandler::getIsFlag>(),
         values(false)},
        {"214_linkage_code.php", make<GlOptionLinkCodeHandler>(), R"("platform_type":6)"},
        {"214_linkage_check.php", make<GlOptionLinkCheckHandler>(), R"("platform_type":6)"},
        {"214_linkage_user.php", make<GlOptionLinkUserHandler>("LK-123"),
         R"("platform_type":6,"linkage_code":"LK-123")"},
        {"214_linkage_assign.php", make<GlOptionLinkAssignHandler>("old-user", "LK-123"),
         identity + R"(,"linkage_id":"old-user","linkage_code":"LK-123")"},
        {"314_linkage_assign.php", make<KrFreeOptionLinkAssignHandler>("old-user", ""),
         identity + R"(,"linkage_id":"old-user","linkage_code":"")"},
    });
}

TEST_F(GlOptionRequestsTest, PlatformTypeIsSixWithoutAStoredOneInTheGlobalAndKoreanFreeEditions) {
    struct Case {
        int edition;
        int stored;  // 0: none stored
        int sent;
    } cases[] = {{edition::Global, 0, 6}, {edition::KoreaFree, 0, 6}, {edition::Global, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        setEdition(c.edition);
        if (c.stored) GCInfo::getInstance()->setPlatformType(c.stored);
        GlOptionLinkCodeHandler::create([](RequestHandler*) {})->request();
        pump();
        EXPECT_EQ(lastBody()["platform_type"], c.sent);
    }
}

TEST_F(GlOptionRequestsTest, AMissingDeviceUuidIsSentAsEmptyText) {
    host::ScriptedHost::deviceNullText("getUUID");
    KrFreeOptionLinkAssignHandler::create("id", "code", [](RequestHandler*) {})->request();
    pump();
    EXPECT_EQ(lastBody()["device_id"], "");
}

TEST_F(GlOptionRequestsTest, SecretValuesNeverReachTheLog) {
    server->setAnswer([](const std::string&, const Json::Value&) {
        Json::Value reply(Json::objectValue);
        reply["result"] = "0";
        reply["linkage_code"] = "RC-9911";
        return reply;
    });
    struct Case {
        const char* script;
        Make make;
        std::vector<std::string> secrets;
    } cases[] = {
        {"214_linkage_user.php", make<GlOptionLinkUserHandler>("LK-5544"), {"LK-5544", "RC-9911"}},
        {"214_linkage_assign.php",
         make<GlOptionLinkAssignHandler>("old-user", "LK-6655"),
         {"LK-6655", "RC-9911"}},
        {"6_set_coupon.php", make<CouponHandler>("CP-7766"), {"CP-7766"}},
        {"18_charge_inapp.php",
         make<ChargeInappHandler>(1, "o", "SG-8877", "DT-9988"),
         {"SG-8877", "DT-9988"}},
        {"18_gift_inapp.php",
         make<GiftInappHandler>("b", 1, "o", "SG-1122", "DT-2233"),
         {"SG-1122", "DT-2233"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        engine::TestDriver::clearJournal();
        c.make([](RequestHandler*) {})->request();
        pump();
        EXPECT_EQ(server->last().path, std::string("/gs/") + c.script);
        EXPECT_GT(countLog(c.script), 0) << "the send and receive lines are there";
        EXPECT_GT(countLog("***"), 0);
        EXPECT_EQ(countLog(kSession), 0);
        for (const auto& secret : c.secrets) EXPECT_EQ(countLog(secret), 0) << secret;
    }
}

TEST_F(GlOptionRequestsTest, RowTableNamesSevenClassesOnce) {
    expectRowTable(kGlOptionRequestRows, 7, 0);
}

}  // namespace
