// Fixture of the package window tests: the shop fixture with the loopback server answering every
// script with "result" 0 and the keys a case sets, the device clock fixed, and the counts the
// package windows change (package units, rebuy times, requests, store calls).
#pragma once

#include <json/json.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "base/util/StringUtil.h"
#include "game/manager/InvenPackageManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "host/ScriptedHost.h"

class PackageShopFixture : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        InvenPackageManager::getInstance()->clear();
        server->setAnswer([this](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = "0";
            for (const auto& key : reply_.getMemberNames()) reply[key] = reply_[key];
            return reply;
        });
    }
    void TearDown() override {
        InvenPackageManager::getInstance()->clear();
        edition::set(edition::Korea);
        ShopFixture::TearDown();
    }
    void answer(const Json::Value& reply) { reply_ = reply; }
    // Runs frames until the requests in the air are answered and handled.
    void settle() {
        for (int i = 0; i < 6; ++i) {
            if (engine::HttpClient::getInstance()->getPendingCount() > 0) pump();
            engine::TestDriver::step();
        }
    }
    // The box of a failed reply's code (row 1 when the table lacks the code's row).
    static int failShown(int code) {
        return popupsShown(code) + (DataDB::getInstance()->getPopupData(code) ? 0 : popupsShown(1));
    }
    // Message boxes shown that were not built from a popup-table row (the buy confirmation).
    static int boxesShown() {
        int n = 0;
        for (const auto& line : engine::TestDriver::journal("popup")) n += line == "BasePopupLayer row 0";
        return n;
    }
    static long now() { return static_cast<long>(engine::Clock::now()); }
    static int held(int packageNo) { return InvenPackageManager::getInstance()->getNum(packageNo, 0); }
    static std::string remainText(int seconds) {
        std::string text;
        GCCommonUtil::splitRemainTimeData(seconds, text);
        return text;
    }
    static std::vector<std::string> purchases() {
        std::vector<std::string> out;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIap, "purchase"))
            out.push_back(call.args.at(0).s);
        return out;
    }
    static int retentions() {
        return static_cast<int>(host::ScriptedHost::callsTo(host::classes::kIgaw, "retention").size());
    }
    // The mark the cell's overlay shows, "" for none.
    template <class Cell>
    static std::string overlayMark(Cell* cell) {
        engine::Node* overlay = cell->getStateOverlay();
        if (!overlay) return "";
        for (engine::Node* child : overlay->getChildren())
            if (child->getName().rfind("shop_itemstatemark_", 0) == 0) return child->getName();
        return "<no mark>";
    }

    Json::Value reply_{Json::objectValue};
};
