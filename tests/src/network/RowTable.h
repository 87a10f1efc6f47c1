// One table of catalogue rows: each case makes its request, sends it to the loopback game server and
// checks the script, the exact body (as parsed and as the compact text on the wire), that the
// callback runs once, and the accessors before and after the reply.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FakeObjects.h"
#include "NetTestSupport.h"
#include "engine/Random.h"
#include "game/manager/ServerManager.h"
#include "network/RequestTemplate.h"

namespace rowtable {

using Make = std::function<RequestHandler*(const RequestHandler::Callback&)>;
using Read = std::function<std::string(RequestHandler*)>;

// The request of class X made from these arguments, the callback last.
template <class X, class... A>
Make make(A... args) {
    return [=](const RequestHandler::Callback& cb) -> RequestHandler* { return X::create(args..., cb); };
}

inline std::string show(const std::string& v) {
    return '"' + v + '"';
}
inline std::string show(const char* v) {
    return show(std::string(v));
}
inline std::string show(bool v) {
    return v ? "true" : "false";
}
inline std::string show(int v) {
    return std::to_string(v);
}
inline std::string show(long v) {
    return std::to_string(v);
}
inline std::string show(long long v) {
    return std::to_string(v);
}
inline std::string show(const void* p) {
    std::ostringstream out;
    out << p;
    return out.str();
}

// The values as the accessors' reading shows them.
template <class... V>
std::string values(const V&... v) {
    std::string s;
    ((s += (s.empty() ? "" : ",") + show(v)), ...);
    return s;
}

template <class C, class R>
C* classOf(R (C::*)() const);

// Reads the accessors, in order, of the request's class.
template <auto... Getters>
Read reads() {
    return [](RequestHandler* h) -> std::string {
        std::string s;
        auto one = [&](auto getter) {
            using C = std::remove_pointer_t<decltype(classOf(getter))>;
            auto* r = dynamic_cast<C*>(h);
            s += (s.empty() ? "" : ",") + (r ? show((r->*getter)()) : std::string("<wrong class>"));
        };
        (one(Getters), ...);
        return s;
    };
}
inline Read none() {
    return [](RequestHandler*) { return std::string(); };
}

struct Row {
    const char* script;
    Make make;
    std::string keys;  // the body's members besides "user_id" and "session"
    Read read = none();
    std::string values;
    FixedObject* object = nullptr;  // the ObjectHandler's object, when the row has one
};

}  // namespace rowtable

// Fixture of the catalogue tables: an area 4, an object standing at (3.9, 7.0) of the server's frame
// in it, and server time kOffset seconds ahead of the device.
class RowTableTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ServerManager::getInstance()->setServerTime(static_cast<long>(engine::Clock::now() + kOffset));
        area = new FakeArea(4, 20, 20);
        object = new FakeObject();
        object->v.area = area;
        object->v.no = 3201;
        object->v.type = 32;
        object->v.direction = 1;
        object->v.tile = engine::Vec2(3.9f, 7.0f);
    }
    void TearDown() override {
        NetTest::TearDown();
        object->release();
        area->release();
    }
    static constexpr int64_t kOffset = 5000;
    // The object keys of the fixture's object.
    static constexpr const char* kObjectKeys = R"("area_no":4,"x_no":3,"y_no":7,"obj_no":3201)";

    void runRows(const std::vector<rowtable::Row>& rows) {
        for (const rowtable::Row& row : rows) {
            SCOPED_TRACE(row.script);
            CallbackSpy spy;
            std::string afterReply = "<no callback>";
            spy.inspect = [&](RequestHandler* h) { afterReply = row.read(h); };
            RequestHandler* r = row.make(spy.callback());
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->getUrl(), url(row.script));
            EXPECT_EQ(row.read(r), row.values) << "accessors before the reply";
            auto* objectRequest = dynamic_cast<ObjectHandler*>(r);
            EXPECT_EQ(objectRequest != nullptr, row.object != nullptr) << "base";
            if (objectRequest) {
                EXPECT_EQ(objectRequest->getObject(), row.object);
            }
            r->request();
            pump();
            const GameServerStub::Received got = server->last();
            EXPECT_EQ(got.path, std::string("/gs/") + row.script);
            Json::Value expected;
            const std::string text = "{" + row.keys + (row.keys.empty() ? "" : ",") + "\"session\":\"" +
                                     kSession + "\",\"user_id\":\"" + kPlayer + "\"}";
            // Read as the server stub reads what it gets.
            Json::CharReaderBuilder builder;
            std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &expected, nullptr)) << text;
            EXPECT_EQ(got.body, expected) << "exactly the row's keys";
            EXPECT_EQ(got.json, GameServerStub::compact(expected)) << "JSON types as the row gives them";
            ASSERT_EQ(spy.count(), 1u);
            EXPECT_EQ(afterReply, row.values) << "accessors after the reply";
        }
    }
    // Each request is refused at creation: null, one log line naming the script and the reason,
    // nothing sent.
    struct Refusal {
        const char* line;
        std::function<RequestHandler*()> make;
    };
    void expectRefusals(const std::vector<Refusal>& refusals) {
        for (const Refusal& c : refusals) {
            SCOPED_TRACE(c.line);
            engine::TestDriver::clearJournal();
            EXPECT_EQ(c.make(), nullptr);
            EXPECT_EQ(countLog("Request refused: "), 1);
            EXPECT_EQ(countLog(c.line), 1);
        }
        EXPECT_TRUE(server->received().empty());
    }
    // The body of the last request the server got.
    Json::Value lastBody() const { return server->last().body; }

    FakeArea* area = nullptr;
    FakeObject* object = nullptr;
};

namespace rowtable {

// Every row's class once, and the number of rows on an ObjectHandler base.
template <size_t N>
void expectRowTable(const request::RowInfo (&table)[N], size_t classes, int objectRows) {
    std::set<std::string> names, scripts;
    int objects = 0;
    for (const auto& row : table) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(scripts.insert(row.script).second) << row.script;
        objects += row.objectBase;
    }
    EXPECT_EQ(N, classes);
    EXPECT_EQ(objects, objectRows);
}

}  // namespace rowtable
