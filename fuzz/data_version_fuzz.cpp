// The data-version rows and their download steps: the input is a version-check reply and the rows
// of the version list. The list is written as the downloaded "DataVersionDb" (each field bound as
// text, so the columns' affinity reads it), packed with the reply's list address; the download
// screen then fetches the list and every outdated package from local files, with no network. Rows
// whose address names "missing" have no package. The screen must end, completed or failed, after a
// bounded number of steps; completing sets the data version, failing clears it and shows the
// restart popup, and the host's keep-screen-on setting is back either way.
// Input: text lines; the first "db_version|data_size|downLoadKey|errorKey|db_url", each further one
// a row "no|title|memorySize|version|url|versionKey|folder|installed" (installed: the stored
// version of versionKey before, none when empty). At most eight rows are read.
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/UserDefault.h"
#include "engine/network/AssetDownloader.h"
#include "gamecenter/dataDownLoad/GCDataVersionManager.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "host/ScriptedHost.h"
#include "platform/MyDevice.h"
#include "support/TestPaths.h"

namespace {

const size_t kMaxRows = 8;

std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = line.find(by, start);
        parts.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// What the local and the central header of an entry share after the version: no flags, stored,
// no time, the CRC, both sizes, the name's length.
void putEntry(std::string& out, uint32_t crc, uint32_t size, size_t nameLength) {
    put32(out, 0);
    put32(out, 0);
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<uint32_t>(nameLength));
}

// A zip of one stored entry.
std::string storedZip(const std::string& name, const std::string& data) {
    const uint32_t crc = crc32(data);
    const auto size = static_cast<uint32_t>(data.size());
    std::string out;
    put32(out, 0x04034b50);
    put16(out, 20);
    putEntry(out, crc, size, name.size());
    put16(out, 0);
    out += name + data;
    const auto central = static_cast<uint32_t>(out.size());
    put32(out, 0x02014b50);
    put32(out, 20 | (20u << 16));
    putEntry(out, crc, size, name.size());
    // No extra field, comment, disk, attributes; the entry at offset 0.
    for (int i = 0; i < 4; ++i) put32(out, 0);
    out += name;
    const auto centralSize = static_cast<uint32_t>(out.size()) - central;
    put32(out, 0x06054b50);
    put32(out, 0);
    put32(out, 1 | (1u << 16));
    put32(out, centralSize);
    put32(out, central);
    put16(out, 0);
    return out;
}

struct Scratch {
    std::string root;     // the writable folder
    std::string list;     // the version list's SQLite file, outside the writable folder's "files/"
    std::string listZip;  // the list's package
    std::string package;  // every row's package
};

const Scratch& scratch() {
    static const Scratch s = [] {
        // Every step writes files and syncs the settings store: the writable folder goes to memory
        // where the machine has it.
        if (engine::FileUtils::getInstance()->isDirectoryExist("/dev/shm/")) setenv("TMPDIR", "/dev/shm", 1);
        Scratch made;
        made.root = fuzzsupport::setUp();
        auto* fu = engine::FileUtils::getInstance();
        fu->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        fu->createDirectory(made.root + "scratch");
        made.list = made.root + "scratch/DataVersionDb";
        made.listZip = made.root + "scratch/list.zip";
        made.package = made.root + "scratch/package.zip";
        fu->writeStringToFile(storedZip("package.txt", "package"), made.package);
        engine::AssetDownloader::setTestMode(true);
        // Enough memory for any data size an int holds; the Global edition on network 1 downloads
        // without asking.
        host::ScriptedHost::reset();
        host::ScriptedHost::availableMemory(int64_t{1} << 40);
        host::ScriptedHost::deviceInt("getNetworkState", 1);
        return made;
    }();
    return s;
}

bool writeList(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    bool ok = sqlite3_exec(db,
                           "CREATE TABLE dataVersionDb (no INTEGER, title TEXT, memorySize INTEGER, "
                           "version INTEGER, url TEXT, versionKey TEXT, folder TEXT);",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO dataVersionDb VALUES (?,?,?,?,?,?,?)", -1, &insert,
                                  nullptr) == SQLITE_OK;
    for (size_t r = 0; ok && r < rows.size(); ++r) {
        for (int c = 0; c < 7; ++c) {
            const std::string& field = rows[r][static_cast<size_t>(c)];
            sqlite3_bind_text(insert, c + 1, field.data(), static_cast<int>(field.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

bool hasRestartPopup(engine::Node* screen) {
    for (engine::Node* child : screen->getChildren())
        if (dynamic_cast<GCPopUp*>(child)) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Scratch& s = scratch();
    const std::vector<std::string> lines = split(fuzzsupport::text(data, size), '\n');
    std::vector<std::string> head = split(lines[0], '|');
    head.resize(5);
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 1; i < lines.size() && rows.size() < kMaxRows; ++i) {
        if (lines[i].empty()) continue;
        rows.push_back(split(lines[i], '|'));
        rows.back().resize(8);
    }
    if (!writeList(s.list, rows)) return 0;

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeDirectory(s.root + "files/");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->clearAll();
    for (const auto& row : rows)
        if (!row[7].empty()) store->setIntegerForKey(row[5].c_str(), std::atoi(row[7].c_str()));
    store->setIntegerForKey("downLoadKey", std::atoi(head[2].c_str()));
    store->setBoolForKey("downLoadFileErrorKey", std::atoi(head[3].c_str()) != 0);
    store->flush();

    engine::AssetDownloader::clearLocalPackages();
    if (head[4].find("missing") == std::string::npos) {
        files->writeStringToFile(storedZip("DataVersionDb", files->getStringFromFile(s.list)), s.listZip);
        engine::AssetDownloader::setLocalPackage(head[4], s.listZip);
    }
    for (const auto& row : rows)
        if (row[4].find("missing") == std::string::npos && row[4] != head[4])
            engine::AssetDownloader::setLocalPackage(row[4], s.package);

    const int editionBefore = edition::current();
    edition::set(edition::Global);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    engine::TestDriver::step();
    MyDevice::getInstance()->setKeepScreenOn(false);
    Json::Value reply(Json::objectValue);
    reply["db_version"] = head[0];
    reply["data_size"] = head[1];
    reply["db_url"] = head[4];
    GCDataVersionManager* screen = GCDataVersionManager::create(scene, reply);
    if (!screen) __builtin_trap();
    screen->retain();
    scene->addChild(screen);

    // The list, then at most one package per row, each half a second after the last.
    bool failed = false;
    for (size_t step = 0; step < 2 * rows.size() + 6 && screen->getParent(); ++step) {
        engine::TestDriver::advance(0.6f, 0.3f);
        failed = hasRestartPopup(screen);
        if (failed) break;
    }
    const int key = store->getIntegerForKey("downLoadKey", 0);
    if (failed) {
        if (key != 0) __builtin_trap();
    } else {
        if (screen->getParent()) __builtin_trap();  // neither completed nor failed
        const int server = std::atoi(head[0].c_str()), keyBefore = std::atoi(head[2].c_str());
        // A stored data version without its list on disk counts as a broken download.
        const bool broken = std::atoi(head[3].c_str()) != 0 || keyBefore > 0;
        const bool upToDate = server <= keyBefore && !broken;
        if (key != (upToDate ? keyBefore : server)) __builtin_trap();
        if (MyDevice::getInstance()->isKeepScreenOn()) __builtin_trap();
    }
    screen->removeFromParent();
    screen->release();
    if (MyDevice::getInstance()->isKeepScreenOn()) __builtin_trap();
    edition::set(editionBefore);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::TestDriver::step();
    fuzzsupport::tidy();
    return 0;
}
