// The demo server with the fixed table answers every request the client can send: each row of the
// framework's request table in each edition and each game-server request of the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/TestDriver.h"
#include "gamecenter/http/GCPacketTable.h"
#include "support/TestPaths.h"
#include "test/DemoServer.h"
#include "test/DemoServerRoutes.h"
#include "test/TestHttpResponseDataFactory.h"

// Every module's header and REQUEST_MODULE_TABLES, generated from src/network/requests/*.def.
#include "RequestModules.inc"

namespace {

class DemoServerCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TestDriver::reset();
        engine::FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        _edition = edition::current();
    }
    void TearDown() override {
        edition::set(_edition);
        engine::TestDriver::reset();
    }
    static bool answered(const std::string& script) {
        Json::Value reply;
        return demoserver::answer(script, Json::Value(Json::objectValue), &reply) && reply.isObject();
    }
    int _edition = 0;
};

TEST_F(DemoServerCatalogTest, EveryFrameworkRequestIsAnsweredInEveryEdition) {
    for (int ed : {edition::Korea, edition::Japan, edition::Global, edition::KoreaFree}) {
        edition::set(ed);
        for (const gcpacket::Row& row : gcpacket::rows()) {
            const std::string script = row.script.at(ed);
            // The version check is the test server's own row.
            if (&row == &gcpacket::row(gcpacket::R::AppVersion)) continue;
            EXPECT_TRUE(answered(script)) << "edition " << ed << ": " << row.function << " " << script;
        }
    }
}

TEST_F(DemoServerCatalogTest, EveryGameServerRequestIsAnswered) {
    std::vector<request::RowInfo> rows;
#define ADD_MODULE_ROWS(table) rows.insert(rows.end(), std::begin(table), std::end(table));
    REQUEST_MODULE_TABLES(ADD_MODULE_ROWS)
#undef ADD_MODULE_ROWS
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> fixed;
    for (size_t i = 0; i < TestHttpResponseDataFactory::rowCount(); ++i)
        fixed.push_back(TestHttpResponseDataFactory::rows()[i].script);
    for (const request::RowInfo& row : rows) {
        const bool inTable = std::find(fixed.begin(), fixed.end(), row.script) != fixed.end();
        EXPECT_TRUE(inTable || answered(row.script)) << row.name << " " << row.script;
    }
}

// What answers a game-server request, in the order that wins: the fixed table, the routes of each
// domain, then the reply files. An entry that a place before it answers is never read: a route or a
// file entry of a table row's script, a second route of a script, a file entry of a script an
// earlier file holds. A route reads the files' entry of its script as its base, so that entry is
// read. A framework script reaches no table row, only the routes and the files.
TEST_F(DemoServerCatalogTest, NoAnswerIsShadowedByAPlaceThatAnswersFirst) {
    std::vector<std::string> framework;
    for (const gcpacket::Row& row : gcpacket::rows())
        for (int ed : {edition::Korea, edition::Japan, edition::Global, edition::KoreaFree})
            framework.push_back(row.script.at(ed));
    const auto isFramework = [&](const std::string& script) {
        return std::find(framework.begin(), framework.end(), script) != framework.end();
    };
    const std::string table = "the table of TestHttpResponseDataFactory.cpp";
    std::map<std::string, std::string> tableRows;
    for (size_t i = 0; i < TestHttpResponseDataFactory::rowCount(); ++i)
        tableRows.emplace(TestHttpResponseDataFactory::rows()[i].script, table);
    // Each script and the first place of its kind (routes, files) that answers it; the table
    // answers the game server alone.
    const auto take = [&](std::map<std::string, std::string>& first, const std::string& script,
                          const std::string& place) {
        if (!isFramework(script) && tableRows.count(script)) {
            ADD_FAILURE() << script << " in " << place << " is never read: " << table << " answers it first";
            return;
        }
        const auto taken = first.emplace(script, place);
        EXPECT_TRUE(taken.second) << script << " in " << place << " is never read: " << taken.first->second
                                  << " answers it first";
    };
    std::map<std::string, std::string> routed, filed;
    const std::pair<const demoserver::Routes*, const char*> domains[] = {
        {&demoserver::kSocialRoutes, "DemoServerSocial.cpp"},
        {&demoserver::kFranchiseRoutes, "DemoServerFranchise.cpp"},
        {&demoserver::kGameRoutes, "DemoServerGame.cpp"},
        {&demoserver::kLoginRoutes, "DemoServerLogin.cpp"},
    };
    for (const auto& [routes, file] : domains)
        for (size_t i = 0; i < routes->count; ++i)
            take(routed, routes->rows[i].script, std::string("the routes of ") + file);
    size_t entries = 0;
    for (size_t i = 0; i < demoserver::kReplyFileCount; ++i) {
        const std::string name = demoserver::kReplyFiles[i];
        Json::Value replies;
        ASSERT_TRUE(engine::parseJson(engine::FileUtils::getInstance()->getStringFromFile(name), &replies) &&
                    replies.isObject())
            << name;
        for (const std::string& script : replies.getMemberNames()) {
            ++entries;
            take(filed, script, "content/res/" + name);
        }
    }
    EXPECT_GT(entries, 0u) << "no reply file was read";
}

}  // namespace
