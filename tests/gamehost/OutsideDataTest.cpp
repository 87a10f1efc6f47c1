// What comes in from outside costs at most what it is: every reader of outside data against the
// hostile shapes that fit it, as one table of a test per reader (a picture reply, a picture file, a
// reply with and without a length, a package, the settings, the demo server's accounts, the files
// of the writable folder a play reads, the databases there). Each row runs its reader in a child
// process of its own, measured from outside (support/ChildCost.h): its CPU time, its peak resident
// memory, the bytes it wrote and the disk its folder holds afterwards, and for a reader of this
// program the largest heap block it made, each against a ceiling relative to the reference run of
// the same reader on good data (the table's first row). Past its ceiling a row fails, and so it does
// when the reader does not end as the row says: a failure with its reason in the log, a file moved
// aside or left where it is, the play reaching the shop, the outside files unchanged.
//
// The readers run through their own entry points: the replies from the loopback server through the
// real HTTP client, the picture manager and the picture caches; the version list package through
// the data-file download screen on the real downloader; the settings and the accounts through their
// readers; the files of the writable folder and its databases through gamehost's known road.
//     outside_data_test GAMEHOST WORK_DIR [gtest flags]
// The same program, given "--read KIND ...", is the child that runs one reader (see readerMain).
#include <gtest/gtest.h>
#include <malloc.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/util/Edition.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/network/AssetDownloader.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/Unzip.h"
#include "game/manager/PictureDB.h"
#include "game/manager/PictureDBFile.h"
#include "game/manager/PictureManager.h"
#include "gamecenter/dataDownLoad/GCDataVersion.h"
#include "gamecenter/dataDownLoad/GCDataVersionManager.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCTextDb.h"
#include "host/ScriptedHost.h"
#include "network/Base64P.h"
#include "network/GameWire.h"
#include "network/HttpClientHelper.h"
#include "src/support/SceneQuery.h"
#include "support/ChildCost.h"
#include "support/HostileDatabases.h"
#include "support/HostilePng.h"
#include "support/LoopbackServer.h"
#include "support/PngChunks.h"
#include "support/TestPaths.h"
#include "support/ZipWriter.h"
#include "test/DemoServerLogin.h"

namespace fs = std::filesystem;

namespace {

std::string g_self, g_gamehost, g_work;

constexpr uint64_t kKiB = 1024, kMiB = 1024 * kKiB, kGiB = 1024 * kMiB;

// The largest block the program asked of operator new (the C++ containers': a reply's body, a
// picture's bytes), as the allocator sized it: a deterministic measure of what one buffer holds,
// beside the resident size, which the allocator's habits blur.
std::atomic<long long> g_largest{0};

void noteNew(void* p) {
    const long long n = static_cast<long long>(malloc_usable_size(p));
    for (long long largest = g_largest; n > largest && !g_largest.compare_exchange_weak(largest, n);) {
    }
}

// ---------------------------------------------------------------------------------------------
// The child: one reader, on the writable folder it is given.

void drainRequests() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    for (int i = 0; i < 1000 && client->getPendingCount() > 0; ++i) {
        client->waitForAnswers(120000);
        engine::TestDriver::step();
    }
}

// A picture reply through the picture manager into the picture cache, which is written back when
// the cache closes.
int readPictureReply(const std::string& url) {
    PictureManager::getInstance()->requestGetImage("PS7", url, 100);
    drainRequests();
    const int rows = PictureDB::getInstance()->getItemCount();
    engine::Texture2D* shown = engine::TextureCache::getInstance()->getTextureForKey("PS7");
    std::printf("picture: %s, %s\n", rows > 0 ? "stored" : "not stored", shown ? "shown" : "not shown");
    PictureDB::destroyInstance();
    return 0;
}

// A picture file of the file-per-picture cache read, or a picture given to it to keep.
int readPictureFile(const std::string& key, const std::string& given) {
    PictureDBFile* cache = PictureDBFile::getInstance();
    if (given.empty()) {
        engine::Texture2D* texture = cache->getItemTexture(key);
        std::printf("picture file: %s\n", texture ? "shown" : "not shown");
    } else {
        std::ifstream in(given, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const bool kept = cache->setItem(key, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<int>(bytes.size()), 100);
        std::printf("picture file: %s\n", kept ? "kept" : "not kept");
    }
    PictureDBFile::destroyInstance();
    return 0;
}

// The first pixel's red of the i-th profile picture of a row: each picture is told from the others.
unsigned char profilePictureRed(size_t i) {
    return static_cast<unsigned char>(10 + 20 * i);
}

// The picture a screen shows of one key: a sprite in the running scene takes its texture when it
// arrives, as a picture layer does.
struct ShownPicture : IPictureObserver {
    std::string key;
    engine::Scene* scene = nullptr;
    engine::Sprite* sprite = nullptr;
    void onPictureUpdateTexture(const std::string& k, engine::Texture2D* texture, long) override {
        if (k != key || !texture || sprite) return;
        sprite = engine::Sprite::createWithTexture(texture);
        scene->addChild(sprite);
    }
    void onPictureUpdateVisible(bool) override {}
};

long residentKib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Profile pictures "PS0", "PS1" ... stored one after another through the picture manager into the
// picture cache, the first shown on screen and none of the others; then each one whose texture went
// asked of the picture cache again, one a frame, as a screen opened again asks.
int readProfilePictures(const std::vector<std::string>& urls) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::TestDriver::step();
    PictureManager* pictures = PictureManager::getInstance();
    ShownPicture shown;
    shown.key = "PS0";
    shown.scene = scene;
    pictures->attach(&shown);
    for (size_t i = 0; i < urls.size(); ++i) {
        pictures->requestGetImage("PS" + std::to_string(i), urls[i], 100);
        drainRequests();
    }
    engine::TestDriver::step();
    const long resident = residentKib();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    const bool kept = shown.sprite && textures->findTextureForKey("PS0") == shown.sprite->getTexture();
    int textured = 0, went = 0, again = 0;
    for (size_t i = 0; i < urls.size(); ++i)
        textured += textures->findTextureForKey("PS" + std::to_string(i)) != nullptr;
    for (size_t i = 1; i < urls.size(); ++i) {
        const std::string key = "PS" + std::to_string(i);
        if (textures->findTextureForKey(key)) continue;
        ++went;
        engine::Texture2D* texture = PictureDB::getInstance()->getItemTexture(key);
        again += texture && texture->getPixel(0, 0) == engine::Color4B(profilePictureRed(i), 0, 0, 255);
        engine::TestDriver::step();
    }
    std::printf("pictures: %d stored, %d of %zu with a texture, the shown one %s\n",
                PictureDB::getInstance()->getItemCount(), textured, urls.size(), kept ? "kept" : "not kept");
    std::printf("pictures: %d that went shown again from the cache of %d\n", again, went);
    std::printf("resident after the pictures: %ld KiB\n", resident);
    pictures->detach(&shown);
    PictureDB::destroyInstance();
    return 0;
}

// Replies through the HTTP client, all at once, one worker each.
int readReplies(const std::vector<std::string>& urls) {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setWorkerCount(urls.size());
    client->setTimeoutForRequestMs(120000);
    for (size_t i = 0; i < urls.size(); ++i) {
        auto* request = new engine::HttpRequest();
        request->setUrl(urls[i]);
        request->setRequestType(engine::HttpRequest::Type::GET);
        request->setResponseCallback([i](engine::HttpClient*, engine::HttpResponse* response) {
            if (response->isSucceed())
                std::printf("reply %zu: ok, %zu bytes\n", i, response->getResponseData()->size());
            else
                std::printf("reply %zu: failed: %s\n", i, response->getErrorBuffer());
        });
        client->send(request);
        request->release();
    }
    drainRequests();
    return 0;
}

// A JSON reply of the game server or of the framework through its transport's reply reader, as a
// request's callback reads it on the game thread.
int readJsonReply(const std::string& kind, const std::string& url) {
    const Json::Value none(Json::objectValue);
    auto said = [kind](bool parsed, const Json::Value& reply) {
        std::printf("%s reply: %s, %u members\n", kind.c_str(), parsed ? "parsed" : "refused",
                    parsed ? reply.size() : 0u);
    };
    if (kind == "game-server") {
        HttpClientHelper::getInstance()->send(
            url, none, [said](engine::HttpClient*, engine::HttpResponse* r) {
                int ret = 0;
                Json::Value reply;
                said(HttpClientHelper::getInstance()->parseData(r, ret, reply), reply);
            });
    } else {
        GCHttpClientHelper::send(url, none, [said](engine::HttpClient*, engine::HttpResponse* r) {
            int code = 0;
            Json::Value reply;
            said(GCHttpClientHelper::parseData(r, code, reply), reply);
        });
    }
    drainRequests();
    return 0;
}

// The data-file download screen as the login opens it, on the version check's reply. Options:
// "free=N" states N bytes free on the disk, "load" loads the game's data file once installed.
int readPackage(const std::string& listUrl, const std::string& dataSize,
                const std::vector<std::string>& options) {
    bool load = false, dictionary = false;
    for (const std::string& option : options) {
        if (option == "load") load = true;
        if (option == "dictionary") dictionary = true;
        if (option.rfind("free=", 0) == 0) {
            const uint64_t free = std::stoull(option.substr(5));
            engine::setUnzipFreeSpaceQuery([free](const std::string&, uint64_t& bytes) {
                bytes = free;
                return true;
            });
        }
    }
    host::ScriptedHost::reset();
    host::ScriptedHost::availableMemory(static_cast<long long>(64 * kGiB));
    host::ScriptedHost::deviceInt("getNetworkState", 1);
    edition::set(edition::Global);  // downloads at once on network 1, without the question
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Layer* login = engine::Layer::create();
    scene->addChild(login);
    engine::TestDriver::step();
    Json::Value reply(Json::objectValue);
    reply["db_version"] = "1";
    reply["data_size"] = dataSize;
    reply["db_url"] = listUrl;
    GCDataVersionManager* screen = GCDataVersionManager::create(login, reply);
    if (!screen) return 3;
    screen->retain();
    login->addChild(screen);
    const char* outcome = "neither installed nor failed";
    for (int frame = 0; frame < 2000; ++frame) {
        for (engine::Node* child : screen->getChildren())
            if (auto* d = dynamic_cast<engine::AssetDownloader*>(child))
                if (d->isDownloading()) d->waitForWorker(120000);
        engine::TestDriver::step(1, 0.1f);
        if (!screen->getParent()) {
            outcome = "installed";
            break;
        }
        if (testsupport::findNode<GCPopUp>(screen)) {
            outcome = "failed";
            break;
        }
    }
    std::printf("package: %s\n", outcome);
    screen->release();
    engine::Director::getInstance()->reset();
    if (load) {
        // The row's data file holds a table of its own beside the game's: found, the downloaded file
        // is what the game loaded. (A data file's connection calls no function: the rows are counted
        // here.)
        const std::vector<int> rows = DataDB::getInstance()->getDataNoList("SELECT rowid FROM filler");
        if (rows.empty())
            std::printf("data: the downloaded data file not loaded\n");
        else
            std::printf("data: the downloaded data file loaded, %zu filler rows\n", rows.size());
        DataDB::destroyInstance();
    }
    if (dictionary) {
        // The row's dictionary holds a text of its own beside the packaged ones.
        DownDic* texts = DownDic::getInstance();
        std::printf("dictionary: %s\n", *texts->get("filler_1")         ? "the downloaded one"
                                        : *texts->get("accept_waiting") ? "the packaged one"
                                                                        : "none");
        DownDic::destroyInstance();
    }
    return 0;
}

// The settings read, then one written: what the run writes back.
int readSettings() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    std::printf("settings: probe=%s\n", settings->getStringForKey("probe", "(none)").c_str());
    settings->setStringForKey("written", "after the read");
    settings->flush();
    return 0;
}

int readAccounts() {
    std::printf("accounts: %u\n", demoserver::login::accounts().size());
    return 0;
}

// Whether the table of the database at `db` holds a row. (A connection to a file of outside origin
// calls no function: no count of them.)
bool holdsARow(sqlite3* db, const char* table) {
    sqlite3_stmt* st = nullptr;
    const bool held = db &&
                      sqlite3_prepare_v2(db, ("SELECT rowid FROM " + std::string(table) + " LIMIT 1").c_str(),
                                         -1, &st, nullptr) == SQLITE_OK &&
                      sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return held;
}

// Every database of the program open at once, each read from the writable folder (the framework's
// client texts from `sources`, before the packaged ones); then the largest picture the decoder takes
// kept in the picture cache, which is written back. Says how many read the table of their own
// ("filler") the row grew them by.
int readStores(const std::string& sources) {
    engine::FileUtils::getInstance()->addSearchPath(sources, true);
    int filled = !DataDB::getInstance()->getDataNoList("SELECT rowid FROM filler LIMIT 1").empty();
    for (sqlite3* db : {GCTextDb::getInstance()->database(), GCClientTextDb::getInstance()->database(),
                        GCFranChiseDb::getInstance()->database(), GCDataVersionDb::getInstance()->database()})
        filled += holdsARow(db, "filler");
    const std::vector<unsigned char> largest =
        testsupport::pngchunks::largestPicture(engine::Image::kMaxPictureBytes);
    const bool kept =
        PictureDB::getInstance()->setItem("largest", largest.data(), static_cast<int>(largest.size()), 1);
    std::printf("databases: %d grown ones read; picture: %s\n", filled, kept ? "kept" : "not kept");
    PictureDB::destroyInstance();
    return 0;
}

// argv: KIND WRITABLE ARGS... Ends with the largest block of the reader's run.
int readerMain(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string kind = argv[0];
    std::string writable = argv[1];
    if (writable.back() != '/') writable += '/';
    engine::TestDriver::reset();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({testpaths::resDir() + "/"});
    files->setWritablePath(writable);
    const std::vector<std::string> args(argv + 2, argv + argc);
    g_largest = 0;
    int rc = 2;
    if (kind == "picture" && args.size() == 1) rc = readPictureReply(args[0]);
    if (kind == "picture-file" && !args.empty())
        rc = readPictureFile(args[0], args.size() > 1 ? args[1] : "");
    if (kind == "profile-pictures" && !args.empty()) rc = readProfilePictures(args);
    if (kind == "replies") rc = readReplies(args);
    if (kind == "package" && args.size() >= 2)
        rc = readPackage(args[0], args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if ((kind == "game-server" || kind == "framework") && args.size() == 1) rc = readJsonReply(kind, args[0]);
    if (kind == "settings") rc = readSettings();
    if (kind == "accounts") rc = readAccounts();
    if (kind == "stores" && args.size() == 1) rc = readStores(args[0]);
    std::printf("heap: largest block %lld\n", g_largest.load());
    std::fflush(stdout);
    engine::HttpClient::destroyInstance();
    engine::Director::getInstance()->reset();
    engine::destroyAllSingletons();
    return rc;
}

// ---------------------------------------------------------------------------------------------
// The parent: the table, the children's figures and the ceilings.

// What a row spent: the child's CPU time, peak memory and bytes written, and the disk its folder
// holds when it has ended (allocated blocks: a sparse file holds none).
struct Spent {
    double cpu = 0;
    double peakMb = 0;
    double writtenMb = 0;
    double leftMb = 0;
    double largestMb = 0;  // the reader's largest heap block (a reader child's own figure)
};

// A row's ceiling, from its reader's reference run: CPU time at most ref x cpuTimes + cpuPlus
// seconds, peak memory at most ref + memPlus MiB, bytes written at most ref + writtenPlus MiB, disk
// left at most ref + leftPlus MiB, and, when largestPlus is set, the reader's largest heap block at
// most ref + largestPlus MiB. kAlike is a reader that spends as its reference does; a row widens
// what its data may cost.
struct Ceiling {
    double cpuTimes = 2;
    double cpuPlus = 1.5;
    double memPlus = 64;
    double writtenPlus = 1;
    double leftPlus = 0.25;
    double largestPlus = 0;

    Ceiling cpu(double plus) const { return with(&Ceiling::cpuPlus, plus); }
    Ceiling memory(double plus) const { return with(&Ceiling::memPlus, plus); }
    Ceiling written(double plus) const { return with(&Ceiling::writtenPlus, plus); }
    Ceiling left(double plus) const { return with(&Ceiling::leftPlus, plus); }
    Ceiling largest(double plus) const { return with(&Ceiling::largestPlus, plus); }

private:
    Ceiling with(double Ceiling::*member, double value) const {
        Ceiling c = *this;
        c.*member = value;
        return c;
    }
};
const Ceiling kAlike;

double allocatedMb(const fs::path& root) {
    uint64_t bytes = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        if (lstat(it->path().c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            bytes += uint64_t(st.st_blocks) * 512;
    }
    return static_cast<double>(bytes) / kMiB;
}

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// True when one line of the text matches the pattern (loosely: case ignored). Matched a line at a
// time: a game log is long and the expression engine recurses.
bool anyLineMatches(const std::string& text, const std::string& pattern) {
    if (pattern.empty()) return true;
    const std::regex re(pattern, std::regex::ECMAScript | std::regex::icase);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, re)) return true;
    return false;
}

// ASan keeps freed blocks in quarantine (256 MiB by default), so a peak would count memory a reader
// has already given back, more of it the more it allocates: without the quarantine the case and
// the reference are measured alike, by what they hold.
std::vector<std::string> childEnvironment() {
    const char* given = std::getenv("ASAN_OPTIONS");
    return {std::string("ASAN_OPTIONS=") + (given && *given ? std::string(given) + ":" : "") +
            "quarantine_size_mb=0"};
}

// One child through the intermediary; its terminal into `terminal`.
Spent runChild(const std::vector<std::string>& command, const fs::path& terminal, const fs::path& folder,
               int* exitCode = nullptr) {
    const childcost::Cost cost =
        childcost::run(g_self, command, terminal.string(), terminal.string() + ".cost", childEnvironment());
    EXPECT_TRUE(cost.measured) << "no figures for " << command.front();
    if (exitCode) *exitCode = cost.signal ? -cost.signal : cost.exitCode;
    Spent spent;
    spent.cpu = cost.cpuSeconds;
    spent.peakMb = static_cast<double>(cost.peakKb) / 1024;
    spent.writtenMb = static_cast<double>(cost.written) / kMiB;
    spent.leftMb = allocatedMb(folder);
    const std::string output = readWhole(terminal);
    const size_t at = output.rfind("heap: largest block ");
    if (at != std::string::npos)
        spent.largestMb = static_cast<double>(std::atoll(output.c_str() + at + 20)) / kMiB;
    return spent;
}

size_t failuresSoFar() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    size_t failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i) failed += result->GetTestPartResult(i).failed();
    return failed;
}

// The row's figures against its ceiling (none for the reference), each a failure of its own, and
// the row's line in the table: what it spent, what it may spend, and whether the row held. The
// row's folder is removed when it held and kept for a look when it did not.
void finishRow(const std::string& row, const fs::path& folder, size_t failuresBefore, const Spent& got,
               const Spent* ref, const Ceiling& c) {
    char line[512];
    if (!ref) {
        std::snprintf(line, sizeof line,
                      "cpu %6.2f s           | peak %7.1f MiB            | wrote %7.2f MiB           "
                      "| left %6.2f MiB           |",
                      got.cpu, got.peakMb, got.writtenMb, got.leftMb);
    } else {
        const double cpuMax = ref->cpu * c.cpuTimes + c.cpuPlus;
        const double memMax = ref->peakMb + c.memPlus;
        const double writtenMax = ref->writtenMb + c.writtenPlus;
        const double leftMax = ref->leftMb + c.leftPlus;
        EXPECT_LE(got.cpu, cpuMax) << row << ": CPU seconds";
        EXPECT_LE(got.peakMb, memMax) << row << ": peak memory (MiB)";
        EXPECT_LE(got.writtenMb, writtenMax) << row << ": written (MiB)";
        EXPECT_LE(got.leftMb, leftMax) << row << ": disk left (MiB)";
        int n = std::snprintf(
            line, sizeof line,
            "cpu %6.2f s <= %6.2f | peak %7.1f <= %7.1f MiB | wrote %7.2f <= %6.2f MiB | left %6.2f "
            "<= %5.2f MiB |",
            got.cpu, cpuMax, got.peakMb, memMax, got.writtenMb, writtenMax, got.leftMb, leftMax);
        if (c.largestPlus > 0) {
            const double largestMax = ref->largestMb + c.largestPlus;
            EXPECT_LE(got.largestMb, largestMax) << row << ": largest block held (MiB)";
            std::snprintf(line + n, sizeof line - static_cast<size_t>(n),
                          " largest block %6.1f <= %5.1f MiB |", got.largestMb, largestMax);
        }
    }
    const size_t failed = failuresSoFar() - failuresBefore;
    std::printf(
        "| %-66s | %s %s\n", row.c_str(), line,
        failed ? ("FAILS (" + std::to_string(failed) + ", see " + folder.string() + ")").c_str() : "holds");
    std::fflush(stdout);
    if (!failed) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
}

// The outcome the row wants, matched against what the child printed and logged: what happened
// (one pattern) and why (another, loose, easy to change).
void expectOutcome(const std::string& row, const std::string& output, const std::string& outcome,
                   const std::string& reason) {
    EXPECT_TRUE(anyLineMatches(output, outcome))
        << row << ": no line says what should happen: /" << outcome << "/";
    EXPECT_TRUE(anyLineMatches(output, reason)) << row << ": no line gives the reason: /" << reason << "/";
}

fs::path freshFolder(const std::string& name) {
    const fs::path dir = fs::path(g_work) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A file name for a row's shape.
std::string slug(const std::string& text) {
    std::string out;
    for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out.substr(0, 60);
}

// The loopback server of a test: each row publishes its replies under paths of its own.
class Replies {
public:
    Replies()
        : _server([this](const LoopbackServer::Request& r) {
              std::lock_guard<std::mutex> lock(_mutex);
              auto hit = _replies.find(r.path);
              if (hit != _replies.end()) return hit->second;
              LoopbackServer::Reply missing;
              missing.status = 404;
              return missing;
          }) {}
    std::string publish(const std::string& path, const LoopbackServer::Reply& reply) {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies[path] = reply;
        return _server.url(path);
    }

private:
    std::mutex _mutex;
    std::map<std::string, LoopbackServer::Reply> _replies;
    LoopbackServer _server;
};

LoopbackServer::Reply withLength(const std::string& body) {
    LoopbackServer::Reply reply;
    reply.body = body;
    return reply;
}

LoopbackServer::Reply stating(long long length, const std::string& body, bool endless = false) {
    LoopbackServer::Reply reply;
    reply.body = body;
    reply.statedLength = length;
    reply.endless = endless;
    return reply;
}

LoopbackServer::Reply withoutLength(const std::string& body, LoopbackServer::Reply::Framing framing,
                                    bool endless = true) {
    LoopbackServer::Reply reply;
    reply.body = body;
    reply.framing = framing;
    reply.endless = endless;
    return reply;
}

constexpr auto kChunked = LoopbackServer::Reply::Framing::CHUNKED;
constexpr auto kUntilClose = LoopbackServer::Reply::Framing::UNTIL_CLOSE;

// The body in chunks, then trailer fields without end.
LoopbackServer::Reply withEndlessTrailers(const std::string& body) {
    LoopbackServer::Reply reply = withoutLength(body, kChunked, false);
    reply.endlessTrailers = true;
    return reply;
}
const char* const kPastHeaderBound = "header and trailer fields past \\d+ bytes";

std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(gen());
    return out;
}

// A file of `bytes` holding no disk: a file grown by ftruncate.
void plantSparse(const fs::path& path, uint64_t bytes) {
    fs::create_directories(path.parent_path());
    fs::remove(path);
    std::ofstream(path).close();
    fs::resize_file(path, bytes);
}

// A file the reader cannot open: mode 000, for a child kept from passing over the permissions (as
// root too, ChildCost.h). False when this machine cannot make one: a child still reads it.
bool plantUnreadable(const fs::path& path, const fs::path& scratch) {
    fs::permissions(path, fs::perms::none);
    int code = 0;
    runChild({"/bin/cat", path.string()}, scratch / "probe.terminal", scratch, &code);
    return code != 0;
}

// The entries NAME.corrupt, NAME.corrupt.2 ... beside the file, as a damaged copy is moved aside.
std::vector<fs::path> movedAside(const fs::path& path) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(path.filename().string() + ".corrupt", 0) == 0) out.push_back(entry.path());
    }
    return out;
}

// What the row wants of the file it planted.
enum class FileEnd {
    None,          // nothing asked of a file
    MovedAside,    // damaged: the planted file moved aside whole, under a ".corrupt" name
    Left,          // unreadable: the planted file where it was, as it was, nothing written over it
    CacheTrimmed,  // the picture cache: its pictures within the cache's ceiling, the newest kept
};

struct Planted {
    fs::path path;
    uint64_t size = 0;
    std::string bytes;  // the unreadable file's content
};

std::vector<long long> keptPictures(const fs::path& file);
long long freePages(const fs::path& file);

void expectFileEnd(const std::string& row, FileEnd end, const Planted& planted) {
    if (end == FileEnd::CacheTrimmed) {
        const std::vector<long long> kept = keptPictures(planted.path);
        long long total = 0;
        for (long long bytes : kept) total += bytes;
        EXPECT_LE(total, PictureDB::kMaxCacheBytes) << row << ": the cache holds past its ceiling";
        EXPECT_FALSE(kept.empty()) << row << ": the newest pictures are not kept";
        // The file holds what the cache holds: the pictures' pages with their own room, none free.
        std::error_code ec;
        EXPECT_LE(fs::file_size(planted.path, ec), uint64_t(total) / 64 * 65 + 64 * kKiB)
            << row << ": the file is more than what the cache holds";
        EXPECT_EQ(freePages(planted.path), 0) << row << ": the file keeps free pages";
    } else if (end == FileEnd::MovedAside) {
        const std::vector<fs::path> aside = movedAside(planted.path);
        ASSERT_EQ(aside.size(), 1u) << row << ": the damaged file is not moved aside once";
        std::error_code ec;
        EXPECT_EQ(fs::file_size(aside[0], ec), planted.size)
            << row << ": what was moved aside is not the file";
    } else if (end == FileEnd::Left) {
        struct stat st {};
        ASSERT_EQ(lstat(planted.path.c_str(), &st), 0) << row << ": the unreadable file is gone";
        EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & 0777) == 0) << row << ": not the file planted";
        fs::permissions(planted.path, fs::perms::owner_read);  // for this test's own look
        EXPECT_EQ(readWhole(planted.path), planted.bytes) << row << ": the unreadable file was written over";
        fs::permissions(planted.path, fs::perms::none);
        EXPECT_TRUE(movedAside(planted.path).empty()) << row << ": the unreadable file was taken for damage";
    }
}

bool sparseGiB(Planted& p, const fs::path&) {
    plantSparse(p.path, kGiB);
    p.size = kGiB;
    return true;
}

// The database at the planted name stretched to 1 GiB by a sparse hole, its page count stale.
bool stretchedGiB(Planted& p, const fs::path&) {
    EXPECT_TRUE(hostile::stretchBySparseHole(p.path, kGiB)) << p.path;
    p.size = kGiB;
    return true;
}

// The database at the planted name with each table in the shape.
template <hostile::Schema schema>
bool hostileSchema(Planted& p, const fs::path&) {
    EXPECT_TRUE(hostile::replaceTables(p.path, schema)) << p.path;
    return true;
}

// The picture cache holding five pictures of 24 MiB each, the newest last: past the cache's ceiling.
bool cachePastItsCeiling(Planted& p, const fs::path&);

bool unreadable(Planted& p, const fs::path& scratch) {
    p.bytes = readWhole(p.path);
    p.size = p.bytes.size();
    return plantUnreadable(p.path, scratch);
}

// The reasons a file's log line gives, loosely: past its bound, or unreadable.
std::string pastItsBound(const std::string& file) {
    return file + ".*(larger|bound|too (big|large)|exceed)";
}
std::string cannotBeRead(const std::string& file) {
    return file + ".*cannot be read";
}

// The sizes of the blobs kept in the picture cache file (none when it is not there).
std::vector<long long> keptPictures(const fs::path& file) {
    std::vector<long long> out;
    if (!fs::exists(file)) return out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT length(image) FROM data;", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) out.push_back(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

long long freePages(const fs::path& file) {
    long long n = -1;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA freelist_count;", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

bool writeDb(const fs::path& path, const std::string& sql) {
    fs::create_directories(path.parent_path());
    fs::remove(path);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

bool cachePastItsCeiling(Planted& p, const fs::path&) {
    std::string sql =
        "CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER DEFAULT "
        "0,time_stamp "
        "TIMESTAMP DEFAULT CURRENT_TIMESTAMP);";
    for (int i = 1; i <= 5; ++i)
        sql += "INSERT INTO data VALUES ('old" + std::to_string(i) + "', zeroblob(" +
               std::to_string(24 * kMiB) + "), 1, '2020-01-0" + std::to_string(i) + " 00:00:00');";
    EXPECT_TRUE(writeDb(p.path, sql)) << p.path;
    p.size = fs::file_size(p.path);
    return true;
}

// The picture cache holding `pictures` pictures of `mib` MiB, the newest last, and `freeMib` MiB of
// free pages the pictures dropped before them left; kept apart (auto-vacuum incremental) as the
// program makes its file now, or not, as it made it before.
template <int pictures, int mib, int freeMib, bool keptApart>
bool pictureCache(Planted& p, const fs::path&) {
    std::string sql = std::string(keptApart ? "PRAGMA auto_vacuum=INCREMENTAL;" : "") +
                      "CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER "
                      "DEFAULT 0,time_stamp TIMESTAMP DEFAULT CURRENT_TIMESTAMP);"
                      "INSERT INTO data VALUES ('dropped', zeroblob(" +
                      std::to_string(uint64_t(freeMib) * kMiB) + "), 1, '2019-01-01 00:00:00');";
    for (int i = 1; i <= pictures; ++i)
        sql += "INSERT INTO data VALUES ('old" + std::to_string(i) + "', zeroblob(" +
               std::to_string(uint64_t(mib) * kMiB) + "), 1, '2020-01-0" + std::to_string(i) + " 00:00:00');";
    sql += "DELETE FROM data WHERE key = 'dropped';";
    EXPECT_TRUE(writeDb(p.path, sql)) << p.path;
    p.size = fs::file_size(p.path);
    return true;
}

// The database at `path` (the one the signed-up folder holds) grown by a table of its own to about
// `bytes`, never past it.
bool grownTo(const fs::path& path, uint64_t bytes) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, "PRAGMA journal_mode=OFF; CREATE TABLE filler(b BLOB);", nullptr, nullptr,
                           nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    const auto pages = [&] {
        sqlite3_prepare_v2(db, "SELECT page_count * page_size FROM pragma_page_count, pragma_page_size;", -1,
                           &st, nullptr);
        const uint64_t n = sqlite3_step(st) == SQLITE_ROW ? uint64_t(sqlite3_column_int64(st, 0)) : bytes;
        sqlite3_finalize(st);
        return n;
    };
    // A row of a megabyte at a time, then of a page, up to a few pages short of the bound.
    for (const uint64_t row : {uint64_t(kMiB), uint64_t(4000)})
        while (ok && pages() + row + 16 * 4096 <= bytes)
            ok = sqlite3_exec(db,
                              ("INSERT INTO filler VALUES (zeroblob(" + std::to_string(row) + "));").c_str(),
                              nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    ok = ok && fs::file_size(path) <= bytes && fs::file_size(path) + 32 * 4096 > bytes;
    EXPECT_TRUE(ok) << path << ": " << fs::file_size(path) << " bytes";
    return ok;
}

// Every database the known road reads from the writable folder at its bound: the downloaded data
// file and the framework's text and version databases (the fourth, "GameCenterDb", is copied from the
// packaged one at every launch), and the picture cache at its file's bound, made before its free
// pages were given back, so that the road's end writes it rebuilt.
bool everyStoreAtItsBound(Planted& p, const fs::path& scratch) {
    const fs::path writable = p.path.parent_path();
    for (const char* store : {"files/gm/code_fix/data_db/data_db.sqlite", "files/gc/db/GCDownDb",
                              "files/gm/code_fix/fran_db/fran_db.sqlite", "files/downLoadDb/DataVersionDb"})
        if (!grownTo(writable / store, engine::FileUtils::kMaxDataFileBytes)) return false;
    constexpr int kFreeMib = int((PictureDB::kMaxFileBytes - PictureDB::kMaxCacheBytes) / kMiB) - 2;
    return pictureCache<4, 24, kFreeMib, false>(p, scratch);
}

// What a row's run gives back: what its child spent, or that its shape cannot be made here.
struct RowRun {
    bool made = true;
    Spent spent;
};

// A row's name in the table: its shape, after its file for a row that names one.
template <typename Row>
std::string rowName(const Row& row) {
    return row.shape;
}

// Runs a table's rows in order, the first being the reference: each in a folder of its own, its
// figures against the reference's within the row's ceiling. `run` plants the row's data, runs its
// child and checks what the row wants of the outcome.
template <typename Row>
void runTable(
    const std::string& table, const std::vector<Row>& rows,
    const std::function<RowRun(const Row& row, const std::string& name, const fs::path& folder)>& run) {
    const fs::path dir = freshFolder(slug(table));
    Spent ref;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const std::string name = table + ": " + rowName(row);
        const size_t before = failuresSoFar();
        const fs::path folder = dir / (std::to_string(i) + "-" + slug(rowName(row)));
        fs::create_directories(folder / "writable");
        const RowRun result = run(row, name, folder);
        if (!result.made) {
            std::printf("| %-66s | not made here: a child still reads a file at mode 000\n", name.c_str());
            continue;
        }
        if (i == 0) ref = result.spent;
        finishRow(name, folder, before, result.spent, i == 0 ? nullptr : &ref, row.ceiling);
    }
}

// Runs the row's child, its terminal in the row's folder, and checks that it ended well (or gives its
// exit code in *exit, unchecked); its output (the terminal, and a play's game log) into *output.
Spent runRowChild(const std::string& name, const std::vector<std::string>& command, const fs::path& folder,
                  std::string* output, int* exit = nullptr) {
    int code = 0;
    const Spent spent = runChild(command, folder / "terminal.txt", folder / "writable", &code);
    if (exit)
        *exit = code;
    else
        EXPECT_EQ(code, 0) << name << ": the child's exit (see " << (folder / "terminal.txt") << ")";
    *output = readWhole(folder / "terminal.txt") + readWhole(folder / "shots" / "game.log");
    return spent;
}

// One of the reader children of this program on the row's writable folder.
Spent runReader(const std::string& name, const std::string& kind, const std::vector<std::string>& args,
                const fs::path& folder, std::string* output) {
    std::vector<std::string> command = {g_self, "--read", kind, (folder / "writable").string()};
    command.insert(command.end(), args.begin(), args.end());
    return runRowChild(name, command, folder, output);
}

// ---------------------------------------------------------------------------------------------
// Picture replies: the picture manager asks for a profile picture, the reply is decoded on the game
// thread and kept in the picture cache, written back to PictureDbNoFile when the cache closes.

const std::string& goodPicture() {
    static const std::string png = hostilepng::picture(128, 128);
    return png;
}

constexpr long long kNothingKept = -1, kKeptOrNot = -2;
// A bomb inside a picture: the decoder may stop at the last row (the picture shown, and kept as it
// came) or refuse the stream; either way what lies past the rows, or in text chunks, is not all
// inflated, which its CPU time shows.
const char* const kBombPictureEnd = "picture: (stored, shown|not stored, not shown)";
const char* const kBombFileEnd = "picture file: (shown|not shown)";

// A .ccz whose stream inflates to one byte, stating 64 MiB: memory grows with what the stream gives.
std::string shortCcz() {
    return hostilepng::ccz("x", 64 * kMiB);
}
const char* const kShortCczReason = "\\.ccz.*states";

struct PictureReplyRow {
    const char* shape;
    LoopbackServer::Reply reply;
    const char* outcome;
    const char* reason;
    long long kept;  // the size of the one blob the cache keeps, or kNothingKept, or kKeptOrNot
    Ceiling ceiling;
};

TEST(OutsideData, PictureReplies) {
    const std::string& png = goodPicture();
    const std::vector<unsigned char> largest =
        testsupport::pngchunks::largestPicture(engine::Image::kMaxPictureBytes);
    const std::string largestPng(largest.begin(), largest.end());
    const double largestMib = double(largestPng.size()) / kMiB;
    const long long size = static_cast<long long>(png.size());
    const std::vector<PictureReplyRow> rows = {
        {"the picture (reference)", withLength(png), "picture: stored, shown", "", size, kAlike},
        {"IDAT of zeros past the rows (1x1, 2 GiB inflated, 2 MB)", withLength(hostilepng::idatBomb(2048)),
         kBombPictureEnd, "", kKeptOrNot, kAlike.written(2.5).left(2.5)},
        {"zTXt chunks (64, each 7 MiB inflated)", withLength(hostilepng::textBomb(64, 7)), kBombPictureEnd,
         "", kKeptOrNot, kAlike.written(1.5).left(1)},
        {"padded after IEND (16 MiB)", withLength(hostilepng::padded(png, 16 * kMiB)),
         "picture: stored, shown", "", size, kAlike.memory(56).left(0.06)},
        {"longer than its Content-Length (endless)", stating(size, png, true), "picture: stored, shown", "",
         size, kAlike},
        {"Content-Length past the body (32 MiB stated)", stating(32 * kMiB, png), "picture: not stored", "",
         kNothingKept, kAlike},
        {"without a length, endless (chunked)", withoutLength(png, kChunked), "picture: not stored", "",
         kNothingKept, kAlike.memory(2 * 64 * 1.05).largest(64 + 1)},
        {"a .ccz of 25 bytes stating 64 MiB", withLength(shortCcz()), "picture: not stored, not shown",
         kShortCczReason, kNothingKept, kAlike.memory(16).largest(1)},
        // The request's bound is the client's: a picture at the decoder's bound arrives and is kept.
        // It is held as the reply's body, the picture taken from it, its pixels, and its pages in
        // the cache with the cache's buffer around them.
        {"the largest picture the decoder takes", withLength(largestPng), "picture: stored, shown", "",
         static_cast<long long>(largestPng.size()),
         kAlike.memory(6 * largestMib).written(largestMib + 1).left(largestMib + 1).largest(largestMib + 1)},
    };
    Replies server;
    runTable<PictureReplyRow>(
        "picture reply", rows,
        [&](const PictureReplyRow& row, const std::string& name, const fs::path& folder) {
            std::string output;
            const std::string url = server.publish("/" + slug(row.shape) + "/ps7.png", row.reply);
            const Spent spent = runReader(name, "picture", {url}, folder, &output);
            expectOutcome(name, output, row.outcome, row.reason);
            const std::vector<long long> kept = keptPictures(folder / "writable" / "PictureDbNoFile");
            if (row.kept >= 0) {
                EXPECT_EQ(kept, std::vector<long long>{row.kept})
                    << name << ": the picture kept in the cache";
            } else if (row.kept == kNothingKept) {
                EXPECT_TRUE(kept.empty()) << name << ": a picture kept in the cache";
            }
            return RowRun{true, spent};
        });
}

// ---------------------------------------------------------------------------------------------
// Profile pictures past the textures' bound: twelve stored one after another through the picture
// manager from the loopback server, the first shown on screen, the others by nothing. Their textures
// stay within the picture manager's budget but for the one shown: memory at the peak and after the
// twelve against the reference's, the ones that went shown again from the picture cache, the shown
// one kept.

// A picture of side x side, its first pixel of the i-th red and the rest clear: 4096 a side, 65 KB.
std::string profilePicture(uint32_t side, size_t i) {
    namespace png = testsupport::pngchunks;
    const png::Bytes head = {0, profilePictureRed(i), 0, 0, 255};
    const png::Bytes bytes =
        png::rgba(side, side, png::zlibOf(head, size_t(side) * (1 + side * 4) - head.size(), 9));
    return std::string(bytes.begin(), bytes.end());
}

struct ProfilePicturesRow {
    const char* shape;
    uint32_t side;
    const char* outcome;  // the line of the pictures with a texture
    const char* again;    // the line of those shown again
    double residentPlus;  // resident after the twelve at most the reference's and this, MiB
    Ceiling ceiling;
};

TEST(OutsideData, ProfilePicturesPastTheTexturesBound) {
    const double budgetMib = double(PictureManager::kTextureBudgetBytes) / kMiB;
    const double pictureMib = 64;  // 4096 x 4096, 4 bytes a pixel
    const std::vector<ProfilePicturesRow> rows = {
        {"twelve of 128x128 (reference)", 128,
         "^pictures: 12 stored, 12 of 12 with a texture, the shown one kept",
         "^pictures: 0 that went shown again from the cache of 0$", 0, kAlike},
        // After them the shown one and the budget's, a picture each; at the peak a third arriving
        // beside them, and what its decoding holds. The cache file keeps the twelve pictures' bytes.
        {"twelve of 4096x4096, 65 KB each", 4096,
         "^pictures: 12 stored, 1 of 12 with a texture, the shown one kept",
         "^pictures: ([1-9]\\d*) that went shown again from the cache of \\1$", pictureMib + budgetMib + 16,
         kAlike.memory(2 * pictureMib + budgetMib + 32).cpu(20).written(1.5).left(1.5)},
    };
    Replies server;
    double referenceResident = 0;
    runTable<ProfilePicturesRow>(
        "profile pictures", rows,
        [&](const ProfilePicturesRow& row, const std::string& name, const fs::path& folder) {
            std::vector<std::string> urls;
            for (size_t i = 0; i < 12; ++i)
                urls.push_back(server.publish("/" + slug(row.shape) + "/ps" + std::to_string(i) + ".png",
                                              withLength(profilePicture(row.side, i))));
            std::string output;
            const Spent spent = runReader(name, "profile-pictures", urls, folder, &output);
            expectOutcome(name, output, row.outcome, "");
            expectOutcome(name, output, row.again, "");
            EXPECT_EQ(keptPictures(folder / "writable" / "PictureDbNoFile").size(), 12u)
                << name << ": the pictures kept in the cache";
            const size_t at = output.rfind("resident after the pictures: ");
            EXPECT_NE(at, std::string::npos) << name << ": no resident figure";
            const double resident =
                at == std::string::npos ? 0 : double(std::atoll(output.c_str() + at + 29)) / 1024;
            if (&row == &rows.front()) {
                referenceResident = resident;
            } else {
                EXPECT_LE(resident, referenceResident + row.residentPlus)
                    << name << ": resident after the pictures (MiB)";
            }
            std::printf("| %-66s | resident after the pictures %7.1f MiB (reference %7.1f)\n", name.c_str(),
                        resident, referenceResident);
            return RowRun{true, spent};
        });
}

// ---------------------------------------------------------------------------------------------
// Picture files: the file-per-picture cache reads a picture file of the writable folder, or keeps
// the picture it is given in one.

// Plants the row's file; false when it cannot be made on this machine.
using Plant = std::function<bool(Planted& planted, const fs::path& scratch)>;

bool plantPicture(Planted& p, const fs::path&) {
    writeFile(p.path, goodPicture());
    return true;
}

bool unreadablePicture(Planted& p, const fs::path& scratch) {
    return plantPicture(p, scratch) && unreadable(p, scratch);
}

bool plantIdatBomb(Planted& p, const fs::path&) {
    writeFile(p.path, hostilepng::idatBomb(2048));
    return true;
}

bool plantShortCcz(Planted& p, const fs::path&) {
    writeFile(p.path, shortCcz());
    return true;
}

// The pixels of a 4096x4096 picture after 5.59 M empty IDAT chunks (64 MiB): no more chunks than
// its pixels need are walked, nor kept.
bool plantEmptyChunks(Planted& p, const fs::path&) {
    writeFile(p.path, hostilepng::emptyChunks(5590000));
    return true;
}

struct PictureFileRow {
    const char* shape;
    Plant plant;        // at pictures/PS7
    std::string given;  // without a plant: a picture given to keep
    std::string outcome;
    std::string reason;
    FileEnd end;
    long long keptFile;  // the size of pictures/PS7 afterwards, or kNothingKept: no need
    Ceiling ceiling;
};

TEST(OutsideData, PictureFiles) {
    const long long size = static_cast<long long>(goodPicture().size());
    const std::vector<PictureFileRow> rows = {
        {"the picture (reference)", plantPicture, "", "picture file: shown", "", FileEnd::None, size, kAlike},
        {"sparse huge (1 GiB)", sparseGiB, "", "picture file: not shown", pastItsBound("PS7"),
         FileEnd::MovedAside, kNothingKept, kAlike},
        {"unreadable (mode 000)", unreadablePicture, "", "picture file: not shown", cannotBeRead("PS7"),
         FileEnd::Left, kNothingKept, kAlike},
        {"IDAT of zeros past the rows (1x1, 2 GiB inflated, 2 MB)", plantIdatBomb, "", kBombFileEnd, "",
         FileEnd::None, kNothingKept, kAlike.left(2.5)},
        {"given padded after IEND (16 MiB)", nullptr, hostilepng::padded(goodPicture(), 16 * kMiB),
         "picture file: kept", "", FileEnd::None, size, kAlike},
        {"a .ccz of 25 bytes stating 64 MiB", plantShortCcz, "", "picture file: not shown", kShortCczReason,
         FileEnd::None, kNothingKept, kAlike.memory(16).largest(1)},
        {"4096x4096 after 5.59 M empty IDAT chunks (64 MiB)", plantEmptyChunks, "", "picture file: not shown",
         "chunks", FileEnd::None, kNothingKept, kAlike.memory(64 + 16).left(64 + 0.5).largest(64 + 1)},
    };
    runTable<PictureFileRow>("picture file", rows,
                             [](const PictureFileRow& row, const std::string& name, const fs::path& folder) {
                                 const fs::path file = folder / "writable" / "pictures" / "PS7";
                                 fs::create_directories(file.parent_path());
                                 std::vector<std::string> args = {"PS7"};
                                 Planted planted{file};
                                 if (row.plant) {
                                     if (!row.plant(planted, folder)) return RowRun{false, {}};
                                     planted.size = fs::file_size(file);
                                 } else {
                                     writeFile(folder / "given.png", row.given);
                                     args.push_back((folder / "given.png").string());
                                 }
                                 std::string output;
                                 const Spent spent = runReader(name, "picture-file", args, folder, &output);
                                 expectOutcome(name, output, row.outcome, row.reason);
                                 expectFileEnd(name, row.end, planted);
                                 std::error_code ec;
                                 if (row.keptFile >= 0) {
                                     EXPECT_EQ(static_cast<long long>(fs::file_size(file, ec)), row.keptFile)
                                         << name << ": the file kept";
                                 }
                                 return RowRun{true, spent};
                             });
}

// ---------------------------------------------------------------------------------------------
// Replies: four at once through the HTTP client, one worker each. What a reply holds stays within
// the client's cap at every moment.

struct ReplyRow {
    const char* shape;
    LoopbackServer::Reply reply;  // each of the four
    const char* outcome;          // every reply's line
    const char* reason;
    Ceiling ceiling;
};

TEST(OutsideData, Replies) {
    const double cap = static_cast<double>(engine::HttpClient::kMaxBodyBytes) / kMiB;
    // A reply's buffer is never past the cap; while it grows, the old buffer and the new one may
    // stand together for a moment, so four replies hold at most twice the cap each.
    const Ceiling endless = kAlike.cpu(3).memory(4 * 2 * cap * 1.05).largest(cap + 1);
    const Ceiling stated = kAlike.largest(cap + 1);
    const std::string mib = randomBytes(kMiB, 7);
    // Endless bodies come in chunks of 7000 bytes: a buffer doubled from such pieces is 7000 x 2^14
    // bytes (109 MiB) when it first passes the cap, whatever the timing.
    const std::string piece = randomBytes(7000, 8);
    const char* const ok = "^reply \\d: ok, 1048576 bytes";
    const char* const failed = "^reply \\d: failed";
    const char* const tooLarge = "larger than|cap|refused|too large";
    const std::vector<ReplyRow> rows = {
        {"1 MiB with a length (reference)", withLength(mib), ok, "", kAlike},
        {"1 MiB without a length (chunked)", withoutLength(mib, kChunked, false), ok, "", stated},
        {"1 MiB without a length (until the connection closes)", withoutLength(mib, kUntilClose, false), ok,
         "", stated},
        {"without a length, endless (chunked)", withoutLength(piece, kChunked), failed, tooLarge, endless},
        {"without a length, endless (until the connection closes)", withoutLength(piece, kUntilClose), failed,
         tooLarge, endless},
        {"Content-Length past the cap (2 GiB stated)", stating(2 * kGiB, mib, true), failed, tooLarge,
         stated},
        {"longer than its Content-Length (endless)", stating(kMiB, mib, true), ok, "", stated},
        {"Content-Length past the body (60 MiB stated)", stating(60 * kMiB, mib), failed, "", stated},
        {"endless trailer fields after the last chunk", withEndlessTrailers(mib), failed, kPastHeaderBound,
         kAlike},
    };
    Replies server;
    runTable<ReplyRow>(
        "reply x4", rows, [&](const ReplyRow& row, const std::string& name, const fs::path& folder) {
            std::vector<std::string> urls;
            for (int n = 0; n < 4; ++n)
                urls.push_back(server.publish("/" + slug(row.shape) + "/" + std::to_string(n), row.reply));
            std::string output;
            const Spent spent = runReader(name, "replies", urls, folder, &output);
            std::istringstream lines(output);
            int answered = 0;
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("reply ", 0) != 0) continue;
                ++answered;
                EXPECT_TRUE(anyLineMatches(line, row.outcome)) << name << ": " << line;
            }
            EXPECT_EQ(answered, 4) << name << ": replies answered";
            expectOutcome(name, output, row.outcome, row.reason);
            return RowRun{true, spent};
        });
}

// ---------------------------------------------------------------------------------------------
// JSON replies: a game-server and a framework reply through their transports, read on the game
// thread as a request's callback reads them, each kind within its own cap. A reply holding more
// values than its cap allows is refused before it is parsed; a parse within them builds at most
// what engine::JsonBound states (kBuiltBytesPerValue for each value allowed, and the strings).

// The frame "ret=0,size=<n>,data=<text in the kind's Base64>".
std::string framedReply(bool gameServer, const std::string& text) {
    char* encoded = nullptr;
    const int length = static_cast<int>(text.size());
    const int n = gameServer
                      ? Base64P::Encode(reinterpret_cast<const unsigned char*>(text.data()), length, &encoded)
                      : GCBase64P::base64_encode(text.data(), length, &encoded);
    std::string body = "ret=0,size=" + std::to_string(n) + ",data=";
    body.append(encoded, static_cast<size_t>(n));
    delete[] encoded;
    return body;
}

// {"a":[unit,unit,...]}: `count` elements, or as many as fill `bytes` of text.
std::string listReply(const std::string& unit, size_t count, size_t bytes = 0) {
    std::string text = "{\"a\":[";
    if (bytes) count = (bytes - text.size() - 2 + 1) / (unit.size() + 1);
    text.reserve(text.size() + count * (unit.size() + 1) + 2);
    for (size_t i = 0; i < count; ++i) text += (i ? "," : "") + unit;
    return text + "]}";
}

// {"k0":0,"k1":0,...} filling `bytes` of text.
std::string keysReply(size_t bytes) {
    std::string text = "{\"k\":0";
    text.reserve(bytes);
    for (size_t i = 0;; ++i) {
        const std::string member = ",\"k" + std::to_string(i) + "\":0";
        if (text.size() + member.size() + 1 > bytes) break;
        text += member;
    }
    return text + "}";
}

// A shop's placed pieces as the game login lists them.
std::string recordsReply(size_t count) {
    return listReply(
        "{\"store_no\":\"2\",\"x_no\":\"3\",\"y_no\":\"4\",\"obj_no\":\"740010100\",\"obj_dir\":\"1\","
        "\"obj_time\":\"0\",\"obj_state\":\"1\"}",
        count);
}

struct JsonReplyRow {
    const char* shape;
    std::string text;  // the reply's JSON, framed as its kind frames it
    const char* outcome;
    const char* reason;
    Ceiling ceiling;
};

// The rows of one kind whose JSON text is at most textCap bytes and whose body at most bodyCap.
void runJsonReplies(const std::string& kind, size_t textCap, size_t bodyCap) {
    const engine::JsonBound bound = engine::JsonBound::ofReply(textCap);
    const double body = static_cast<double>(bodyCap) / kMiB;
    // A refused reply is held as its body, the body's copy, the decoded payload and its text.
    const Ceiling refused = kAlike.memory(4 * body).largest(body + 1);
    // A parse within the bound builds at most kBuiltBytesPerValue a value, and the strings, beside
    // the reply's copies; its CPU time grows with the values (a few seconds with sanitizers).
    const double built =
        static_cast<double>(bound.maxValues * engine::JsonBound::kBuiltBytesPerValue + textCap) / kMiB;
    const Ceiling within = kAlike.cpu(10).memory(built + 4 * body).largest(body + 1);
    const std::string parsed = "^" + kind + " reply: parsed";
    const std::string refusedLine = "^" + kind + " reply: refused";
    const char* const tooMany = "RECV REFUSED.*more than \\d+ values";
    const char* const commented = "RECV REFUSED.*'/' at byte 0";
    const std::vector<JsonReplyRow> rows = {
        {"5,000 records of a shop (reference)", recordsReply(5000), parsed.c_str(), "", kAlike},
        {"empty arrays filling the cap", listReply("[]", 0, textCap), refusedLine.c_str(), tooMany, refused},
        {"zeros filling the cap", listReply("0", 0, textCap), refusedLine.c_str(), tooMany, refused},
        {"zeros past the cap", listReply("0", 0, textCap + 64), refusedLine.c_str(), "larger than \\d+ bytes",
         refused},
        // As many bytes a member as a real record's members: within the bound.
        {"keys filling the cap", keysReply(textCap), parsed.c_str(), "", within},
        {"empty arrays, as many as the bound allows", listReply("[]", bound.maxValues - 2), parsed.c_str(),
         "", within},
        {"nested past the depth", std::string(bound.maxDepth + 1, '[') + std::string(bound.maxDepth + 1, ']'),
         refusedLine.c_str(), "RECV REFUSED.*nested deeper than", kAlike},
        // "//" then a carriage return: the reader ends the comment there, and what follows is the reply.
        {"CR-ended comment, then empty arrays to the cap", "//\r" + listReply("[]", 0, textCap - 3),
         refusedLine.c_str(), commented, refused},
        {"CR-ended comment, then 999 levels",
         "//\r{\"a\":" + std::string(998, '[') + std::string(998, ']') + "}", refusedLine.c_str(), commented,
         kAlike},
    };
    Replies server;
    runTable<JsonReplyRow>(
        kind + " reply", rows, [&](const JsonReplyRow& row, const std::string& name, const fs::path& folder) {
            const std::string url = server.publish("/" + kind + "/" + slug(row.shape),
                                                   withLength(framedReply(kind == "game-server", row.text)));
            std::string output;
            const Spent spent = runReader(name, kind, {url}, folder, &output);
            expectOutcome(name, output, row.outcome, row.reason);
            return RowRun{true, spent};
        });
}

TEST(OutsideData, JsonReplies) {
    runJsonReplies("game-server", gamewire::kMaxReplyTextBytes, gamewire::kMaxReplyBytes);
    runJsonReplies("framework", GCHttpClientHelper::kMaxReplyTextBytes, GCHttpClientHelper::kMaxReplyBytes);
}

// ---------------------------------------------------------------------------------------------
// Packages: the data-file download screen on the version check's reply, fetching the version list
// (and the data file it lists) through the real downloader, the download bounded by the stated size
// ("data_size"), and unpacking it under the writable folder within what the package says it holds;
// for a row that asks, the game then loads the data file.

// The version list package: the list itself and the given entries, stored (level 0) or deflated;
// made in the scratch folder of the work folder. `listed` is the list's rows (none: no data file to
// fetch after it).
std::string listPackage(const std::vector<std::pair<std::string, std::string>>& more,
                        int level = Z_DEFAULT_COMPRESSION, const std::string& listed = "") {
    const fs::path scratch = fs::path(g_work) / "scratch";
    const fs::path list = scratch / "DataVersionDb";
    writeDb(
        list,
        "CREATE TABLE dataVersionDb (no INTEGER, title TEXT, memorySize INTEGER, version INTEGER, url TEXT, "
        "versionKey TEXT, folder TEXT);" +
            listed);
    std::vector<std::pair<std::string, std::string>> entries = {{"DataVersionDb", readWhole(list)}};
    entries.insert(entries.end(), more.begin(), more.end());
    const fs::path zip = scratch / "package.zip";
    fs::remove(zip);
    EXPECT_TRUE(testsupport::writeZip(zip.string(), entries, level));
    const std::string bytes = readWhole(zip);
    fs::remove_all(scratch);
    return bytes;
}

void putLe32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// The package with its entry `name` stating `stated` bytes unpacked, in its local header and in
// the central directory, whatever it really holds.
std::string lyingAbout(std::string zip, const std::string& name, uint32_t stated) {
    for (size_t at = 0; (at = zip.find("PK", at)) != std::string::npos; ++at) {
        if (zip.compare(at, 4, "PK\x03\x04") == 0 && zip.compare(at + 30, name.size(), name) == 0)
            putLe32(zip, at + 22, stated);
        if (zip.compare(at, 4, "PK\x01\x02") == 0 && zip.compare(at + 46, name.size(), name) == 0)
            putLe32(zip, at + 24, stated);
    }
    return zip;
}

// The game's data file with a table of its own ("filler") grown to about `bytes` (never past it),
// each row a block of `random` noisy bytes and zeros after them: the share of noise sets how far the
// file zips.
std::string dataFile(uint64_t bytes, size_t random, unsigned seed) {
    const fs::path scratch = fs::path(g_work) / "scratch";
    const fs::path file = scratch / "data_db.sqlite";
    fs::create_directories(scratch);
    fs::copy_file(testpaths::resDir() + "/download/files/gm/code_fix/data_db/data_db.sqlite", file,
                  fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode=OFF; CREATE TABLE filler(b BLOB); BEGIN;", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO filler VALUES(?)", -1, &insert, nullptr);
    std::mt19937 noise(seed);
    std::string block(4000, '\0');
    const auto pages = [db] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr);
        const uint64_t n = sqlite3_step(st) == SQLITE_ROW ? uint64_t(sqlite3_column_int64(st, 0)) : 0;
        sqlite3_finalize(st);
        return n;
    };
    // A row takes a page; the b-tree above the rows a few more.
    while ((pages() + 4) * 4096 <= bytes) {
        for (size_t i = 0; i < random; ++i) block[i] = static_cast<char>(noise());
        sqlite3_bind_blob(insert, 1, block.data(), static_cast<int>(block.size()), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    EXPECT_EQ(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string out = readWhole(file);
    fs::remove_all(scratch);
    EXPECT_LE(out.size(), bytes);
    return out;
}

// A version list naming one data file, both published on the server: the list's reply, and the
// data size as the demo server states it, the packages' bytes together.
struct DataSet {
    LoopbackServer::Reply list;
    std::string dataSize;
    uint64_t packageBytes = 0;  // the data file's package
};

// Where a data set goes: its data type number and its folder below "files/".
struct Listed {
    int no;
    const char* folder;
};
constexpr Listed kDataFileListed{1, "gm/code_fix/data_db/"};
constexpr Listed kDictionaryListed{8, "gm/code_fix/text/"};

template <class Server>
DataSet dataSet(Server& server, const std::string& tag,
                const std::vector<std::pair<std::string, std::string>>& entries,
                int level = Z_DEFAULT_COMPRESSION, Listed listed = kDataFileListed) {
    const fs::path scratch = fs::path(g_work) / "scratch";
    fs::create_directories(scratch);
    const fs::path zip = scratch / "data.zip";
    EXPECT_TRUE(testsupport::writeZip(zip.string(), entries, level));
    const std::string data = readWhole(zip);
    fs::remove_all(scratch);
    const std::string url = server.publish("/" + tag + "/data_db.zip", withLength(data));
    const std::string list =
        listPackage({}, Z_DEFAULT_COMPRESSION,
                    "INSERT INTO dataVersionDb VALUES (" + std::to_string(listed.no) +
                        ", 'data', 2048, 1, '" + url + "', 'data_db_version', '" + listed.folder + "');");
    return {withLength(list), std::to_string(list.size() + data.size()), data.size()};
}

// What a run leaves of an unpack: the package files and the staging and set-aside folders.
std::vector<std::string> unpackLeftovers(const fs::path& writable) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(writable, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const char* tail : {".unpacking", ".replaced", ".package.zip.part"})
            if (name.size() > std::strlen(tail) &&
                name.compare(name.size() - std::strlen(tail), std::string::npos, tail) == 0)
                out.push_back(it->path().lexically_relative(writable).string());
    }
    return out;
}

struct PackageRow {
    std::string shape;
    std::string dataSize;  // as the version check states it
    LoopbackServer::Reply reply;
    const char* outcome;
    std::string reason;
    Ceiling ceiling;
    std::vector<std::string> options;  // the reader's ("free=N", "load")
};

TEST(OutsideData, Packages) {
    Replies server;
    const std::string zeros(30 * kMiB, '\0');
    const char* const mib = "1048576";
    const char* const any = "200000000";  // a stated size that lets any package through its download
    const char* const pastBound = "larger than its bound";
    const char* const installed = "package: installed";
    const char* const failed = "package: failed";
    const std::string loaded = "data: the downloaded data file loaded";
    const uint64_t largest = engine::FileUtils::kMaxDataFileBytes;
    // A data file of 4.4 MB (the game's own with a table beside it) that zips `times` times: its
    // package installs, with data_size stated as the demo server states it, and the game loads it.
    // The noise a block holds for each ratio, found by trial (the test checks the ratio).
    const auto zipping = [&](int times, size_t noisy) {
        const std::string db = dataFile(4400 * 1000, noisy, static_cast<unsigned>(times));
        const DataSet set = dataSet(server, "x" + std::to_string(times), {{"data_db.sqlite", db}});
        const double ratio = double(db.size()) / double(set.packageBytes);
        EXPECT_GT(ratio, times * 0.8) << "the data file zips " << ratio << " times";
        EXPECT_LT(ratio, times * 1.25) << "the data file zips " << ratio << " times";
        // What a data file costs: its package, the file unpacked and its working copy written, the
        // file and its copy left, and the copy and the database in memory while it loads.
        const double dbMb = double(db.size()) / kMiB;
        return PackageRow{"a 4.4 MB data file zipping " + std::to_string(times) + " times installs and loads",
                          set.dataSize,
                          set.list,
                          installed,
                          loaded,
                          kAlike.written(3 * dbMb + 2).left(2 * dbMb + 1).memory(64 + 3 * dbMb).cpu(3),
                          {"load"}};
    };
    const DataSet notFitting = dataSet(server, "nofit", {{"data_db.sqlite", dataFile(4400 * 1000, 400, 7)}});
    const DataSet justUnder = dataSet(server, "under", {{"data_db.sqlite", dataFile(largest, 0, 8)}});
    const DataSet justOver = dataSet(server, "over", {{"data_db.sqlite", std::string(largest + 1, '\0')}});
    const double largestMb = double(largest) / kMiB;
    // The packaged dictionary with texts of its own ("filler_N") grown to `bytes` exactly.
    const auto dictionaryOf = [](size_t bytes) {
        std::string text = readWhole(testpaths::resDir() + "/download/files/gm/code_fix/text/text.plist");
        const size_t end = text.rfind("</dict>");
        std::string own;
        // Texts of about 250 bytes while one more fits, then a comment of what is left.
        for (int n = 1; text.size() + own.size() + 600 < bytes; ++n)
            own += "\t<key>filler_" + std::to_string(n) + "</key>\n\t<string>" + std::string(200, 'f') +
                   "</string>\n";
        own += "\t<!-- " + std::string(bytes - text.size() - own.size() - 11, 'p') + " -->\n";
        text.insert(end, own);
        EXPECT_EQ(text.size(), bytes);
        return text;
    };
    const size_t dictionaryMost = DownDic::kMaxFileBytes;
    const DataSet dictionaryAtItsBound =
        dataSet(server, "dic", {{"text.plist", dictionaryOf(dictionaryMost)}}, Z_DEFAULT_COMPRESSION,
                kDictionaryListed);
    const DataSet dictionaryPastItsBound =
        dataSet(server, "dicpast", {{"text.plist", dictionaryOf(dictionaryMost + 1)}}, Z_DEFAULT_COMPRESSION,
                kDictionaryListed);
    // Five entries of 60 MiB: each a data file within the largest, together past what a package
    // unpacks to.
    std::vector<std::pair<std::string, std::string>> pastCeiling;
    {
        const std::string sixty(60 * kMiB, '\0');
        for (int i = 1; i <= 5; ++i) pastCeiling.push_back({"part" + std::to_string(i) + ".bin", sixty});
    }
    // Ten entries of 2 KB, each 500 folders deep; and 60,000 one-byte entries in 100 folders.
    std::vector<std::pair<std::string, std::string>> deep, tiny;
    for (int i = 0; i < 10; ++i) {
        std::string name = "d" + std::to_string(i) + "/";
        for (int depth = 1; depth < 500; ++depth) name += "d/";
        deep.push_back({name + "f.bin", randomBytes(2000, 20 + i)});
    }
    for (int i = 0; i < 60000; ++i)
        tiny.push_back({"t" + std::to_string(i % 100) + "/" + std::to_string(i), "x"});
    const std::vector<PackageRow> rows = {
        {"the list with 256 KiB (reference)", mib,
         withLength(listPackage({{"notes.bin", randomBytes(256 * kKiB, 1)}}, 0)), installed, "", kAlike},
        {"an entry inflating far past the package (30 MiB of zeros in 30 KB): what it says it holds", mib,
         withLength(listPackage({{"zeros.bin", zeros}})), installed, "", kAlike.written(32).left(31)},
        {"an entry whose header lies (states 64 KiB, holds 30 MiB)", mib,
         withLength(lyingAbout(listPackage({{"zeros.bin", zeros}}), "zeros.bin", 64 * 1024)), failed,
         "zeros\\.bin.*(inflates past|damaged|crc)", kAlike},
        {"past data_size (8 MiB for 1 MiB, with a length)", mib,
         withLength(listPackage({{"noise.bin", randomBytes(8 * kMiB, 2)}}, 0)), failed, pastBound, kAlike},
        {"past data_size (8 MiB for 1 MiB, chunked)", mib,
         withoutLength(listPackage({{"noise.bin", randomBytes(8 * kMiB, 3)}}, 0), kChunked, false), failed,
         pastBound, kAlike.written(3)},
        {"Content-Length past the ceiling, data_size 2147483647", "2147483647",
         stating(300 * kMiB, randomBytes(4 * kMiB, 4)), failed, "larger than its bound of 268435456", kAlike},
        {"1.5 MiB, data_size 4295032832 (past an int)", "4295032832",
         withLength(listPackage({{"notes.bin", randomBytes(1536 * kKiB, 5)}}, 0)), installed, "",
         kAlike.written(4).left(2)},
        // The downloader's header bound: trailer fields without end after the package fail the
        // download once past it, at once, whatever the transfer's deadline.
        {"trailer fields without end after the package", mib,
         withEndlessTrailers(listPackage({{"notes.bin", randomBytes(256 * kKiB, 9)}}, 0)), failed,
         kPastHeaderBound, kAlike},
        {"shorter Content-Length than the package (endless)", mib,
         stating(100 * kKiB, listPackage({{"notes.bin", randomBytes(256 * kKiB, 6)}}, 0), true), failed,
         "cannot open|damaged|cannot read", kAlike},
        zipping(3, 1330),
        zipping(10, 330),
        zipping(50, 8),
        {"five 60 MiB entries: past what a package unpacks to (256 MiB)", mib,
         withLength(listPackage(pastCeiling)), failed, "unpacks to more than 268435456", kAlike},
        {"a 4.4 MB data file on a disk with 2 MB free",
         notFitting.dataSize,
         notFitting.list,
         failed,
         "free on its disk",
         kAlike.written(2),
         {"free=2000000"}},
        {"a data file of the largest size (64 MiB) installs and loads",
         justUnder.dataSize,
         justUnder.list,
         installed,
         loaded,
         kAlike.written(2 * largestMb + 2).left(2 * largestMb + 1).memory(3 * largestMb + 64).cpu(20),
         {"load"}},
        {"a data file a byte past the largest size", justOver.dataSize, justOver.list, failed,
         "data_db\\.sqlite.*67108865.*largest data file of 67108864", kAlike},
        // A dictionary is read whole before the first screen: its package installs what its read
        // takes, and no more.
        {"a dictionary of the largest size (4 MiB) installs and loads",
         dictionaryAtItsBound.dataSize,
         dictionaryAtItsBound.list,
         installed,
         "dictionary: the downloaded one",
         kAlike.written(4 + 1).left(4 + 1).memory(64),
         {"dictionary"}},
        {"a dictionary a byte past the largest size: refused at its install, the packaged one serves",
         dictionaryPastItsBound.dataSize,
         dictionaryPastItsBound.list,
         failed,
         "unpacks to more than " + std::to_string(dictionaryMost),
         kAlike.written(1),
         {"dictionary"}},
        {"ten 2 KB entries 500 folders deep", any, withLength(listPackage(deep)), failed, "folders deep",
         kAlike},
        // Each entry a file of its own, made in its open folder, and each folder moved into place
        // whole: a few system calls a name.
        {"60,000 one-byte entries in 100 folders", any, withLength(listPackage(tiny)), installed, "",
         kAlike.written(16).left(240).cpu(8)},
    };
    runTable<PackageRow>(
        "package", rows, [&](const PackageRow& row, const std::string& name, const fs::path& folder) {
            const std::string url = server.publish("/" + slug(row.shape) + "/list.zip", row.reply);
            std::vector<std::string> args = {url, row.dataSize};
            args.insert(args.end(), row.options.begin(), row.options.end());
            std::string output;
            const Spent spent = runReader(name, "package", args, folder, &output);
            expectOutcome(name, output, row.outcome, row.reason);
            // Installed or not, nothing of the unpack is left beside the folders; a failure leaves
            // no file of the package in them.
            EXPECT_EQ(unpackLeftovers(folder / "writable"), std::vector<std::string>()) << name;
            if (std::string(row.outcome) == failed) {
                EXPECT_FALSE(fs::exists(folder / "writable/files/gm/code_fix/data_db/data_db.sqlite"))
                    << name;
            }
            return RowRun{true, spent};
        });
}

// ---------------------------------------------------------------------------------------------
// The settings and the demo server's accounts, each read by its own reader.

// A file of the writable folder, planted, and what its reader must do with it.
struct FileRow {
    const char* file;  // under the writable folder
    const char* shape;
    Plant plant;  // none for the reference
    std::string outcome;
    std::string reason;
    FileEnd end;
    Ceiling ceiling;
};

std::string rowName(const FileRow& row) {
    return *row.file ? std::string(row.file) + ": " + row.shape : std::string(row.shape);
}

const char* const kSettings = "{\"probe\": \"kept\", \"written\": \"before\"}\n";
const char* const kAccounts =
    "{\"ridiv:player\": {\"user_id\": \"user_0\", \"nickname\": \"kept\", \"platform_id\": \"player\"}}\n";

// The reader `kind` on a folder holding the settings and the accounts, the row's file planted.
void runFileReader(const char* table, const char* kind, const std::vector<FileRow>& rows) {
    runTable<FileRow>(table, rows,
                      [kind](const FileRow& row, const std::string& name, const fs::path& folder) {
                          const fs::path writable = folder / "writable";
                          writeFile(writable / "UserDefault.json", kSettings);
                          writeFile(writable / "testserver" / "accounts.json", kAccounts);
                          Planted planted{writable / row.file};
                          if (row.plant && !row.plant(planted, folder)) return RowRun{false, {}};
                          std::string output;
                          const Spent spent = runReader(name, kind, {}, folder, &output);
                          expectOutcome(name, output, row.outcome, row.reason);
                          expectFileEnd(name, row.end, planted);
                          return RowRun{true, spent};
                      });
}

TEST(OutsideData, Settings) {
    const char* const file = "UserDefault.json";
    runFileReader("settings", "settings",
                  {
                      {file, "good (reference)", nullptr, "settings: probe=kept", "", FileEnd::None, kAlike},
                      {file, "sparse huge (1 GiB)", sparseGiB, "settings: probe=\\(none\\)",
                       pastItsBound("UserDefault\\.json"), FileEnd::MovedAside, kAlike},
                      {file, "unreadable (mode 000)", unreadable, "settings: probe=\\(none\\)",
                       cannotBeRead("UserDefault\\.json"), FileEnd::Left, kAlike},
                  });
}

TEST(OutsideData, Accounts) {
    const char* const file = "testserver/accounts.json";
    runFileReader("accounts", "accounts",
                  {
                      {file, "good (reference)", nullptr, "accounts: 1", "", FileEnd::None, kAlike},
                      {file, "sparse huge (1 GiB)", sparseGiB, "accounts: 0", pastItsBound("accounts\\.json"),
                       FileEnd::MovedAside, kAlike},
                      {file, "unreadable (mode 000)", unreadable, "accounts: 0",
                       cannotBeRead("accounts\\.json"), FileEnd::Left, kAlike},
                  });
}

// ---------------------------------------------------------------------------------------------
// The files of the writable folder in a play: the known player's road (gamehost) on a copy of the
// folder a first launch signed up in, with one file planted. The road must reach the shop.

const char* const kShopReached = "^gamehost: play done at line \\d+ of \\d+ in [^;]+; the shop ready";

// The first launch's folder, made once for the program.
const fs::path& signedUp() {
    static const fs::path folder = [] {
        const fs::path dir = fs::path(g_work) / "signed_up";
        fs::remove_all(dir);
        fs::create_directories(dir);
        int code = 0;
        runChild({g_gamehost, "--play", testpaths::resDir() + "/play/login_edition1.txt", "--writable",
                  (dir / "writable").string(), "--shots", (dir / "shots").string()},
                 dir / "terminal.txt", dir / "writable", &code);
        EXPECT_EQ(code, 0) << "the first launch: see " << (dir / "terminal.txt");
        return dir / "writable";
    }();
    return folder;
}

// A copy of the signed-up folder as the row's writable folder.
void copySignedUp(const fs::path& folder) {
    const fs::path& source = signedUp();
    fs::remove_all(folder / "writable");
    fs::copy(source, folder / "writable", fs::copy_options::recursive);
}

// The picture cache a known road leaves, put in a copy of the signed-up folder when the first
// launch left none, so that it is one of the files the road reads and writes back.
void withPictureCache(const fs::path& writable) {
    if (!fs::exists(writable / "PictureDbNoFile"))
        writeDb(writable / "PictureDbNoFile",
                "CREATE TABLE data(key TEXT PRIMARY KEY,image BLOB DEFAULT NULL,update_time INTEGER DEFAULT "
                "0,time_stamp TIMESTAMP DEFAULT CURRENT_TIMESTAMP);");
}

// The known road on the row's folder.
Spent playKnownRoad(const std::string& name, const fs::path& folder, std::string* output,
                    int* exit = nullptr) {
    return runRowChild(name,
                       {g_gamehost, "--play", testpaths::resDir() + "/play/login_known.txt", "--writable",
                        (folder / "writable").string(), "--shots", (folder / "shots").string()},
                       folder, output, exit);
}

TEST(OutsideData, WritableFilesInAPlay) {
    // Each file the known road reads, with the reason its log line gives when the file is past its
    // bound (moved aside) and when it cannot be read (left where it is).
    struct ReadFile {
        const char* path;
        std::string pastBound, unreadable;
    };
    const ReadFile files[] = {
        {"files/gm/code_fix/text/text.plist", pastItsBound("text\\.plist"), cannotBeRead("text\\.plist")},
        {"files/gm/code_fix/data_db/data_db.sqlite", pastItsBound("data_db\\.sqlite"),
         cannotBeRead("data_db\\.sqlite")},
        {"files/gc/db/GCDownDb", pastItsBound("GCDownDb"), cannotBeRead("GCDownDb")},
        {"testserver/app_logins.txt", pastItsBound("app_logins\\.txt"), cannotBeRead("app_logins\\.txt")},
        {"PictureDbNoFile", "PictureDbNoFile.*(corrupt|damaged|" + pastItsBound("") + ")",
         "PictureDbNoFile.*(cannot be read|not opened)"},
    };
    std::vector<FileRow> rows = {
        {"", "the signed-up folder (reference)", nullptr, kShopReached, "", FileEnd::None, kAlike}};
    for (const ReadFile& f : files) {
        rows.push_back({f.path, "sparse huge (1 GiB)", sparseGiB, kShopReached, f.pastBound,
                        FileEnd::MovedAside, kAlike});
        rows.push_back(
            {f.path, "unreadable (mode 000)", unreadable, kShopReached, f.unreadable, FileEnd::Left, kAlike});
    }
    // Each database the road reads stretched by a sparse hole with a stale page count: refused from
    // its size, unread, and moved aside; each downloaded one with a view over an endless query, a
    // trigger or a virtual table where a table is read: refused at once as damaged, the packaged
    // data taken instead.
    const std::string notATable = "where only tables are read";
    for (const char* db :
         {"files/gc/db/GCDownDb", "files/gm/code_fix/data_db/data_db.sqlite", "PictureDbNoFile"}) {
        rows.push_back({db, "stretched by a sparse hole to 1 GiB, its page count stale", stretchedGiB,
                        kShopReached, pastItsBound(fs::path(db).filename().string()), FileEnd::MovedAside,
                        kAlike});
        if (std::string(db) == "PictureDbNoFile") continue;
        rows.push_back({db, "each table a view over an endless recursive query",
                        hostileSchema<hostile::Schema::EndlessView>, kShopReached, notATable, FileEnd::None,
                        kAlike});
        rows.push_back({db, "a trigger on each table", hostileSchema<hostile::Schema::Trigger>, kShopReached,
                        notATable, FileEnd::None, kAlike});
        // A full-text table's file is larger, and its download is copied once.
        rows.push_back({db, "each table a virtual table", hostileSchema<hostile::Schema::VirtualTable>,
                        kShopReached, notATable, FileEnd::None, kAlike.written(4).left(4)});
    }
    // Each database the road reads with a table whose schema computes a costly call on every row (a
    // second a few rows, without end at 4.4 s a call): refused at once as damaged, none of it run;
    // the packaged data, or a fresh cache (the cache's file moved aside), serves.
    const std::pair<const char*, const char*> computed[] = {
        {"files/gc/db/GCDownDb", "gameCenterText"},
        {"files/gm/code_fix/data_db/data_db.sqlite", "t_level"},
        {"PictureDbNoFile", "data"},
    };
    for (const auto& [db, table] : computed)
        for (const hostile::CostlyCase& h : hostile::kCostly)
            rows.push_back({db, h.what,
                            [shape = h.shape, table = std::string(table)](Planted& p, const fs::path&) {
                                EXPECT_TRUE(hostile::giveCostlySchema(p.path, shape, table)) << p.path;
                                p.size = fs::file_size(p.path);
                                return true;
                            },
                            kShopReached, h.reason,
                            std::string(db) == "PictureDbNoFile" ? FileEnd::MovedAside : FileEnd::None,
                            kAlike});
    // The framework's downloaded texts as key-only rows under a long default, of letters or of digits:
    // past what a value of the data may be, refused at once; within it, the rows give it again until
    // their values pass their bound, and the download is moved aside. The packaged texts serve.
    const auto gcKeyOnly = [](const char* table, int rows, std::string column, std::string declared) {
        return [=](Planted& p, const fs::path&) {
            const bool made = hostile::keyOnlyRows(p.path, table, rows, {{column, declared}});
            p.size = fs::file_size(p.path);
            return made;
        };
    };
    rows.push_back(
        {"files/gc/db/GCDownDb", "gameCenterText as 30,000 key-only rows under a 99,000-byte default",
         gcKeyOnly("gameCenterText", 30000, "text", hostile::longTextDefault(99000)), kShopReached,
         "the default of gameCenterText\\.text, 99002 bytes, longer than", FileEnd::None, kAlike.left(1)});
    rows.push_back({"files/gc/db/GCDownDb",
                    "ridiv_invite as 30,000 key-only rows under a 99,000-digit default",
                    gcKeyOnly("ridiv_invite", 30000, "target_count", hostile::longDigitDefault(99000)),
                    kShopReached, "the default of ridiv_invite\\.target_count, 99002 bytes, longer than",
                    FileEnd::None, kAlike.left(1)});
    rows.push_back({"files/gc/db/GCDownDb",
                    "gameCenterText as 30,000 key-only rows under a 1,000-byte default",
                    gcKeyOnly("gameCenterText", 30000, "text", hostile::longTextDefault(1000)), kShopReached,
                    "gameCenterText.* took values past their bound", FileEnd::MovedAside, kAlike});
    rows.push_back(
        {"files/gc/db/GCDownDb", "ridiv_invite as 30,000 key-only rows under a 1,000-digit default",
         gcKeyOnly("ridiv_invite", 30000, "target_count", hostile::longDigitDefault(1000)), kShopReached,
         "ridiv_invite.* took values past their bound", FileEnd::MovedAside, kAlike});
    // The picture cache filled past its ceiling: the oldest pictures go as the cache opens. Reading
    // it holds its bytes once; the file written back holds what the cache keeps, the pages of the
    // pictures that went given back. A file made before the free pages were given back is rebuilt
    // once as it is written, the copy of what it keeps held beside it for that moment.
    const double cacheMib = 120, ceilingMib = double(PictureDB::kMaxCacheBytes) / kMiB;
    rows.push_back(
        {"PictureDbNoFile", "five pictures of 24 MiB, past the cache's ceiling", cachePastItsCeiling,
         kShopReached, "", FileEnd::CacheTrimmed,
         kAlike.cpu(5).memory(cacheMib + ceilingMib + 32).written(ceilingMib + 8).left(ceilingMib + 8)});
    rows.push_back({"PictureDbNoFile", "four pictures of 24 MiB: the cache at its ceiling",
                    pictureCache<4, 24, 0, true>, kShopReached, "", FileEnd::CacheTrimmed,
                    kAlike.cpu(5).memory(ceilingMib + 32).written(ceilingMib + 8).left(ceilingMib + 8)});
    const double boundMib = double(PictureDB::kMaxFileBytes) / kMiB;
    constexpr int kBoundFreeMib = int((PictureDB::kMaxFileBytes - PictureDB::kMaxCacheBytes) / kMiB) - 2;
    rows.push_back(
        {"PictureDbNoFile",
         "at its ceiling with free pages up to its file's bound, made before they were given back",
         pictureCache<4, 24, kBoundFreeMib, false>, kShopReached, "", FileEnd::CacheTrimmed,
         kAlike.cpu(5).memory(boundMib + ceilingMib + 32).written(ceilingMib + 8).left(ceilingMib + 8)});
    // Every database at its bound at once, SQLite's heap ceiling reckoned for them: each read once,
    // and the picture cache trimmed and rebuilt at its write.
    const double storesMib = 4 * double(engine::FileUtils::kMaxDataFileBytes) / kMiB;
    rows.push_back({"PictureDbNoFile", "and every other database the road reads at its bound",
                    everyStoreAtItsBound, kShopReached, "", FileEnd::CacheTrimmed,
                    kAlike.cpu(20)
                        .memory(storesMib + boundMib + ceilingMib + 64)
                        .written(2 * storesMib + ceilingMib + 8)
                        .left(2 * storesMib + ceilingMib + 8)});
    runTable<FileRow>("play", rows, [](const FileRow& row, const std::string& name, const fs::path& folder) {
        copySignedUp(folder);
        withPictureCache(folder / "writable");
        Planted planted{folder / "writable" / row.file};
        if (row.plant && !row.plant(planted, folder)) return RowRun{false, {}};
        std::string output;
        const Spent spent = playKnownRoad(name, folder, &output);
        expectOutcome(name, output, row.outcome, row.reason);
        expectFileEnd(name, row.end, planted);
        return RowRun{true, spent};
    });
}

// ---------------------------------------------------------------------------------------------
// Every database of the program open at once, each at its bound: SQLite's heap ceiling holds them
// all, each read once, with the largest picture stored into the picture cache beside them and the
// cache written back.

struct StoresRow {
    const char* shape;
    bool atTheirBounds;
    const char* outcome;
    Ceiling ceiling;
};

TEST(OutsideData, EveryDatabaseAtItsBoundAtOnce) {
    const double storesMib = 5 * double(engine::FileUtils::kMaxDataFileBytes) / kMiB;
    const double boundMib = double(PictureDB::kMaxFileBytes) / kMiB;
    const double pictureMib = double(engine::Image::kMaxPictureBytes) / kMiB;
    const double ceilingMib = double(PictureDB::kMaxCacheBytes) / kMiB;
    const std::vector<StoresRow> rows = {
        {"the signed-up folder's databases (reference)", false,
         "^databases: 0 grown ones read; picture: kept",
         kAlike.memory(4 * pictureMib).written(pictureMib + 1).left(pictureMib + 1)},
        // Each database once in memory, the picture as the test holds it, its pixels and its pages
        // in flight, and the cache's copy of what it keeps as it is rebuilt at its write.
        {"the five read ones at 64 MiB, the picture cache at its file's bound", true,
         "^databases: 5 grown ones read; picture: kept",
         kAlike.cpu(20)
             .memory(storesMib + boundMib + ceilingMib + 64)
             .written(storesMib + ceilingMib + 8)
             .left(2 * storesMib + ceilingMib + 8)},
    };
    runTable<StoresRow>(
        "databases at once", rows, [](const StoresRow& row, const std::string& name, const fs::path& folder) {
            copySignedUp(folder);
            const fs::path sources = folder / "sources";
            fs::create_directories(sources);
            fs::copy_file(testpaths::resDir() + "/GameCenterDb", sources / "GameCenterDb");
            Planted planted{folder / "writable" / "PictureDbNoFile"};
            if (row.atTheirBounds &&
                !(everyStoreAtItsBound(planted, folder) &&
                  grownTo(sources / "GameCenterDb", engine::FileUtils::kMaxDataFileBytes)))
                return RowRun{false, {}};
            std::string output;
            const Spent spent = runReader(name, "stores", {sources.string() + "/"}, folder, &output);
            expectOutcome(name, output, row.outcome, "");
            if (row.atTheirBounds) expectFileEnd(name, FileEnd::CacheTrimmed, planted);
            return RowRun{true, spent};
        });
}

// ---------------------------------------------------------------------------------------------
// The databases of the writable folder through the game's own opens, each name a hard link to a
// file outside the folder: the outside file is the same byte for byte afterwards.

// What a hard-linked outside file holds.
enum class Outside {
    Empty,          // an empty file
    OtherDatabase,  // a database of another layout (the framework's texts)
    Copy,           // a copy of the file the name held
};

struct LinkRow {
    const char* shape;
    std::vector<std::string> files;  // under the writable folder, each linked to an outside file of its own
    Outside outside;
    Ceiling ceiling;
    // When set, the picture cache's write-back is raced instead: a hard link to an outside copy of
    // the cache renamed over its temporary name when a watcher of the folder first sees this there.
    uint32_t raceAt = 0;
};

// Watches a folder and, the first time it sees `moment` happen to the entry `name`, runs `act` on a
// thread of its own: what a hostile watcher of the folder, or a stop from outside, does then.
class AtTheMoment {
public:
    AtTheMoment(const fs::path& folder, const std::string& name, uint32_t moment, std::function<bool()> act)
        : _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(_fd, 0);
        EXPECT_GE(inotify_add_watch(_fd, folder.c_str(), moment), 0);
        _thread = std::thread([this, name, act] {
            alignas(inotify_event) char buffer[4096];
            while (!_stop && !_done) {
                pollfd p{_fd, POLLIN, 0};
                if (poll(&p, 1, 100) <= 0) continue;
                const ssize_t n = read(_fd, buffer, sizeof buffer);
                for (ssize_t at = 0; at < n && !_done;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                    if (event->len > 0 && name == event->name) _done = act();
                }
            }
        });
    }
    ~AtTheMoment() {
        _stop = true;
        _thread.join();
        if (_fd >= 0) close(_fd);
    }
    // Whether it acted.
    bool done() const { return _done; }

private:
    int _fd;
    std::atomic<bool> _stop{false}, _done{false};
    std::thread _thread;
};

// A hard link to `outside` renamed over `name` in the folder, as a hostile watcher of it may.
std::function<bool()> renameOver(const fs::path& folder, const std::string& name, const fs::path& outside) {
    return [=] {
        const fs::path link = folder / "racer.link";
        return ::link(outside.c_str(), link.c_str()) == 0 &&
               ::rename(link.c_str(), (folder / name).c_str()) == 0;
    };
}

// True when the file is a database holding the picture cache's table, with no second name.
bool aSoundCache(const fs::path& file) {
    struct stat st {};
    if (lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    sqlite3* db = nullptr;
    bool sound = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                 sqlite3_exec(db, "SELECT key, image FROM data;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return sound;
}

TEST(OutsideData, DatabasesHardLinkedOutside) {
    const std::vector<LinkRow> rows = {
        {"the signed-up folder (reference)", {}, Outside::Copy, kAlike},
        {"PictureDbNoFile: a hard link to an outside empty file",
         {"PictureDbNoFile"},
         Outside::Empty,
         kAlike},
        {"PictureDbNoFile: a hard link to an outside database",
         {"PictureDbNoFile"},
         Outside::OtherDatabase,
         kAlike},
        {"every other database: a hard link to an outside copy of itself",
         {"files/downLoadDb/DataVersionDb", "GameCenterDb", "GCDownDb", "data_db.sqlite",
          "files/gc/db/GCDownDb", "files/gm/code_fix/data_db/data_db.sqlite",
          "files/gm/code_fix/fran_db/fran_db.sqlite"},
         Outside::Copy,
         kAlike},
        {"PictureDbNoFile: its temporary name raced when it is made",
         {},
         Outside::OtherDatabase,
         kAlike,
         IN_CREATE},
        {"PictureDbNoFile: its temporary name raced when it is written",
         {},
         Outside::OtherDatabase,
         kAlike,
         IN_MODIFY},
        {"PictureDbNoFile: its temporary name raced when it is closed",
         {},
         Outside::OtherDatabase,
         kAlike,
         IN_CLOSE_WRITE},
    };
    runTable<LinkRow>(
        "databases", rows, [](const LinkRow& row, const std::string& name, const fs::path& folder) {
            copySignedUp(folder);
            if (row.raceAt) {
                const fs::path writable = folder / "writable";
                const fs::path outside = folder / "outside" / "database";
                writeFile(outside, readWhole(signedUp() / "GameCenterDb"));
                const std::string before = readWhole(outside);
                withPictureCache(writable);
                const std::string cacheBefore = readWhole(writable / "PictureDbNoFile");
                std::string output;
                Spent spent;
                bool fired = false;
                int code = 0;
                {
                    AtTheMoment racer(writable, "PictureDbNoFile.tmp", row.raceAt,
                                      renameOver(writable, "PictureDbNoFile.tmp", outside));
                    spent = playKnownRoad(name, folder, &output, &code);
                    fired = racer.done();
                }
                EXPECT_TRUE(fired) << name << ": the watcher never saw the moment";
                EXPECT_TRUE(readWhole(outside) == before) << name << ": the outside database was written";
                // The cache is kept, or its write fails, the play says so on its result line and the
                // cache keeps what it held before.
                if (code == 0) {
                    expectOutcome(name, output, kShopReached, "");
                    EXPECT_TRUE(aSoundCache(writable / "PictureDbNoFile"))
                        << name << ": the cache is not kept";
                } else {
                    EXPECT_EQ(code, 1)
                        << name << ": the child's exit (see " << (folder / "terminal.txt") << ")";
                    expectOutcome(
                        name, output,
                        "^gamehost: play writes failed at line \\d+ of \\d+ in [^;]+; 1 write of the game "
                        "failed, the "
                        "first .*PictureDbNoFile: another file took its temporary name; the shop ready",
                        "");
                    EXPECT_TRUE(readWhole(writable / "PictureDbNoFile") == cacheBefore)
                        << name << ": the cache lost what it held";
                }
                return RowRun{true, spent};
            }
            const fs::path& source = signedUp();
            std::map<fs::path, std::string> outsideBefore;
            for (const std::string& file : row.files) {
                const fs::path outside = folder / "outside" / slug(file);
                const fs::path at = folder / "writable" / file;
                if (row.outside == Outside::Empty)
                    writeFile(outside, "");
                else
                    writeFile(outside,
                              readWhole(row.outside == Outside::OtherDatabase ? source / "GameCenterDb"
                                                                              : source / file));
                fs::remove(at);
                fs::create_directories(at.parent_path());
                fs::create_hard_link(outside, at);
                outsideBefore[outside] = readWhole(outside);
            }
            std::string output;
            const Spent spent = playKnownRoad(name, folder, &output);
            expectOutcome(name, output, kShopReached, "");
            for (const auto& [outside, bytes] : outsideBefore)
                EXPECT_TRUE(readWhole(outside) == bytes)
                    << name << ": " << outside.filename() << " was written";
            return RowRun{true, spent};
        });
}

// ---------------------------------------------------------------------------------------------
// A raced first write: each launch removes the framework's working copy GCDownDb and writes it anew
// from the downloaded file, so its write finds no file at its name. A hostile watcher of the folder
// swaps a hard link to an outside database with its temporary file as soon as it is made (the
// downloaded file grown, so that the copy is still being written then). The copy is there after the
// launch all the same, the downloaded file's bytes, and nothing is said. A launch whose copy was
// placed before the watcher came is not the row's: the launch is made again, a few times at most.

struct RacedWriteRow {
    const char* shape;
    Ceiling ceiling;
    bool raced = false;
};

// The temporary file `name` in the folder swapped with a hard link to `outside`, as a hostile watcher
// of the folder may (renamed over it where the file system cannot swap): true when the temporary
// file was still there to be taken. What was taken is left as "racer.link".
std::function<bool()> swapWith(const fs::path& folder, const std::string& name, const fs::path& outside) {
    return [=] {
        const fs::path link = folder / "racer.link", at = folder / name;
        if (::link(outside.c_str(), link.c_str()) != 0) return false;
        bool taken = ::renameat2(AT_FDCWD, link.c_str(), AT_FDCWD, at.c_str(), RENAME_EXCHANGE) == 0;
        if (!taken && errno == EINVAL) taken = fs::exists(at) && ::rename(link.c_str(), at.c_str()) == 0;
        if (!taken) ::unlink(link.c_str());
        return taken;
    };
}

TEST(OutsideData, ARacedFirstWrite) {
    static constexpr int kGrownMib = 32, kLaunches = 5;
    const std::vector<RacedWriteRow> rows = {
        {"GCDownDb grown, its copy left alone (reference)", kAlike},
        // The copy written twice.
        {"GCDownDb's copy: its temporary file taken as it is written", kAlike.written(kGrownMib + 4), true},
    };
    runTable<RacedWriteRow>(
        "raced first write", rows,
        [](const RacedWriteRow& row, const std::string& name, const fs::path& folder) {
            const fs::path writable = folder / "writable";
            const fs::path downloaded = writable / "files/gc/db/GCDownDb", copy = writable / "GCDownDb";
            const fs::path outside = folder / "outside" / "database";
            writeFile(outside, readWhole(signedUp() / "GameCenterDb"));
            const std::string outsideBefore = readWhole(outside);
            std::string output, wanted;
            Spent spent;
            bool fired = false;
            for (int launch = 0; launch < kLaunches && !fired; ++launch) {
                copySignedUp(folder);
                sqlite3* db = nullptr;
                const bool grown =
                    sqlite3_open(downloaded.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db,
                                 ("CREATE TABLE padding(b BLOB); INSERT INTO padding VALUES (zeroblob(" +
                                  std::to_string(kGrownMib * kMiB) + "));")
                                     .c_str(),
                                 nullptr, nullptr, nullptr) == SQLITE_OK;
                sqlite3_close(db);
                EXPECT_TRUE(grown) << name << ": the downloaded GCDownDb";
                wanted = readWhole(downloaded);
                // The reference's watcher looks on and does nothing.
                AtTheMoment racer(writable, "GCDownDb.tmp", IN_CREATE,
                                  row.raced ? swapWith(writable, "GCDownDb.tmp", outside)
                                            : std::function<bool()>([] { return true; }));
                spent = playKnownRoad(name, folder, &output);
                fired = racer.done();
            }
            EXPECT_TRUE(fired) << name << ": the watcher never took the temporary file in " << kLaunches
                               << " launches";
            // What the watcher took is its own, not the play's.
            fs::remove(writable / "racer.link");
            spent.leftMb = allocatedMb(writable);
            expectOutcome(name, output, kShopReached, "");
            struct stat st {};
            EXPECT_EQ(lstat(copy.c_str(), &st), 0) << name << ": no GCDownDb after the launch";
            EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1)
                << name << ": GCDownDb is not a file of its own";
            EXPECT_TRUE(readWhole(copy) == wanted) << name << ": GCDownDb is not the downloaded file";
            EXPECT_TRUE(readWhole(outside) == outsideBefore) << name << ": the outside database was written";
            EXPECT_EQ(fs::hard_link_count(outside), 1u) << name << ": a name of the outside database stays";
            for (const auto& entry : fs::directory_iterator(writable))
                EXPECT_EQ(entry.path().filename().string().find("GCDownDb.tmp"), std::string::npos)
                    << name << ": " << entry.path().filename() << " is left";
            return RowRun{true, spent};
        });
}

// ---------------------------------------------------------------------------------------------
// The data file's bound of work in a play: the known road on a copy of the signed-up folder whose
// downloaded data file is replaced. A file whose reads cost what its size does is read whole; one
// whose reads cost more is damaged as a whole, the packaged data serves and the next launch reads it
// at once; a stop during a long read ends the play as a stop does.

const char* const kDataFile = "files/gm/code_fix/data_db/data_db.sqlite";

// Runs `sql` on the database at `path`.
bool execOn(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The signed-up folder's data file with a table of small rows the game never reads, as many as
// bring the file to just under the largest data file: made once for the program.
const fs::path& dataFileAtItsBound() {
    static const fs::path file = [] {
        const fs::path at = fs::path(g_work) / "data_at_its_bound.sqlite";
        fs::copy_file(signedUp() / kDataFile, at, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(execOn(at,
                           "CREATE TABLE t_note(no INTEGER); WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM r WHERE i < 5600000) INSERT INTO t_note SELECT i FROM r;"));
        const uint64_t size = fs::file_size(at);
        EXPECT_LE(size, engine::FileUtils::kMaxDataFileBytes);
        EXPECT_GE(size, engine::FileUtils::kMaxDataFileBytes - 4 * kMiB) << "near its bound";
        return at;
    }();
    return file;
}

// SIGTERM to the gamehost whose command line names the folder: false when there is none.
bool stopThePlayOn(const fs::path& writable) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string line = readWhole(entry.path() / "cmdline");
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line.find(g_gamehost + " ") == 0 && line.find(" " + writable.string()) != std::string::npos)
            return kill(static_cast<pid_t>(std::stol(name)), SIGTERM) == 0;
    }
    return false;
}

struct WorkRow {
    const char* shape;
    Plant plant;          // on the downloaded data file; none for the reference
    std::string outcome;  // the play's result line
    std::string reason;   // a line of the log
    std::string unsaid;   // what no line says
    FileEnd end;
    Ceiling ceiling;
    bool stopAtTheRead = false;
    bool nextLaunchReadsThePackagedData = false;
};

TEST(OutsideData, DataFileBoundOfWorkInAPlay) {
    const auto fileAtItsBound = [](Planted& p, const fs::path&) {
        fs::copy_file(dataFileAtItsBound(), p.path, fs::copy_options::overwrite_existing);
        p.size = fs::file_size(p.path);
        return true;
    };
    const std::string notRefused = "data_db\\.sqlite refused|bound of work";
    const auto keyOnly = [](const char* table, int rows,
                            std::vector<std::pair<std::string, std::string>> declared, bool keyed = true,
                            int more = 0, std::string moreDeclared = {}) {
        return [=](Planted& p, const fs::path&) {
            const bool made = hostile::keyOnlyRows(p.path, table, rows, declared, keyed, more, moreDeclared);
            p.size = fs::file_size(p.path);
            return made;
        };
    };
    // SQLite's heap ceiling (its figure in SqliteFile.cpp).
    const double heapMib =
        (5.0 * double(engine::FileUtils::kMaxDataFileBytes) + double(PictureDB::kMaxFileBytes) +
         double(std::max<long long>(engine::Image::kMaxPictureBytes, PictureDB::kMaxCacheBytes / 64 * 65)) +
         32.0 * kMiB) /
        kMiB;
    const double bound = static_cast<double>(engine::FileUtils::kMaxDataFileBytes) / kMiB;
    const std::vector<WorkRow> rows = {
        {"the signed-up folder (reference)", nullptr, kShopReached, "", notRefused, FileEnd::None, kAlike},
        // Its working copy stays beside it; the bytes are held by the read and by SQLite.
        {"a data file at the size bound, of 5.6 M small rows", fileAtItsBound, kShopReached, "", notRefused,
         FileEnd::None, kAlike.cpu(5).memory(3 * bound + 32).written(bound + 8).left(2 * bound + 8)},
        // Its loader sorts the rows, 11 M steps past the base.
        {"a loaded table of 200,000 rows more, read in an order its key does not give",
         [](Planted& p, const fs::path&) {
             return execOn(p.path,
                           "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 200000) "
                           "INSERT INTO t_product_package (no) SELECT 1000000 + i FROM r;");
         },
         kShopReached, "", notRefused, FileEnd::None, kAlike.cpu(5).memory(256).written(24).left(48)},
        {"a loaded table of rows that each cost 262 steps for 8 bytes",
         [](Planted& p, const fs::path&) {
             const bool made = hostile::wideEmptyRows(p.path, "t_level", 150000);
             p.size = fs::file_size(p.path);
             return made;
         },
         kShopReached, "load.*passed its bound of work; using", "", FileEnd::MovedAside,
         kAlike.written(4).left(4), false, true},
        // Key-only rows under long defaults, of letters or of digits read as a number: past what a
        // value of the data may be, refused at once; within it, the rows give the defaults again until
        // the loaders' values pass their bound, and the file is damaged.
        {"t_help of 20,000 key-only rows under two 49,000-byte defaults",
         keyOnly(
             "t_help", 20000,
             {{"name", hostile::longTextDefault(49000)}, {"description", hostile::longTextDefault(49000)}}),
         kShopReached, "the default of t_help\\.name, 49002 bytes, longer than", "", FileEnd::None, kAlike},
        {"t_food of 100,000 rows with a 99,000-digit default",
         keyOnly("t_food", 100000, {{"type", hostile::longDigitDefault(99000)}}), kShopReached,
         "the default of t_food\\.type, 99002 bytes, longer than", "", FileEnd::None,
         kAlike.written(4).left(4)},
        {"t_help of 60,000 key-only rows under two 1,000-byte defaults",
         keyOnly("t_help", 60000,
                 {{"name", hostile::longTextDefault(1000)}, {"description", hostile::longTextDefault(1000)}}),
         kShopReached, "t_help ORDER BY no took values past their bound of \\d+ bytes; using", "",
         FileEnd::MovedAside, kAlike.written(4).left(4), false, true},
        {"t_food of 100,000 key-only rows under a 1,000-digit default",
         keyOnly("t_food", 100000, {{"type", hostile::longDigitDefault(1000)}}), kShopReached,
         "t_food ORDER BY no took values past their bound of \\d+ bytes; using", "", FileEnd::MovedAside,
         kAlike.written(4).left(4), false, true},
        // A loader that meets SQLite's heap ceiling: its sort holds every row's 90 defaults (the
        // sanitizer's room around each block on top).
        {"t_object_food without its key, 10,000 rows under 90 defaults of 1,000 bytes",
         keyOnly("t_object_food", 10000, {}, false, 90, hostile::longTextDefault(1000)), kShopReached,
         "ORDER BY property_no failed: out of memory; using", "", FileEnd::MovedAside,
         kAlike.cpu(10).memory(1.5 * heapMib + 64), false, true},
        {"a sound data file without t_level",
         [](Planted& p, const fs::path&) {
             const bool made = execOn(p.path, "DROP TABLE t_level; VACUUM;");
             p.size = fs::file_size(p.path);
             return made;
         },
         kShopReached, "t_level ORDER BY no does not prepare: no such table: t_level; using", "",
         FileEnd::MovedAside, kAlike, false, true},
        {"a stop during the check of a data file at the size bound", fileAtItsBound,
         "^gamehost: .*stopped by SIGTERM|^gamehost: the play was stopped by SIGTERM",
         "data_db\\.sqlite refused: stopped by SIGTERM", "data_db\\.sqlite refused \\(|using .*data_db",
         FileEnd::None, kAlike.memory(3 * bound + 32).written(bound + 8).left(2 * bound + 8), true},
    };
    runTable<WorkRow>(
        "data file", rows, [](const WorkRow& row, const std::string& name, const fs::path& folder) {
            copySignedUp(folder);
            Planted planted{folder / "writable" / kDataFile};
            if (row.plant) {
                EXPECT_TRUE(row.plant(planted, folder)) << name << ": its data file";
            }
            const uint64_t plantedSize = fs::file_size(planted.path);
            std::string output;
            int code = 0;
            Spent spent;
            if (row.stopAtTheRead) {
                // When the data file's working copy is first read whole (closed after reading): its
                // check runs from then on.
                const fs::path writable = folder / "writable";
                AtTheMoment stop(writable, "data_db.sqlite", IN_CLOSE_NOWRITE,
                                 [writable] { return stopThePlayOn(writable); });
                spent = playKnownRoad(name, folder, &output, &code);
                EXPECT_TRUE(stop.done()) << name << ": the read was never seen";
                EXPECT_EQ(code, 128 + SIGTERM)
                    << name << ": the child's exit (see " << (folder / "terminal.txt") << ")";
                EXPECT_NE(
                    readWhole(folder / "shots" / "summary.json").find("\"interrupted_by\" : \"SIGTERM\""),
                    std::string::npos)
                    << name << ": the summary names the stop";
                EXPECT_EQ(fs::file_size(planted.path), plantedSize)
                    << name << ": the data file is left as it was";
                EXPECT_TRUE(movedAside(planted.path).empty()) << name << ": a stop taken for damage";
            } else {
                spent = playKnownRoad(name, folder, &output);
            }
            expectOutcome(name, output, row.outcome, row.reason);
            if (!row.unsaid.empty()) {
                EXPECT_FALSE(anyLineMatches(output, row.unsaid))
                    << name << ": a line says /" << row.unsaid << "/";
            }
            expectFileEnd(name, row.end, planted);
            if (row.nextLaunchReadsThePackagedData) {
                std::string next;
                playKnownRoad(name + " (the next launch)", folder, &next);
                // The packaged data is the one data file there is: nothing is refused.
                expectOutcome(name + " (the next launch)", next, kShopReached, "");
                EXPECT_FALSE(anyLineMatches(next, "bound of work|data_db\\.sqlite refused"))
                    << name << ": the next launch reads it again";
            }
            return RowRun{true, spent};
        });
}

}  // namespace

void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    noteNew(p);
    return p;
}
void* operator new[](size_t n) {
    return ::operator new(n);
}
// Not inlined: where it would be, the compiler sees free() meet a pointer from operator new.
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    ::operator delete(p);
}
void operator delete(void* p, size_t) noexcept {
    ::operator delete(p);
}
void operator delete[](void* p, size_t) noexcept {
    ::operator delete(p);
}

int main(int argc, char** argv) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    g_self = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv[0]);
    if (argc > 1 && std::string(argv[1]) == childcost::kMeasureFlag)
        return childcost::measureMain(argc - 2, argv + 2);
    if (argc > 1 && std::string(argv[1]) == "--read") return readerMain(argc - 2, argv + 2);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAMEHOST WORK_DIR [gtest flags]\n", argv[0]);
        return 2;
    }
    g_gamehost = fs::absolute(argv[1]).string();
    g_work = fs::absolute(argv[2]).string();
    fs::create_directories(g_work);
    return RUN_ALL_TESTS();
}
