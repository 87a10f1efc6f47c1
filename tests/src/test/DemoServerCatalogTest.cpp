// The demo server with the fixed table answers every request the client can send: each row of the
// framework's request table in each edition and each game-server request of the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "gamecenter/http/GCPacketTable.h"
#include "support/TestPaths.h"
#include "test/DemoServer.h"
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

}  // namespace
