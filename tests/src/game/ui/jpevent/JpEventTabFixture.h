// Fixture of the event tab and window tests: the loopback game server, a signed-in player, edition 2
// (the group tables are its own), the fixed clock, the event sheets, and the sample events held by
// the manager at times around the clock. Replies come from tests/data/jpevent.
#pragma once

#include <json/json.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "../control/ShopWindowFixture.h"
#include "base/util/Edition.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/manager/JpEventManager.h"
#include "src/support/TestDataJson.h"

class JpEventTabFixture : public ShopWindowFixture {
protected:
    static constexpr long kNow = 1700000000;

    void SetUp() override {
        ShopWindowFixture::SetUp();
        useEdition(edition::Japan);
        engine::Clock::setFixed(kNow);
        ServerManager::getInstance()->setServerTime(kNow);
        PlayerUser::getInstance()->setNickName("Player One");
        // The rank rows' photos come from the loopback server too: with no image server set their
        // addresses name no host, and each fetch would wait on a name lookup.
        GCInfo::getInstance()->setImageServer(server->base() + "img/");
        for (const char* sheet : {"ui_image/ui_jpevent.plist", "ui_image/ui_jpevent_lang.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
                DownFileUtils::getInstance()->getUiPath(sheet)))
                << sheet;
        }
        answerScripts();
    }

    static Json::Value reply(const std::string& name) { return testsupport::readDataJson("jpevent/" + name); }
    static Json::Value result(const char* code) {
        Json::Value v(Json::objectValue);
        if (code) v["result"] = code;
        return v;
    }

    // Holds event `no` in the manager: running (state 2) by default, or in results (3), over (4, held
    // until the manager's next step) or before its start (0). Group events open their entry an hour
    // before the start.
    static JpEvent* hold(int no, int state = 2, bool isNew = false) {
        long start = kNow - 100, end = kNow + 3600;
        if (state == 3) end = kNow - 10;
        if (state == 0) start = kNow + 100;
        const long reward = state == 4 ? kNow - 5 : end + 3600;
        if (state == 4) end = kNow - 10;
        JpEvent* event = no == 5 ? JpEventGroup::create(no, start, end, reward, isNew, start - 3600, start)
                                 : JpEvent::create(no, start, end, reward, isNew);
        EXPECT_NE(event, nullptr) << no;
        if (!event) return nullptr;
        event->update();
        JpEventManager::getInstance()->addJpEvent(event);
        return event;
    }

    // Each script answers its queued replies in turn, then the last again; unknown scripts "0".
    void answerScripts() {
        server->setAnswer([this](const std::string& path, const Json::Value&) {
            const std::string script = path.substr(path.rfind('/') + 1);
            std::lock_guard<std::mutex> lock(replyMutex);
            auto it = queued.find(script);
            if (it == queued.end() || it->second.empty()) return result("0");
            Json::Value v = it->second.front();
            if (it->second.size() > 1) it->second.erase(it->second.begin());
            return v;
        });
    }
    void queue(const std::string& script, const Json::Value& v) {
        std::lock_guard<std::mutex> lock(replyMutex);
        queued[script].push_back(v);
    }
    void setReplies(const std::string& script, const std::vector<Json::Value>& v) {
        std::lock_guard<std::mutex> lock(replyMutex);
        queued[script] = v;
    }
    // Forgets every queued reply (under the lock: a request still in the air is answered meanwhile).
    void clearReplies() {
        std::lock_guard<std::mutex> lock(replyMutex);
        queued.clear();
    }

    // Puts a tab on the scene (its enter sends its request) and lets the replies in.
    template <class T>
    T* enter(T* tab) {
        EXPECT_NE(tab, nullptr);
        if (!tab) return nullptr;
        tab->retain();
        held.push_back(tab);
        scene->addChild(tab);
        pump();
        return tab;
    }
    // Takes a tab off and puts it back, as a switch of tabs does.
    void reenter(engine::Node* tab) {
        tab->removeFromParentAndCleanup(false);
        scene->addChild(tab);
        pump();
    }
    void TearDown() override {
        for (engine::Node* n : held) {
            n->removeFromParent();
            n->release();
        }
        held.clear();
        ShopWindowFixture::TearDown();
    }
    // Children of the scene of type T.
    template <class T>
    int countOnScene() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    int sent(const std::string& script) const { return static_cast<int>(bodies(script).size()); }

    std::mutex replyMutex;
    std::map<std::string, std::vector<Json::Value>> queued;
    std::vector<engine::Node*> held;
};
