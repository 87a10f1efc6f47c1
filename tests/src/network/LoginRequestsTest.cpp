// The login, purchase, option and shop-state rows, each sent to the loopback game server.
#include <set>

#include "NetTestSupport.h"
#include "network/requests/LoginRequests.h"

namespace {

class TestArea : public Area {
public:
    explicit TestArea(int no) : _no(no) {}
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}
    int getNo() override { return _no; }

private:
    int _no;
};

using LoginRequestsTest = NetTest;

Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

TEST_F(LoginRequestsTest, EachRowSendsItsScriptAndExactBody) {
    Owned<TestArea> area(new TestArea(7));
    struct Case {
        const char* name;
        std::function<RequestHandler*(const RequestHandler::Callback&)> make;
        const char* script;
        const char* body;
    } cases[] = {
        {"server state", [](auto cb) { return ServerStateCheckHandler::create(cb); }, "chk_service.php",
         R"({"session":"sess-7f3a","user_id":"gc-user-9"})"},
        {"recharge",
         [](auto cb) { return RechargeHandler::create("pid.gold", "GPA.1", "sig+/=&", "{\"d\":1}", cb); },
         "3_recharge.php",
         R"({"order_no":"GPA.1","payment":1,"payment_data":"sig+/=&","payment_id":"pid.gold","payment_sign":"{\"d\":1}","session":"sess-7f3a","user_id":"gc-user-9"})"},
        {"before login", [](auto cb) { return BeforeLoginHandler::create("u-arg", cb); },
         "4_before_login.php", R"({"session":"sess-7f3a","user_id":"u-arg"})"},
        {"game login", [](auto cb) { return GameLoginHandler::create("u-arg", cb); }, "4_game_login.php",
         R"({"session":"sess-7f3a","user_id":"u-arg"})"},
        {"push on off on",
         [](auto cb) {
             return SetOptionHandler::create({true, false, true}, cb);
         },
         "4_set_option.php",
         R"({"push":[{"no":0,"state":1},{"no":1,"state":0},{"no":2,"state":1}],"session":"sess-7f3a","user_id":"player-1"})"},
        {"no switches", [](auto cb) { return SetOptionHandler::create({}, cb); }, "4_set_option.php",
         R"({"push":[],"session":"sess-7f3a","user_id":"player-1"})"},
        {"buddy's area", [&area](auto cb) { return FactoryInfoHandler::create("buddy-2", area.get(), cb); },
         "4_factory_info.php", R"({"area_no":7,"session":"sess-7f3a","user_id":"buddy-2"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CallbackSpy spy;
        RequestHandler* r = c.make(spy.callback());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getUrl(), url(c.script));
        r->request();
        pump();
        const auto got = server->last();
        EXPECT_EQ(got.method, "POST");
        EXPECT_EQ(got.path, std::string("/gs/") + c.script);
        EXPECT_EQ(got.tag, "1");
        EXPECT_EQ(got.size, std::to_string(got.data.size())) << "size is the encoded length";
        EXPECT_EQ(got.data, GameServerStub::encode(got.json)) << "the payload goes unescaped";
        EXPECT_EQ(got.json, std::string(c.body) + "\n") << "compact, names in byte order, final line feed";
        EXPECT_EQ(got.body, parse(c.body));
        ASSERT_EQ(spy.count(), 1u);
        EXPECT_EQ(spy.replies[0]["result"], "0");
    }
}

TEST_F(LoginRequestsTest, AccessorsKeepTheArgumentsAfterTheReply) {
    Owned<TestArea> area(new TestArea(3));
    std::string pid, order;
    Area* seen = nullptr;
    RechargeHandler* r = RechargeHandler::create("p1", "o1", "d", "s", [&](RequestHandler* h) {
        pid = static_cast<RechargeHandler*>(h)->getPid();
        order = static_cast<RechargeHandler*>(h)->getOrderNo();
    });
    EXPECT_EQ(r->getPid(), "p1");
    EXPECT_EQ(r->getOrderNo(), "o1");
    r->request();
    FactoryInfoHandler* f = FactoryInfoHandler::create(
        "me", area.get(), [&](RequestHandler* h) { seen = static_cast<FactoryInfoHandler*>(h)->getArea(); });
    f->request();
    pump();
    EXPECT_EQ(pid, "p1");
    EXPECT_EQ(order, "o1");
    EXPECT_EQ(seen, area.get());
}

TEST_F(LoginRequestsTest, FactoryInfoWithoutAnAreaIsRefusedWithOneLine) {
    EXPECT_EQ(FactoryInfoHandler::create("me", nullptr, [](RequestHandler*) {}), nullptr);
    EXPECT_EQ(countLog("Request refused: 4_factory_info.php"), 1);
    EXPECT_TRUE(server->received().empty());
}

TEST_F(LoginRequestsTest, RowTableNamesEachClassOnceWithAModuleScript) {
    std::set<std::string> names, scripts;
    for (const auto& row : kLoginRequestRows) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(scripts.insert(row.script).second) << row.script;
        EXPECT_FALSE(row.objectBase);
    }
    EXPECT_EQ(names.size(), 6u);
}

}  // namespace
