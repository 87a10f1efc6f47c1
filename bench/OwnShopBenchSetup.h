// Set-up shared by the benchmarks that build the own shop: the packaged tree, a fixed clock and the
// test server answering every request the scene sends itself with a failure, so the shop stays as
// the benchmark builds it. Runs once per program.
#pragma once

#include <string>

#include "base/util/DownFileUtils.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "network/HttpClientHelper.h"
#include "support/TestPaths.h"
#include "test/TestServer.h"

namespace benchshop {

inline void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::TestDriver::reset();
    // After the reset, which turns the output on.
    engine::setLogToStdout(false);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    DownFileUtils::getInstance()->init();
    engine::Clock::setFixed(1700000000);
    HttpClientHelper::getInstance()->setTestMode(true);
    TestServer::install();
    TestServer::getInstance()->setAnswer(
        [](const std::string&, const std::string&) { return std::string("{\"result\":\"1\"}"); });
}

}  // namespace benchshop
