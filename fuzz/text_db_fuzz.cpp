// The framework's text databases: the downloaded "GCDownDb" (taken only whole, the packaged copy
// read in its place otherwise), the packaged copy itself, and the packaged "GameCenterDb"; each read
// into memory, loaded and asked for its texts, ladders and prizes. Checks: a downloaded copy in
// memory always passes SQLite's quick check; with a sound packaged copy beside it there is always a
// database, and a refused download serves the packaged texts.
//
// Input: a database file. The low byte of its header's user version (byte 63) picks, in its low two
// bits: 0 the downloaded copy alone, 1 the downloaded copy beside a sound packaged one, 2 the
// packaged copy read in place of a broken download, 3 the packaged "GameCenterDb".
#include <string>
#include <vector>

#include "FuzzDatabase.h"
#include "FuzzSupport.h"
#include "base/util/FileManager.h"
#include "base/util/SqliteFile.h"
#include "engine/FileUtils.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCTextDb.h"

namespace {

const char* const kPackagedText = "packaged-text";

// A small sound "GCDownDb": one text, one prize; made once in memory.
const std::string& packagedBytes() {
    static const std::string bytes = fuzzsupport::databaseBytes(
        "CREATE TABLE gameCenterText (no INTEGER PRIMARY KEY, text TEXT);"
        "INSERT INTO gameCenterText VALUES (1, 'packaged-text');"
        "CREATE TABLE minigameLottery (giftbox_type, order_no, reward_type, reward_no, reward_qty);"
        "INSERT INTO minigameLottery VALUES (1, 1, 2, 3, 4);");
    return bytes;
}

void readTextDb(GCTextDb& db) {
    for (int no = 0; no < 8; ++no) {
        (void)db.getGameCenterText(no);
        if (RidivInviteData* row = db.getRidivInviteData(no)) (void)row->name.size();
        if (SocialInviteData* row = db.getSocialInviteData(no)) (void)row->name.size();
    }
    for (int box = 0; box <= 4; ++box)
        for (const LotteryDBData& prize : db.getLotteryList(box)) (void)prize.reward_qty;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string writable = fuzzsupport::setUp();
    const unsigned mode = (size >= 100 ? data[63] : 0) & 3;

    auto* fu = engine::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = fu->getSearchPaths();
    const std::string packageRoot = writable + "fuzz_package/";
    fu->setSearchPaths({packageRoot});
    const std::string files = FileManager::getInstance()->getWritablePath();
    const std::string downloaded = files + "files/gc/db/GCDownDb";
    const std::string packaged = packageRoot + "download/files/gc/db/GCDownDb";
    fu->createDirectory(packageRoot);
    engine::TestDriver::clearJournal();

    if (mode == 3) {
        fuzzsupport::writeFile(packageRoot + "GameCenterDb", data, size);
        auto* db = new GCClientTextDb();
        for (int no = 0; no < 8; ++no) {
            (void)db->getGameCenterText(no);
            (void)db->getNetWorkText(no);
            if (GCTermsData* terms = db->getTermsData(no)) (void)terms->text.size();
            (void)db->getNetWorkErrorData(no);
        }
        (void)db->getTemrsSize();
        db->release();
        fu->removeFile(files + "GameCenterDb");
    } else {
        if (mode == 2) {
            fuzzsupport::writeFile(packaged, data, size);
            fuzzsupport::writeFile(downloaded, "cut", 3);
        } else {
            fuzzsupport::writeFile(downloaded, data, size);
            if (mode == 1) fuzzsupport::writeFile(packaged, packagedBytes().data(), packagedBytes().size());
        }
        auto* db = new GCTextDb();
        readTextDb(*db);
        if (mode != 2 && db->database() && !sqliteQuickCheck(db->database()))
            __builtin_trap();  // a copy that is not whole was taken
        if (mode == 1) {
            if (!db->database()) __builtin_trap();  // the packaged copy is sound
            if (engine::TestDriver::journalContains("log", "downloaded file unreadable") &&
                db->getGameCenterText(1) != kPackagedText)
                __builtin_trap();
        }
        db->release();
        fu->removeDirectory(files + "files/gc");
        fu->removeFile(files + "GCDownDb");
    }
    fu->removeDirectory(packageRoot);
    fu->setSearchPaths(searchPaths);
    fuzzsupport::tidy();
    return 0;
}
