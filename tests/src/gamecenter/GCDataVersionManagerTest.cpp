// The data-file download screen against the real downloader and the loopback server: the version
// list and the data packages are zips written with minizip; the scripted host answers memory,
// network state and keep-screen-on.
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RecordingLoginLayer.h"
#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/network/AssetDownloader.h"
#include "engine/text/Label.h"
#include "gamecenter/dataDownLoad/GCDataVersionManager.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "host/ScriptedHost.h"
#include "platform/MyDevice.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/gamecenter/GCTestDb.h"
#include "src/support/DataFolder.h"
#include "src/support/SceneQuery.h"
#include "support/LinkedFolder.h"
#include "support/LoopbackServer.h"
#include "support/TestPaths.h"

namespace {

using engine::TestDriver;
using engine::Vec2;
using host::ScriptedHost;

// A path that can't be opened gives an empty string, not a test failure. The size-bound test leans
// on this: after a failed install it compares the missing package file with "". Binary mode keeps
// zip and database bytes unchanged.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A zip of the given files, as bytes.
std::string zipBytes(const std::string& scratch,
                     const std::vector<std::pair<std::string, std::string>>& files) {
    // APPEND_STATUS_CREATE starts a new archive over whatever the scratch path held, so publish
    // can pass the same scratch.zip for one package after another.
    zipFile zf = zipOpen64(scratch.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zf, nullptr);
    for (const auto& f : files) {
        zip_fileinfo info{};
        // Entries are deflated, so the archive's size depends on its content: random bytes stay
        // about as long as they were, while a run of zeros shrinks to very little. The two size
        // tests below use one kind each.
        EXPECT_EQ(zipOpenNewFileInZip64(zf, f.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        zipWriteInFileInZip(zf, f.second.data(), static_cast<unsigned>(f.second.size()));
        zipCloseFileInZip(zf);
    }
    // Closing writes the zip's central directory, so the bytes may be read back only after this
    // call; read earlier, they would not form a complete archive.
    zipClose(zf, nullptr);
    return readFile(scratch);
}

// One row of the version list together with the package it points to. The strings are borrowed
// pointers, so they must outlive the publish call; string literals do. title and folder go into
// SQL unescaped and must not contain a single quote.
struct Row {
    int no;
    const char* title;
    int version;
    const char* path;  // on the loopback server
    const char* folder;
};

// The fixture puts a screen under a recording login layer and feeds it from a loopback server. A
// test publishes packages, opens the screen with a login reply, lets run() step the frames, then
// reads the outcome from the login's completion count, the popup, the settings store and the
// server's request log.
class DownloadScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptedHost::reset();
        testsupport::keepFileManagerFolder();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        w = FileManager::getInstance()->getWritablePath();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        login = RecordingLoginLayer::create();
        // Only the download screen's own pixels: the login's colour stays out of the shots.
        login->setOpacity(0);
        scene->addChild(login);
        TestDriver::step();
        // The handler looks the path up when the request arrives, so publish and unpublish take
        // effect on the running server. A path missing from the map is answered with status 500,
        // which is how a test makes one download fail.
        server = std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& r) {
            std::lock_guard<std::mutex> lock(mutex);
            LoopbackServer::Reply reply;
            auto hit = packages.find(r.path);
            if (hit == packages.end()) {
                reply.status = 500;
            } else {
                reply.body = hit->second;
            }
            return reply;
        });
        // 1000 is enough for the default data_size of "10", and it is the boundary that the memory
        // test compares with 1000 and 1001.
        ScriptedHost::availableMemory(1000);
        ScriptedHost::deviceInt("getNetworkState", 1);
        edition::set(edition::Global);  // downloads without the question on network 1
    }
    // The fixture's own reference goes first, then the scene and the engine state, and the server
    // last, so it is still there while the screen and its downloader are torn down.
    void TearDown() override {
        if (screen) screen->release();
        TestDriver::reset();
        server.reset();
    }

    // The version list zip at /list.zip and one package per row.
    void publish(const std::vector<Row>& rows) {
        std::string sql =
            "CREATE TABLE dataVersionDb (no INTEGER, title TEXT, memorySize INTEGER, version INTEGER, url "
            "TEXT, "
            "versionKey TEXT, folder TEXT);";
        // The lock is held until the new list is in place, so no request sees new packages with an
        // old list. std::mutex is not recursive: nothing called from here, newTexts included, may
        // take it again.
        std::lock_guard<std::mutex> lock(mutex);
        for (const Row& r : rows) {
            // Row 8 of kFive becomes (8, 'text', 10, 6, its server address, 'ver_8',
            // 'gm/code_fix/text/'). 'ver_8' is the settings key under which the installed version
            // is stored, and the tests read and preset it by that name.
            sql += "INSERT INTO dataVersionDb VALUES (" + std::to_string(r.no) + ", '" + r.title + "', 10, " +
                   std::to_string(r.version) + ", '" + server->url(r.path) + "', 'ver_" +
                   std::to_string(r.no) + "', '" + r.folder + "');";
            std::vector<std::pair<std::string, std::string>> files = {
                {"package_" + std::to_string(r.no) + ".txt", "version " + std::to_string(r.version)}};
            // Package 22 also carries a text database, so a test can see that the words change
            // once it is installed.
            if (r.no == 22) files.push_back({"GCDownDb", readFile(newTexts())});
            packages[r.path] = zipBytes(w + "scratch.zip", files);
        }
        const std::string list = w + "scratch_list/DataVersionDb";
        // The list is written as a real database file, then zipped under the entry name
        // DataVersionDb. The map is not cleared first: packages from an earlier publish stay
        // reachable unless a row here uses the same path.
        gctest::writeDb(list, sql);
        packages["/list.zip"] = zipBytes(w + "scratch.zip", {{"DataVersionDb", readFile(list)}});
    }
    // From here on a request for this path gets status 500, though the published list still names
    // it.
    void unpublish(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        packages.erase(path);
    }
    // Writes the database that goes into package 22, with text 4 reading 'new words', and returns
    // its path. publish calls it with the mutex held, so it must not lock.
    std::string newTexts() {
        const std::string path = w + "scratch_texts/GCDownDb";
        gctest::writeDb(path,
                        "CREATE TABLE gameCenterText (no INTEGER, text TEXT);"
                        "INSERT INTO gameCenterText VALUES (4, 'new words');"
                        "CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type "
                        "INTEGER, reward_no INTEGER, reward_qty INTEGER);" +
                            std::string(gctest::kDownInviteTables));
        return path;
    }
    // Counts requests since the server started, not since the last open. A test that runs the
    // screen twice has to subtract the earlier count.
    size_t fetched(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : server->requests()) n += r.path == path;
        return n;
    }

    // A null version leaves db_version out of the reply altogether, which is not the same as an
    // empty string. The size is sent as text, so tests can pass malformed or huge numbers.
    Json::Value reply(const char* version, const char* size = "10") const {
        Json::Value v(Json::objectValue);
        if (version) v["db_version"] = version;
        v["data_size"] = size;
        v["db_url"] = server->url("/list.zip");
        return v;
    }
    // Releases the fixture's hold on the previous screen but does not take that screen off the
    // login layer, which is why loops call removeFromParent before the next open. The retain keeps
    // the pointer valid after the screen removes itself, so its parent can still be asked for.
    GCDataVersionManager* open(const Json::Value& r) {
        if (screen) screen->release();
        screen = GCDataVersionManager::create(login, r);
        EXPECT_NE(screen, nullptr);
        screen->retain();
        login->addChild(screen);
        return screen;
    }
    // Frames until the screen has gone or shows a popup; each busy downloader is waited for.
    void run() {
        // At 0.1 s a frame, 400 frames cover 40 s of game time. Waiting for the busy workers first
        // means that real download time does not use up the frames.
        for (int i = 0; i < 400; ++i) {
            for (engine::Node* child : screen->getChildren())
                if (auto* d = dynamic_cast<engine::AssetDownloader*>(child))
                    if (d->isDownloading()) d->waitForWorker(10000);
            TestDriver::step(1, 0.1f);
            // A screen without a parent has left by itself; a popup means it stopped to say
            // something. Since both end the loop, the caller must still check which of them
            // happened.
            if (!screen->getParent() || popup()) return;
        }
        ADD_FAILURE() << "the download screen neither finished nor failed";
    }
    GCPopUp* popup() const { return testsupport::findNode<GCPopUp>(screen); }
    // False when there is no popup, and also when the text number has no words, so a missing text
    // can't pass for a match. A negative check therefore holds without a popup too, and tests pair
    // it with a positive one where that matters.
    bool popupSays(int clientText) const {
        GCPopUp* p = popup();
        if (!p) return false;
        const std::string words = GCClientTextDb::getInstance()->getGameCenterText(clientText);
        return !words.empty() && gctest::hasLabel(p, words);
    }
    engine::UserDefault* store() const { return engine::UserDefault::getInstance(); }
    // One flag for each recorded call, in call order, so a test can check both the switch to on
    // and the value put back afterwards.
    std::vector<bool> keepScreenCalls() const {
        std::vector<bool> out;
        for (const auto& c : ScriptedHost::callsTo(host::classes::kMyDevice, "setKeepScreenOn"))
            out.push_back(!c.args.empty() && c.args[0].i != 0);
        return out;
    }
    // The table has no rows: what counts is that the file exists. With a stored downLoadKey but no
    // such file, the screen resets the versions and downloads again.
    void writeInstalledList() {
        gctest::writeDb(w + "files/downLoadDb/DataVersionDb",
                        "CREATE TABLE dataVersionDb (no INTEGER, title TEXT, memorySize INTEGER, version "
                        "INTEGER, url TEXT, versionKey TEXT, folder TEXT);");
    }

    std::string w;
    engine::Scene* scene = nullptr;
    RecordingLoginLayer* login = nullptr;
    // Holds one reference, taken in open and given back by the next open or by TearDown. A test
    // that releases it earlier must set it to null.
    GCDataVersionManager* screen = nullptr;
    // Guards packages, which the test fills while the server's handler may be reading it.
    std::mutex mutex;
    std::map<std::string, std::string> packages;
    // Declared after mutex and packages, so it is destroyed before them; its handler uses both.
    std::unique_ptr<LoopbackServer> server;
};

// The tests rely on the order: downloads go by ascending number, so 22 is the fourth and 30 the
// last. 1, 3, 8 and 22 each replace data held by a singleton, while 30 belongs to none of those.
const std::vector<Row> kFive = {
    {1, "data", 4, "/data.zip", "gm/code_fix/data_db/"},
    {3, "franchise", 2, "/fran.zip", "gm/code_fix/fran_db/"},
    {8, "text", 6, "/text.zip", "gm/code_fix/text/"},
    {22, "gc", 3, "/gc.zip", "gc/db/"},
    {30, "other", 9, "/other.zip", "gm/other/"},
};

TEST_F(DownloadScreenTest, UpToDateCompletesInsideCreateAndLeavesOnce) {
    writeInstalledList();
    store()->setIntegerForKey("downLoadKey", 7);
    MyDevice::getInstance()->setKeepScreenOn(true);
    // Clears the record after the line above, so that the test's own call is not counted among the
    // screen's.
    ScriptedHost::clearCalls();
    // With 7 stored, both an equal version and a lower one count as up to date. The completion
    // count is cumulative: 1 after "7", 2 after "6".
    for (const char* version : {"7", "6"}) {
        open(reply(version));
        EXPECT_EQ(login->dataVersionCompletions(), version[0] == '7' ? 1 : 2) << version;
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(screen->getGauge(), nullptr);
        // Completion was already reported during create, before open attached the screen. The
        // screen therefore stays attached until the next frame and removes itself then.
        EXPECT_EQ(screen->getParent(), login);
        TestDriver::step();
        EXPECT_EQ(screen->getParent(), nullptr);
    }
    EXPECT_EQ(server->requests().size(), 0u);
    EXPECT_EQ(keepScreenCalls(), (std::vector<bool>{true, true, true, true}));  // on, then back as it was
    EXPECT_TRUE(ScriptedHost::keepScreenOn());
}

TEST_F(DownloadScreenTest, AbsentVersionWithNoKeyCompletes) {
    // No version in the reply and no stored key means there is nothing to fetch. The list file is
    // missing here too, but without a stored key that does not force a download.
    open(reply(nullptr));
    EXPECT_EQ(login->dataVersionCompletions(), 1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(ScriptedHost::keepScreenOn());
}

TEST_F(DownloadScreenTest, MemoryEqualToTheSizeIsEnoughAndAboveItOnlyLeavesTheGame) {
    // Korea asks before downloading even on network 1, so having enough memory shows up as the
    // question's popup instead of a download that has already begun.
    edition::set(edition::Korea);
    open(reply("3", "1000"));
    EXPECT_TRUE(popupSays(8)) << "enough memory: the question";
    open(reply("3", "1001"));
    ASSERT_TRUE(popupSays(7));
    EXPECT_FALSE(popupSays(8));
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), nullptr) << "off the back-key stack";
    popup()->clickOk(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_EQ(login->dataVersionCompletions(), 0);
}

// The host reports free memory in 64 bits: several gigabytes are enough for a small download.
TEST_F(DownloadScreenTest, GigabytesFreeAreEnoughForASmallDownload) {
    edition::set(edition::Korea);
    const long long gib = 1024LL * 1024 * 1024;
    // These amounts break if cut to 32 bits: 3 GiB turns negative, 4 and 8 GiB become 0, and 8 GiB
    // + 999 becomes 999, one short of the 1000 needed.
    for (long long free : {3 * gib, 4 * gib, 8 * gib, 8 * gib + 999}) {
        ScriptedHost::availableMemory(free);
        open(reply("3", "1000"));
        EXPECT_FALSE(popupSays(7)) << free;
        EXPECT_TRUE(popupSays(8)) << free << ": the question";
        screen->removeFromParent();
    }
    // The counterpart to the loop: 999 really free is still too little for 1000.
    ScriptedHost::availableMemory(999);
    open(reply("3", "1000"));
    EXPECT_TRUE(popupSays(7));
}

TEST_F(DownloadScreenTest, TheQuestionComesFirstExceptGlobalOnNetworkOne) {
    struct Case {
        edition::Type edition;
        int network;
        bool asks;
    } cases[] = {
        {edition::Global, 1, false}, {edition::Global, 0, true}, {edition::Global, 2, true},
        {edition::Korea, 1, true},   {edition::Japan, 1, true},  {edition::KoreaFree, 1, true},
    };
    // Needed because a case that doesn't ask starts its download inside open. The gauge exists
    // once a download has begun, so it serves as the sign of that.
    publish(kFive);
    for (const Case& c : cases) {
        edition::set(c.edition);
        ScriptedHost::deviceInt("getNetworkState", c.network);
        open(reply("3"));
        EXPECT_EQ(popupSays(8), c.asks) << c.edition << " " << c.network;
        EXPECT_EQ(screen->getGauge() != nullptr, !c.asks) << c.edition << " " << c.network;
        if (c.asks) {
            EXPECT_TRUE(gctest::hasLabel(popup(), GCClientTextDb::getInstance()->getGameCenterText(9)));
            EXPECT_TRUE(gctest::hasLabel(popup(), GCClientTextDb::getInstance()->getGameCenterText(10)));
        }
        screen->removeFromParent();
    }
    // The second button downloads, the first leaves the game.
    edition::set(edition::Korea);
    open(reply("3"));
    // clickClose stands for the second button here and clickOk for the first, so the names of the
    // handlers do not tell which one downloads.
    popup()->clickClose(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(screen->getGauge(), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    screen->removeFromParent();
    open(reply("3"));
    popup()->clickOk(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(screen->getGauge(), nullptr);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(DownloadScreenTest, EveryOutdatedFileIsFetchedInstalledAndItsOwnerDropped) {
    publish(kFive);
    store()->setIntegerForKey("ver_8", 6);  // already current
    // This file sits exactly where package 22 unpacks, in gc/db/, so installing the package must
    // replace it.
    gctest::writeDb(
        w + "files/gc/db/GCDownDb",
        "CREATE TABLE gameCenterText (no INTEGER, text TEXT);"
        "INSERT INTO gameCenterText VALUES (4, 'old words');"
        "CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type INTEGER, "
        "reward_no INTEGER, reward_qty INTEGER);" +
            std::string(gctest::kDownInviteTables));
    // Reading a text loads the old database and creates the singleton. With the three calls below,
    // each of the four owners exists before the download, so one that is missing afterwards was
    // dropped by the screen.
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(4), "old words");
    DataDB::getInstance();
    DownDic::getInstance();
    GCFranChiseDb::getInstance();
    MyDevice::getInstance()->setKeepScreenOn(false);
    ScriptedHost::clearCalls();

    open(reply("12"));
    run();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(login->dataVersionCompletions(), 1);
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey"), 12);
    for (const Row& r : kFive) {
        EXPECT_EQ(store()->getIntegerForKey(("ver_" + std::to_string(r.no)).c_str()), r.version) << r.no;
        // File 8 was stored as version 6, the same as in the list, so it is skipped: no request,
        // and its key keeps the value the test gave it.
        EXPECT_EQ(fetched(r.path), r.no == 8 ? 0u : 1u) << r.no;
        if (r.no != 8) {
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(w + "files/" + r.folder + "package_" +
                                                                      std::to_string(r.no) + ".txt"))
                << r.no;
        }
    }
    EXPECT_EQ(fetched("/list.zip"), 1u);
    EXPECT_FALSE(DataDB::hasInstance());
    EXPECT_FALSE(GCFranChiseDb::hasInstance());
    EXPECT_TRUE(DownDic::hasInstance()) << "the text file was current";
    // Must come before the next line, since getInstance creates the object again. The new object
    // then reads the freshly installed file and finds the new words.
    EXPECT_FALSE(GCTextDb::hasInstance());
    EXPECT_EQ(GCTextDb::getInstance()->getGameCenterText(4), "new words");
    EXPECT_EQ(keepScreenCalls(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine::Journal::instance().contains("log", "NEXT UPDATE VERSION"));
    EXPECT_TRUE(engine::Journal::instance().contains("log", "complete!"));
}

// A version-list folder that is a link to a folder elsewhere goes as a link: the files it points
// to stay, and the list is written into a folder of the writable folder's own.
TEST_F(DownloadScreenTest, ALinkedListFolderIsRemovedAsALinkAndTheListWrittenInside) {
    publish(kFive);
    LinkedFolder outside(w + "files/downLoadDb/");
    open(reply("12"));
    run();
    EXPECT_EQ(login->dataVersionCompletions(), 1);
    // This check is needed beside the file check below: a list written through a standing link
    // would also be found at that path.
    EXPECT_FALSE(outside.linkStands());
    EXPECT_TRUE(outside.filesSurvive());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(w + "files/downLoadDb/DataVersionDb"));
}

TEST_F(DownloadScreenTest, AFailureKeepsTheInstalledFilesAndTheNextRunFetchesTheRest) {
    publish(kFive);
    // Files 1, 3 and 8 are installed by then, 22 fails, and 30 is not requested at all.
    unpublish("/gc.zip");  // the fourth of five fails with HTTP 500
    MyDevice::getInstance()->setKeepScreenOn(true);
    ScriptedHost::clearCalls();
    open(reply("12"));
    run();
    ASSERT_TRUE(popupSays(15));
    // With -1 as the default, a result of 0 shows that the key was really stored as 0 and is not
    // merely absent.
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey", -1), 0);
    // A version is stored for each file once it is installed, not at the end of the run. That is
    // what lets the next run skip these three.
    for (int no : {1, 3, 8})
        EXPECT_GT(store()->getIntegerForKey(("ver_" + std::to_string(no)).c_str()), 0) << no;
    for (int no : {22, 30})
        EXPECT_EQ(store()->getIntegerForKey(("ver_" + std::to_string(no)).c_str()), 0) << no;
    EXPECT_EQ(login->dataVersionCompletions(), 0);
    // The restart destroys the screen: keep-screen-on is back as it was.
    screen->removeFromParent();
    screen->release();
    screen = nullptr;
    EXPECT_EQ(keepScreenCalls(), (std::vector<bool>{true, true}));

    // The server's log keeps growing, so the counts so far are saved and subtracted after the
    // second run.
    std::map<std::string, size_t> before;
    for (const char* path : {"/list.zip", "/data.zip", "/fran.zip", "/text.zip", "/gc.zip", "/other.zip"})
        before[path] = fetched(path);
    EXPECT_EQ(before["/other.zip"], 0u);
    // Puts /gc.zip back, so the second run can get past the point where the first one stopped.
    publish(kFive);
    open(reply("12"));
    run();
    EXPECT_EQ(login->dataVersionCompletions(), 1);
    // The list is fetched anew on each run; of the packages, just the failed one and the one
    // behind it are requested.
    const std::map<std::string, size_t> again = {{"/list.zip", 1}, {"/data.zip", 0}, {"/fran.zip", 0},
                                                 {"/text.zip", 0}, {"/gc.zip", 1},   {"/other.zip", 1}};
    for (const auto& a : again) EXPECT_EQ(fetched(a.first) - before[a.first], a.second) << a.first;
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey"), 12);
}

TEST_F(DownloadScreenTest, AKeyWithoutTheListFileResetsAndFetchesEveryFile) {
    publish(kFive);
    // Every file is marked as current, so without a reset nothing would be downloaded. One request
    // per package below proves that the stored versions were cleared.
    for (const Row& r : kFive) store()->setIntegerForKey(("ver_" + std::to_string(r.no)).c_str(), r.version);
    store()->setIntegerForKey("downLoadKey", 5);
    open(reply("5"));  // not newer, but the list file is missing
    // The flag and the zeroed key are already there when open returns, before a single frame has
    // run.
    EXPECT_TRUE(store()->getBoolForKey("downLoadFileErrorKey"));
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey", -1), 0);
    run();
    EXPECT_EQ(login->dataVersionCompletions(), 1);
    for (const Row& r : kFive) EXPECT_EQ(fetched(r.path), 1u) << r.no;
    // The default of true makes this fail if the key is absent: the flag must have been stored as
    // false.
    EXPECT_FALSE(store()->getBoolForKey("downLoadFileErrorKey", true));
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey"), 5);
}

TEST_F(DownloadScreenTest, FullProgressChangesTheStatusOnceAndTheGaugeFollowsEveryReport) {
    publish(kFive);
    open(reply("3"));
    ASSERT_NE(screen->getStatusLabel(), nullptr);
    const std::string title = GCClientTextDb::getInstance()->getGameCenterText(1);
    const auto texts = GCClientTextDb::getInstance();
    // Global edition: the word first.
    EXPECT_EQ(screen->getStatusLabel()->getString(), texts->getGameCenterText(11) + " " + title);
    // The test calls onProgress itself and steps no frame, so the values checked are the ones it
    // passed in.
    screen->onProgress(40);
    EXPECT_FLOAT_EQ(screen->getGauge()->getPercentage(), 40);
    EXPECT_EQ(screen->getStatusLabel()->getString(), texts->getGameCenterText(11) + " " + title);
    screen->onProgress(100);
    EXPECT_EQ(screen->getStatusLabel()->getString(), texts->getGameCenterText(12) + " " + title);
    // Overwrites the text by hand. If a second report of 100 set the status again, the marker
    // would be gone.
    screen->getStatusLabel()->setString("marker");
    screen->onProgress(100);
    EXPECT_EQ(screen->getStatusLabel()->getString(), "marker");
    EXPECT_FLOAT_EQ(screen->getGauge()->getPercentage(), 100);
    screen->removeFromParent();

    edition::set(edition::Korea);
    ScriptedHost::deviceInt("getNetworkState", 1);
    open(reply("3"));
    popup()->clickClose(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(screen->getStatusLabel()->getString(), title + " " + texts->getGameCenterText(11));
}

TEST_F(DownloadScreenTest, RefusedFoldersAndAddressesTakeTheFailurePath) {
    const std::string outside = w + "keep/";
    // From the files/ folder, both "../keep/" and "gm/../../keep/" lead here, so the precious file
    // would be the one hit if such a folder were accepted.
    engine::FileUtils::getInstance()->createDirectory(outside);
    std::ofstream(outside + "precious.txt") << "x";
    // Another package installed before, with the version list: a refused folder leaves both.
    publish({{30, "other", 9, "/other.zip", "gm/other/"}});
    open(reply("2"));
    run();
    ASSERT_EQ(login->dataVersionCompletions(), 1);
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(w + "files/gm/other/package_30.txt"));
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist(w + "files/downLoadDb/DataVersionDb"));
    struct Case {
        const char* folder;
        const char* path;
    } cases[] = {
        {"../keep/", "/bad.zip"}, {"/abs/", "/bad.zip"},  {"", "/bad.zip"},
        {"a\\b/", "/bad.zip"},    {"C:/x/", "/bad.zip"},  {"gm/../../keep/", "/bad.zip"},
        {"gm/ok/", "/bad.tar"},   {".", "/dot.zip"},      {"./", "/dotslash.zip"},
        {"././/", "/dots.zip"},   {"//", "/slashes.zip"},
    };
    // The cases cover paths that climb out, absolute and drive paths, a backslash, an address that
    // isn't a .zip, and spellings such as "./" or "//" that name no folder of their own and would
    // mean files/ itself.
    for (const Case& c : cases) {
        // A valid package is served at the case's address, so a request would succeed. Zero
        // requests therefore means that the row was refused before anything was sent.
        publish({{1, "data", 4, c.path, c.folder}});
        // Keeps row 1 outdated; a row that counted as current would be skipped and its folder not
        // tried.
        store()->setIntegerForKey("ver_1", 0);
        open(reply("3"));
        run();
        EXPECT_TRUE(popupSays(15)) << c.folder << " " << c.path;
        EXPECT_EQ(fetched(c.path), 0u) << c.folder << " " << c.path;
        EXPECT_EQ(store()->getIntegerForKey("ver_1"), 0);
        // Still the 1 from the first install above: no refused case reports completion.
        EXPECT_EQ(login->dataVersionCompletions(), 1);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(w + "files/gm/other/package_30.txt"))
            << c.folder;
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(w + "files/downLoadDb/DataVersionDb"))
            << c.folder;
        screen->removeFromParent();
    }
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(outside + "precious.txt"));

    // The version list's own address without ".zip".
    Json::Value noZip = reply("3");
    noZip["db_url"] = server->url("/list.php");
    open(noZip);
    run();
    EXPECT_TRUE(popupSays(15));
    // Nothing is published at /list.php, so asking for it would also end in the failure popup. The
    // request count is what tells a refusal from a server error.
    EXPECT_EQ(fetched("/list.php"), 0u);
    EXPECT_EQ(store()->getIntegerForKey("downLoadKey", -1), 0);
    EXPECT_EQ(login->dataVersionCompletions(), 1);
    // Its button restarts the login: a new scene.
    popup()->clickOk(nullptr, engine::extension::Control::EventType::TOUCH_UP_INSIDE);
    TestDriver::step(2);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), scene);
}

// Each package is bounded by the reply's data size, a quarter and 1 MiB to spare: a package past
// that is the download's failure, the same package within it installs; without a size the
// downloader's own ceiling holds.
TEST_F(DownloadScreenTest, APackageLongerThanTheStatedDataSizeFails) {
    // The stated sizes go up to about 2 MiB, so the fixture's 1000 would bring the memory popup
    // instead of a download.
    ScriptedHost::availableMemory(1LL << 30);
    publish({{30, "other", 9, "/other.zip", "gm/other/"}});
    // The fixed seed gives the same bytes on each run. Noise hardly compresses, so the zip stays
    // at about 2 MiB, well above the 1 MiB that is spared.
    std::mt19937 noise(7);
    std::string content(2 << 20, '\0');
    for (char& c : content) c = static_cast<char>(noise());
    size_t size = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        packages["/other.zip"] = zipBytes(w + "scratch.zip", {{"package_30.txt", content}});
        size = packages["/other.zip"].size();
    }
    const auto bound = [](long long stated) { return stated + stated / 4 + (1 << 20); };
    // Solves stated + stated / 4 + 1 MiB = size for stated, then steps 4 below. For a size of
    // 2098000 this gives 839539 - 4 = 839535, whose bound is 2097994, just short. Adding 8 gives
    // 839543 and a bound of 2098004, just enough. The two asserts confirm this for the real size.
    const long long justShort = (static_cast<long long>(size) - (1 << 20)) * 4 / 5 - 4;
    ASSERT_LT(bound(justShort), static_cast<long long>(size));
    ASSERT_GE(bound(justShort + 8), static_cast<long long>(size));
    const struct {
        std::string stated;
        bool installs;
    } cases[] = {
        {"10", false},
        {std::to_string(justShort), false},
        {std::to_string(justShort + 8), true},
        {std::to_string(size), true},
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("data_size \"" + c.stated + "\"");
        // Without clearing, the message from an earlier case could satisfy the check below.
        engine::Journal::instance().clear("log");
        // Each case starts as if nothing were installed: no folder, no set version, no file
        // version. A file found afterwards then comes from this case alone.
        engine::FileUtils::getInstance()->removeDirectory(w + "files/gm/other/");
        store()->setIntegerForKey("downLoadKey", 0);
        store()->setIntegerForKey("ver_30", 0);
        open(reply("3", c.stated.c_str()));
        run();
        EXPECT_EQ(popupSays(15), !c.installs);
        EXPECT_EQ(store()->getIntegerForKey("ver_30"), c.installs ? 9 : 0);
        EXPECT_EQ(readFile(w + "files/gm/other/package_30.txt"), c.installs ? content : "");
        if (!c.installs) {
            // For a stated "10" the expected bound is 10 + 2 + 1048576 = 1048588 bytes.
            const std::string why =
                "larger than its bound of " + std::to_string(bound(std::atoll(c.stated.c_str()))) + " bytes";
            EXPECT_TRUE(engine::Journal::instance().contains("log", why)) << why;
        }
        screen->removeFromParent();
    }
}

// The stated size bounds what is downloaded, not what a package unpacks to: a zip shrinks a data
// file many times, so a small package unpacking to far more than the stated size installs whole,
// whatever the size says.
TEST_F(DownloadScreenTest, APackageUnpackingPastTheStatedDataSizeInstalls) {
    ScriptedHost::availableMemory(1LL << 30);
    publish({{30, "other", 9, "/other.zip", "gm/other/"}});
    const std::string zeros(2 << 20, '\0');
    {
        std::lock_guard<std::mutex> lock(mutex);
        packages["/other.zip"] = zipBytes(w + "scratch.zip", {{"package_30.txt", zeros}});
        // Confirms what the test rests on: 2 MiB of zeros fit in a zip under 64 KiB, so the
        // download stays within the bound for each stated size.
        ASSERT_LT(packages["/other.zip"].size(), 64u << 10);
    }
    // The middle values straddle the content's 2097152 bytes: 838860 gives a bound of 2097151, one
    // byte less, and 838861 gives exactly 2097152. Were the bound applied to the unpacked size,
    // the first two cases would fail.
    for (const char* stated : {"10", "838860", "838861", "2097152"}) {
        SCOPED_TRACE(std::string("data_size ") + stated);
        engine::Journal::instance().clear("log");
        engine::FileUtils::getInstance()->removeDirectory(w + "files/gm/other/");
        store()->setIntegerForKey("downLoadKey", 0);
        store()->setIntegerForKey("ver_30", 0);
        open(reply("3", stated));
        run();
        EXPECT_FALSE(popupSays(15));
        EXPECT_EQ(store()->getIntegerForKey("ver_30"), 9);
        EXPECT_EQ(readFile(w + "files/gm/other/package_30.txt"), zeros);
        // Unpacking must leave no working folder behind next to the installed one.
        EXPECT_FALSE(engine::FileUtils::getInstance()->isDirectoryExist(w + "files/gm/other.unpacking/"));
        EXPECT_FALSE(engine::Journal::instance().contains("log", "unpacks to more than"));
        screen->removeFromParent();
    }
}

// The bound comes from the stated size as a number, never wrapped, and never past the downloader's
// ceiling; a size that is absent, not above 0 or past an int leaves the ceiling. The free-memory
// check keeps its own reading of the size.
TEST_F(DownloadScreenTest, TheStatedSizeGivesABoundWithinTheCeiling) {
    // Larger than the multi-gigabyte sizes in the table, so the memory check doesn't stop the
    // screen before it makes a downloader.
    ScriptedHost::availableMemory(1LL << 40);
    const uint64_t ceiling = engine::AssetDownloader::kDefaultMaxDownloadBytes;
    // Where a bound below the ceiling is expected, it is worked out in the table: " 800000abc" is
    // read as 800000, past the blank and up to the letters, which gives 800000 + 200000 + 1048576
    // = 2048576.
    const struct {
        const char* stated;
        uint64_t bound;
    } cases[] = {
        {"10", 10 + 2 + (1 << 20)},
        {" 800000abc", 800000 + 200000 + (1 << 20)},
        {"214748364", ceiling},   // a quarter and 1 MiB more pass the ceiling
        {"2147483647", ceiling},  // the largest int
        {"2147483648", ceiling},  // past an int
        {"4295032832", ceiling},  // past an int, 65536 once wrapped
        {"4294967295", ceiling},  // past an int, -1 once wrapped
        {"99999999999999999999999", ceiling},
        {"-5", ceiling},
        {"0", ceiling},
        {"", ceiling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("data_size \"") + c.stated + "\"");
        open(reply("3", c.stated));
        engine::AssetDownloader* downloader = nullptr;
        // The downloader is a child of the screen, found by its type and by having the screen as
        // its delegate. It is examined right after open, so no package is published and no frame
        // is run.
        for (engine::Node* child : screen->getChildren())
            if (auto* d = dynamic_cast<engine::AssetDownloader*>(child))
                if (d->getDelegate() == screen) downloader = d;
        ASSERT_NE(downloader, nullptr) << "no download started";
        EXPECT_EQ(downloader->getMaxDownloadBytes(), c.bound);
        EXPECT_EQ(downloader->getMaxUnpackedBytes(), 0u);  // the unpacker's own ceiling
        screen->removeFromParent();
    }
}

TEST_F(DownloadScreenTest, ATypeOutsideTheOwnerTableIsRecordedAndDropsNothing) {
    publish({{30, "other", 9, "/other.zip", "gm/other/"}});
    // All four owners are created first; a check that none was dropped would mean nothing if they
    // had not existed.
    DataDB::getInstance();
    DownDic::getInstance();
    GCTextDb::getInstance();
    GCFranChiseDb::getInstance();
    open(reply("3"));
    run();
    EXPECT_EQ(login->dataVersionCompletions(), 1);
    EXPECT_EQ(store()->getIntegerForKey("ver_30"), 9);
    EXPECT_TRUE(DataDB::hasInstance() && DownDic::hasInstance() && GCTextDb::hasInstance() &&
                GCFranChiseDb::hasInstance());
}

TEST_F(DownloadScreenTest, ScreenshotWithTheGaugePartFilled) {
    // Set before the screen opens, so that one world point is one pixel of the shot and the
    // coordinates below can be used directly.
    TestDriver::setFrameSize(1920, 1080);
    publish(kFive);
    // The list's answer held: the downloader's own first report (0), posted before its request
    // reaches the server, is delivered before the gauge is set, and none follows it into the shot.
    server->hold();
    open(reply("3"));
    ASSERT_TRUE(server->waitForPath("/list.zip", 10000));
    TestDriver::step();
    screen->onProgress(40);
    TestDriver::step();
    ASSERT_FLOAT_EQ(screen->getGauge()->getPercentage(), 40);
    const std::string shot = std::string(TEST_BUILD_DIR) + "/download_screen.png";
    ASSERT_TRUE(TestDriver::screenshot(shot));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(shot));
    ASSERT_EQ(image.getWidth(), 1920);
    ASSERT_EQ(image.getHeight(), 1080);
    // Pixels by world point: y counts from the bottom.
    auto at = [&](int x, int y) { return image.getPixel(x, 1079 - y); };
    // The gauge spans x 360 to 1560 around y 85: filled (green) at its left end, empty at its right.
    const engine::Color4B filled = at(420, 85);
    // At 40 percent the filled part ends at 360 + 0.4 * 1200 = 840, so x 420 lies well inside it
    // and x 1500 well outside. The limits are loose to allow for shading.
    EXPECT_GT(filled.g, 150);
    EXPECT_LT(filled.r, 80);
    const engine::Color4B empty = at(1500, 85);
    EXPECT_LT(empty.g, 80);
    EXPECT_NEAR(empty.r, 51, 8);
    EXPECT_NEAR(empty.b, 66, 8);
    // The status line's band around y 220 holds lit pixels; the rows between it and the gauge do not.
    int lit = 0, between = 0;
    for (int x = 300; x < 1620; ++x) {
        // Seven rows of 1320 columns are sampled, 9240 points. More than 100 of them must be
        // bright, which text of nearly any wording reaches, so the test doesn't depend on the
        // exact words.
        for (int y = 205; y <= 235; y += 5) {
            const engine::Color4B inBand = at(x, y);
            lit += inBand.r + inBand.g + inBand.b > 300;
        }
        // One row halfway between label and gauge, where each column must stay dark. A label or
        // gauge that is misplaced or too tall would show up here.
        const engine::Color4B gap = at(x, 150);
        between += gap.r + gap.g + gap.b > 60;
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(between, 0);
}

}  // namespace
