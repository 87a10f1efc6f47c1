// Fixture of the reply builder tests: the packaged sample data, a fixed clock, a seeded generator,
// and a small live farm (area 1) and store (area 2) known to the area manager.
#pragma once

#include <json/json.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/network/HttpRequest.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectFactory.h"
#include "game/user/PlayerUser.h"
#include "src/base/ui/UiFixture.h"
#include "src/support/SampleDataRows.h"
#include "test/TestHttpResponseDataFactory.h"

namespace replytest {

constexpr long kNow = 1700000000;

using Builder = Json::Value (*)(engine::HttpRequest*);

inline Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &v, &errors)) << text << ": " << errors;
    return v;
}

inline std::string text(const Json::Value& v) {
    return Json::FastWriter().write(v);
}

// The update block with the members of `extra` added or replaced.
inline Json::Value withBlock(const std::string& extra) {
    Json::Value v = parse(
        R"({"result":"0","award":"0","award_list":[],"level_quest":[],"daily_quest":[],"event_quest":[],
            "jp_quest":[]})");
    const Json::Value more = parse(extra);
    for (const std::string& key : more.getMemberNames()) v[key] = more[key];
    return v;
}

// Calls a builder with a request framed as the transport frames it in test mode.
inline Json::Value call(Builder build, const std::string& json, const std::string& url = "x.php") {
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    const std::string body = "tag=1&size=" + std::to_string(json.size()) + "&data=" + json;
    request->setRequestData(body.data(), body.size());
    Json::Value reply = build(request);
    request->release();
    return reply;
}

// A row of a builder table: the request JSON and the members its reply has beyond the update block.
struct Case {
    const char* name;
    Builder build;
    const char* request;
    const char* beyondBlock;
};

inline void expectReplies(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json::Value reply = call(c.build, c.request);
        EXPECT_EQ(reply, withBlock(c.beyondBlock)) << c.request << " -> " << text(reply);
    }
}

inline int assertLines(const std::string& needle) {
    int n = 0;
    for (const std::string& line : engine::Journal::instance().lines("assert"))
        n += line.find(needle) != std::string::npos;
    return n;
}

}  // namespace replytest

class TestRepliesFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Clock::setFixed(replytest::kNow);
        engine::seedRandom(7);
        farm = FarmArea::create(nullptr, 1, 3, 101, 0);
        store = StoreArea::create(nullptr, 2, 2, 201, 0);
        ASSERT_NE(farm, nullptr);
        ASSERT_NE(store, nullptr);
        scene->addChild(farm);
        scene->addChild(store);
        AreaManager::getInstance()->addArea(farm);
        AreaManager::getInstance()->addArea(store);
        engine::Journal::instance().clear();
    }
    void TearDown() override {
        AreaManager::getInstance()->clear();
        UiFixture::TearDown();
    }
    // A built object of that number placed on the area at the tile.
    template <class T = FixedObject>
    T* place(Area* area, int objectNo, engine::Vec2 tile) {
        FixedObject* o = FixedObjectFactory::create(objectNo, 1, false, 0);
        EXPECT_NE(o, nullptr) << objectNo;
        if (!o) return nullptr;
        area->placeObjectWithTileCoord(o, tile);
        auto* typed = dynamic_cast<T*>(o);
        EXPECT_NE(typed, nullptr) << objectNo;
        return typed;
    }
    static void setPlayer(int level, int64_t xp) {
        PlayerUser::getInstance()->setLevel(level);
        PlayerUser::getInstance()->setXp(xp);
    }

    FarmArea* farm = nullptr;
    StoreArea* store = nullptr;
};
