/*
 * Loads four tables of client texts, terms and network error rows from a local database into
 * memory at construction, and answers lookups from there. The constructor opens the working copy
 * first, since the load methods query it, and the destructor releases the tables through their
 * matching release methods.
 */
#include "gamecenter/util/GCClientTextDb.h"

#include "base/util/FileManager.h"
#include "engine/Log.h"

GCClientTextDb::GCClientTextDb() {
    engine::log("----------------START CLIENT TEXTDB----------------");
    // Every start replaces the writable copy with the packaged one (found by the search paths).
    const std::string workingCopy = FileManager::getInstance()->getWritablePath() + "GameCenterDb";
    // When opening fails the tables stay empty and the END line is not logged, which tells this
    // case apart in the log.
    if (!openWorkingCopy("GameCenterDb", workingCopy)) return;
    loadGCTextData();
    loadNetWorkErrorTextData();
    loadTermsData();
    loadNetWorkErrorDataArray();
    engine::log("----------------END CLIENT TEXTDB----------------");
}

GCClientTextDb::~GCClientTextDb() {
    // Runs after a failed open too, so releaseRows has to cope with empty tables.
    releaseGCTextData();
    releaseNetWorkErrorTextData();
    releaseTermsData();
    releaseNetWorkErrorDataArray();
}

std::string GCClientTextDb::getGameCenterText(int no) const {
    return textOf(_gameCenterText, no);
}

std::string GCClientTextDb::getNetWorkText(int no) const {
    return textOf(_netWorkErrorText, no);
}

// The pointer refers to a row held by the table; do not keep it past releaseTermsData.
GCTermsData* GCClientTextDb::getTermsData(int no) const {
    return find(_terms, no);
}

int GCClientTextDb::getTemrsSize() const {
    return static_cast<int>(_terms.size());
}

GCNetWorkErrorCodeData* GCClientTextDb::getNetWorkErrorData(int errorCode) const {
    // Rows are numbered from 1 without gaps; the first match wins.
    const int count = static_cast<int>(_netWorkErrorCode.size());
    // The search is by error code, while the table is keyed by row number. The row count serves as
    // the last number: with rows 1, 2 and 4 the count is 3 and row 4 would not be looked at. An
    // unknown code gives null, so callers must check.
    for (int no = 1; no <= count; ++no) {
        GCNetWorkErrorCodeData* row = find(_netWorkErrorCode, no);
        if (row && row->errorCode == errorCode) return row;
    }
    return nullptr;
}

void GCClientTextDb::loadGCTextData() {
    if (!loadRows("SELECT no,text FROM gameCenterText ORDER BY no", _gameCenterText))
        GAME_ASSERT(false, "gameCenterText not loaded");
}

void GCClientTextDb::loadNetWorkErrorTextData() {
    if (!loadRows("SELECT no,text FROM netWorkErrorText ORDER BY no", _netWorkErrorText))
        GAME_ASSERT(false, "netWorkErrorText not loaded");
}

void GCClientTextDb::loadTermsData() {
    if (!loadRows("SELECT no,type,text FROM terms ORDER BY no", _terms))
        GAME_ASSERT(false, "terms not loaded");
}

void GCClientTextDb::loadNetWorkErrorDataArray() {
    if (!loadRows("SELECT no,errorContent,errorCode,errorOkButtonMsg,errorCancelButtonMsg,okButtonType,"
                  "cancelButtonType FROM netWorkErrorCode ORDER BY no",
                  _netWorkErrorCode))
        GAME_ASSERT(false, "netWorkErrorCode not loaded");
}

void GCClientTextDb::releaseGCTextData() {
    releaseRows(_gameCenterText);
}
void GCClientTextDb::releaseNetWorkErrorTextData() {
    releaseRows(_netWorkErrorText);
}
void GCClientTextDb::releaseTermsData() {
    releaseRows(_terms);
}
void GCClientTextDb::releaseNetWorkErrorDataArray() {
    releaseRows(_netWorkErrorCode);
}
