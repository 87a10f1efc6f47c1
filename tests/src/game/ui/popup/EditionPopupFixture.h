// Fixture of the transfer code and language popup tests: the notice popup fixture in the global
// edition, with the packaged framework texts (the remaining-time captions) in the writable folder and
// answers by script from the loopback game server.
#pragma once

#include <fstream>
#include <map>
#include <string>

#include "NoticePopupFixture.h"
#include "base/util/FileManager.h"
#include "gamecenter/layer/PreLoginLayer.h"
#include "src/support/SceneQuery.h"
#include "support/TestPaths.h"

class EditionPopupFixture : public NoticePopupFixture {
protected:
    void SetUp() override {
        NoticePopupFixture::SetUp();
        useEdition(edition::Global);
        copyFrameworkTexts();
    }

    static void copyFrameworkTexts() {
        const std::string dir = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
        engine::FileUtils::getInstance()->createDirectory(dir);
        std::ifstream in(std::string(GAME_RES_DIR) + "/download/files/gc/db/GCDownDb", std::ios::binary);
        ASSERT_TRUE(in.good()) << "the packaged framework texts";
        std::ofstream out(dir + "GCDownDb", std::ios::binary);
        out << in.rdbuf();
    }

    // Answers each script with its reply (a script without one gets {"result": "0"}).
    void answerScripts(const std::map<std::string, Json::Value>& replies) {
        server->setAnswer([replies](const std::string& script, const Json::Value&) {
            for (const auto& [name, reply] : replies)
                if (script.size() >= name.size() &&
                    script.compare(script.size() - name.size(), name.size(), name) == 0)
                    return reply;
            Json::Value ok(Json::objectValue);
            ok["result"] = "0";
            return ok;
        });
    }
    static Json::Value result(const char* code) {
        Json::Value reply(Json::objectValue);
        if (code) reply["result"] = code;
        return reply;
    }
    template <class T>
    static T* inScene() {
        return testsupport::findInRunningScene<T>();
    }
    // The login scene was asked for: its pre-login layer runs after the next frame.
    static bool wentToLogin() {
        engine::TestDriver::step();
        return inScene<PreLoginLayer>() != nullptr;
    }
    // Presses the back key on the top-most window.
    static void backKey(engine::Node* window) {
        auto* layer = dynamic_cast<engine::Layer*>(window);
        ASSERT_NE(layer, nullptr);
        layer->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    }
};
