// Fixture of the platform tests: a fresh engine with a running scene, a fresh scripted host and
// fresh platform managers.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "host/ScriptedHost.h"
#include "platform/AdjustManager.h"
#include "platform/DialogManager.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterManager.h"
#include "platform/GuestManager.h"
#include "platform/IAPManager.h"
#include "platform/IgawManager.h"
#include "platform/ImagePicker.h"
#include "platform/MyDevice.h"
#include "platform/NhnToastManager.h"
#include "platform/ProgressManager.h"
#include "platform/PushManager.h"
#include "platform/RakutenManager.h"
#include "platform/RidivManager.h"
#include "platform/ShareManager.h"

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::ScriptedHost::reset();  // first, so answers still in flight are dropped by the reset
        engine::TestDriver::reset();
        destroyManagers();
        edition::set(edition::Korea);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
    }
    void TearDown() override {
        engine::TestDriver::step();  // drains the pool of what the test made
        destroyManagers();
        edition::set(edition::Korea);
    }
    static void destroyManagers() {
        engine::destroyAllSingletons();
        ImagePicker::getInstance()->clearTarget();
    }
    static std::string json(const Json::Value& v) { return host::ScriptedHost::jsonText(v); }
    static Json::Value parse(const std::string& text) {
        Json::Value v;
        Json::Reader().parse(text, v);
        return v;
    }
    // Calls made to one host method, in order.
    static std::vector<host::HostCall> calls(const char* cls, const char* method) {
        return host::ScriptedHost::callsTo(cls, method);
    }
    template <class T>
    int countOnScene() const {
        int n = 0;
        for (auto* child : scene->getChildren()) {
            if (dynamic_cast<T*>(child)) ++n;
        }
        return n;
    }

    engine::Scene* scene = nullptr;
};

// Writes the downloaded text dictionary with these entries and reloads it.
void writeDictionary(const std::vector<std::pair<std::string, std::string>>& entries);
