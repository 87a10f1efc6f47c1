/*
 * Reads the franchise database: emblem marks, quests and sub-quests are loaded into memory by the
 * constructor and served by the getters, while the set methods run a query at each call and fill
 * the caller's object. The constructor picks the downloaded or the packaged file and works on a
 * copy in the writable folder. If neither opens, the lists stay empty and the getters find
 * nothing. Marks pass one more step, loadMarks, which removes rows whose path is not a plain
 * relative one.
 */
#include "gamecenter/franchise/GCFranChiseDb.h"

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "engine/Log.h"

namespace {
const char* const kFileName = "fran_db.sqlite";
// Indexed by type - 1, so the order of the statements must follow the types: 1 top, 2 middle, 3
// bottom.
const char* const kMarkSql[] = {
    "SELECT order_no, type, path FROM t_mark_info WHERE type=1 ORDER BY order_no ASC",
    "SELECT order_no, type, path FROM t_mark_info WHERE type=2 ORDER BY order_no ASC",
    "SELECT order_no, type, path FROM t_mark_info WHERE type=3 ORDER BY order_no ASC",
};
}  // namespace

GCFranChiseDb::GCFranChiseDb() {
    engine::log("----------------START GCFranChiseDb----------------");
    DownFileUtils* files = DownFileUtils::getInstance();
    // A path that differs from the packaged one is taken as a downloaded file, which is what the
    // comparison below relies on.
    const std::string source = files->getFranchiseDbPath(kFileName);
    const std::string packaged = files->getPackagedPath(std::string("code_fix/fran_db/") + kFileName);
    const std::string workingCopy = FileManager::getInstance()->getWritablePath() + "gc_fran_db.sqlite";
    // A downloaded copy is used whole or not at all: an interrupted unpack can leave it cut.
    const bool opened = source != packaged ? openDownloaded(source, packaged, workingCopy, "GCFranChiseDb")
                                           : openWorkingCopy(packaged, workingCopy);
    // Loading without an open database would fail at each table, so the object is left empty
    // instead.
    if (!opened) return;
    loadAll([this] {
        loadFranChiseTopMark();
        loadFranChiseMidMark();
        loadFranChiseBottomMark();
        loadFranChiseQuest();
        loadFranChiseSubQuest();
    });
    engine::log("----------------END GCFranChiseDb----------------");
}

// getFranChiseMarkList and getFranChiseSubQuest return references into this object. They end here,
// and the data download destroys the singleton after installing package 3, so callers must not
// keep them.
GCFranChiseDb::~GCFranChiseDb() {
    _topMarks.clear();
    _midMarks.clear();
    _bottomMarks.clear();
}

// Any type other than 2 or 3 gets the top marks, so a wrong number gives a list of another kind
// and no error.
const std::vector<FranChiseMarkDBData>& GCFranChiseDb::getFranChiseMarkList(int type) const {
    if (type == 2) return _midMarks;
    if (type == 3) return _bottomMarks;
    return _topMarks;
}

// When no mark matches, out keeps what the caller put there, so the caller should set it to a
// recognisable value first.
void GCFranChiseDb::getFranChiseMark(FranChiseMarkDBData& out, int type, int orderNo) const {
    for (const FranChiseMarkDBData& mark : getFranChiseMarkList(type)) {
        if (mark.orderNo != orderNo) continue;
        out.orderNo = mark.orderNo;
        out.path = mark.path;
        out.type = mark.type;
        return;
    }
}

// The search does not stop at a match: if a number occurs twice the last quest wins. Without a
// match out is unchanged.
void GCFranChiseDb::getFranChiseQuest(FranChiseQuest& out, int no) const {
    for (const FranChiseQuest& quest : _quests)
        if (quest.no == no) out = quest;
}

// An unknown number gives a shared empty entry, so the result can be read without a check but
// looks like a quest without data.
const FranChiseSubQuest& GCFranChiseDb::getFranChiseSubQuest(int no) const {
    auto it = _subQuests.find(no);
    return it == _subQuests.end() ? _emptySubQuest : it->second;
}

// type must be 1 to 3, as it picks the statement: 3 reads kMarkSql[2]. The result is false only
// when the query fails; skipped rows still count as success.
bool GCFranChiseDb::loadMarks(int type, std::vector<FranChiseMarkDBData>& list) {
    if (!loadList(kMarkSql[type - 1], list)) return false;
    for (auto it = list.begin(); it != list.end();) {
        if (isSafeRelativePath(it->path)) {
            ++it;
            continue;
        }
        engine::log("GCFranChiseDb : mark %d of type %d has an unsafe path, skipped", it->orderNo, type);
        // erase returns the element that moved into the gap. The loop header therefore doesn't
        // advance, or the row after a removed one would go unchecked.
        it = list.erase(it);
    }
    return true;
}

void GCFranChiseDb::loadFranChiseTopMark() {
    if (!loadMarks(1, _topMarks)) GAME_ASSERT(false, "top marks not loaded");
}
void GCFranChiseDb::loadFranChiseMidMark() {
    if (!loadMarks(2, _midMarks)) GAME_ASSERT(false, "middle marks not loaded");
}
void GCFranChiseDb::loadFranChiseBottomMark() {
    if (!loadMarks(3, _bottomMarks)) GAME_ASSERT(false, "bottom marks not loaded");
}
void GCFranChiseDb::loadFranChiseQuest() {
    // With SELECT * the columns come from the table, so the row type has to agree with its layout.
    if (!loadList("SELECT * FROM t_quest", _quests)) GAME_ASSERT(false, "t_quest not loaded");
}
void GCFranChiseDb::loadFranChiseSubQuest() {
    // Goes into a container searched by number, unlike the quests, which are a plain list.
    if (!loadValues("SELECT * FROM t_subquest", _subQuests)) GAME_ASSERT(false, "t_subquest not loaded");
}

// The two forms differ in what they take: this one collects all rows of the caller's statement,
// the next takes the first row and asserts when there is none. The statement is run as given and
// must select columns that fit the row type. The sub-quest pairs below work alike.
void GCFranChiseDb::setFranChiseQuestMainShop(std::vector<FranChiseQuestMainShop>& out,
                                              const std::string& sql) {
    if (!loadList(sql.c_str(), out)) GAME_ASSERT(false, "quest rows not loaded");
}
void GCFranChiseDb::setFranChiseQuestMainShop(FranChiseQuestMainShop& out, const std::string& sql) {
    if (!loadFirst(sql.c_str(), out)) GAME_ASSERT(false, "no quest row");
}
void GCFranChiseDb::setFranChiseQuestSubCooker(std::vector<FranChiseQuestSubCooker>& out,
                                               const std::string& sql) {
    if (!loadList(sql.c_str(), out)) GAME_ASSERT(false, "quest rows not loaded");
}
void GCFranChiseDb::setFranChiseQuestSubCooker(FranChiseQuestSubCooker& out, const std::string& sql) {
    if (!loadFirst(sql.c_str(), out)) GAME_ASSERT(false, "no quest row");
}
void GCFranChiseDb::setFranChiseQuestSubIngredient(std::vector<FranChiseQuestSubIngredient>& out,
                                                   const std::string& sql) {
    if (!loadList(sql.c_str(), out)) GAME_ASSERT(false, "quest rows not loaded");
}
void GCFranChiseDb::setFranChiseQuestSubIngredient(FranChiseQuestSubIngredient& out, const std::string& sql) {
    if (!loadFirst(sql.c_str(), out)) GAME_ASSERT(false, "no quest row");
}
void GCFranChiseDb::setFranChiseIngredient(FranChiseIngredient& out, int no) {
    // The number is bound to the placeholder, so the statement text stays the same for each
    // ingredient.
    if (!loadFirst("SELECT * FROM t_ingredient WHERE no = ?", out, &no))
        GAME_ASSERT(false, "no t_ingredient row");
}
// Reads the table at each call and keeps nothing in memory, like setFranChiseIngredient.
void GCFranChiseDb::setFranChiseMapInfo(FranChiseMapInfo& out, int no) {
    if (!loadFirst("SELECT * FROM t_map_info WHERE no = ?", out, &no))
        GAME_ASSERT(false, "no t_map_info row");
}
