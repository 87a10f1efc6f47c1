/*
 * Opens the game centre's SQLite file and copies its tables into memory, where the getters answer
 * by row number or gift box without running SQL again. The constructor does all the loading, so
 * the getters are ready once it returns. Rows of the three maps are raw pointers that this class
 * must release; the gift lists hold values and free themselves.
 */
#include "gamecenter/util/GCTextDb.h"

#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
// Found through the search paths.
const char* const kPackaged = "download/files/gc/db/GCDownDb";
// Box n uses entry n - 1, so box 3 reads kGiftSql[2]. The column order must stay that of the
// LotteryDBData constructor.
const char* const kGiftSql[] = {
    "SELECT reward_type, reward_no, reward_qty FROM minigameLottery WHERE giftbox_type=1 ORDER BY order_no "
    "ASC",
    "SELECT reward_type, reward_no, reward_qty FROM minigameLottery WHERE giftbox_type=2 ORDER BY order_no "
    "ASC",
    "SELECT reward_type, reward_no, reward_qty FROM minigameLottery WHERE giftbox_type=3 ORDER BY order_no "
    "ASC",
};
}  // namespace

GCTextDb::GCTextDb() {
    engine::log("----------------START TEXTDB----------------");
    const std::string writable = FileManager::getInstance()->getWritablePath();
    const std::string downloaded = writable + "files/gc/db/GCDownDb";
    const std::string workingCopy = writable + "GCDownDb";
    // A downloaded copy is used whole or not at all: an interrupted unpack can leave it cut. Before
    // any download there is nothing to check and the loads find an empty database.
    const bool opened = engine::FileUtils::getInstance()->isFileExist(downloaded)
                            ? openDownloaded(downloaded, kPackaged, workingCopy, "GCTextDb")
                            : openWorkingCopy(downloaded, workingCopy);
    // When neither way of opening works the object still exists with nothing loaded: texts come
    // back as "", invite rows as null and the gift lists empty.
    if (!opened) return;
    // The releases stand before the loads so that running these steps again would not leave rows
    // of an earlier run in the maps.
    loadAll([this] {
        releaseGCTextData();
        releaseRidivInviteData();
        releaseSocialInviteData();
        loadGCTextData();
        loadRidivInviteData();
        if (edition::is(edition::Global)) loadSocialInviteData();
        loadGift1List();
        loadGift2List();
        loadGift3List();
    });
    engine::log("----------------END TEXTDB----------------");
}

GCTextDb::~GCTextDb() {
    releaseGCTextData();
    releaseRidivInviteData();
    releaseSocialInviteData();
}

std::string GCTextDb::getGameCenterText(int no) const {
    return textOf(_gameCenterText, no);
}

RidivInviteData* GCTextDb::getRidivInviteData(int no) const {
    return find(_ridivInvite, no);
}

SocialInviteData* GCTextDb::getSocialInviteData(int no) const {
    return find(_socialInvite, no);
}

// The reference points into this object and dies with it, so a caller that keeps prizes across a
// reload needs its own copy.
const std::vector<LotteryDBData>& GCTextDb::getLotteryList(int box) const {
    if (box == 2) return _gift2;
    if (box == 3) return _gift3;
    return _gift1;
}

void GCTextDb::loadGCTextData() {
    if (!loadRows("SELECT no,text FROM gameCenterText ORDER BY no", _gameCenterText))
        GAME_ASSERT(false, "gameCenterText not loaded");
}

void GCTextDb::loadRidivInviteData() {
    // The selected columns follow the order of InviteStepData::Columns and its constructor; a
    // column moved here has to move there too.
    if (!loadRows(
            "SELECT no,name,target_count,reward_type,reward_no,reward_qty FROM ridiv_invite ORDER BY no",
            _ridivInvite))
        GAME_ASSERT(false, "ridiv_invite not loaded");
}

void GCTextDb::loadSocialInviteData() {
    if (!loadRows(
            "SELECT no,name,target_count,reward_type,reward_no,reward_qty FROM social_invite ORDER BY no",
            _socialInvite))
        GAME_ASSERT(false, "social_invite not loaded");
}

void GCTextDb::loadGift1List() {
    if (!loadList(kGiftSql[0], _gift1)) GAME_ASSERT(false, "gift list 1 not loaded");
}
void GCTextDb::loadGift2List() {
    if (!loadList(kGiftSql[1], _gift2)) GAME_ASSERT(false, "gift list 2 not loaded");
}
void GCTextDb::loadGift3List() {
    if (!loadList(kGiftSql[2], _gift3)) GAME_ASSERT(false, "gift list 3 not loaded");
}

void GCTextDb::releaseGCTextData() {
    releaseRows(_gameCenterText);
}
void GCTextDb::releaseRidivInviteData() {
    releaseRows(_ridivInvite);
}
void GCTextDb::releaseSocialInviteData() {
    releaseRows(_socialInvite);
}
