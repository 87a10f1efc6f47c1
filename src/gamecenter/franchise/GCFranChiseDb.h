// The franchise data file ("fran_db.sqlite"): emblem parts, delivery quests and order kinds, read
// once into memory from a fresh working copy and answered by number. Destroyed after a download of
// a new file so that the next use reads it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Singleton.h"
#include "gamecenter/franchise/GCFranChiseRecords.h"
#include "gamecenter/util/GCSqliteStore.h"

class GCFranChiseDb : public engine::Node, public GCSqliteStore, public engine::Singleton<GCFranChiseDb> {
public:
    GCFranChiseDb();
    ~GCFranChiseDb() override;

    // 1 the top parts, 2 the middle parts, 3 the bottom parts, any other type the top parts; each
    // in ascending number.
    const std::vector<FranChiseMarkDBData>& getFranChiseMarkList(int type) const;
    // The first part of that type and number into `out`; `out` stays as it was without one.
    void getFranChiseMark(FranChiseMarkDBData& out, int type, int orderNo) const;
    // In the table's row order.
    const std::vector<FranChiseQuest>& getFranChiseQuestList() const { return _quests; }
    // The last quest of that number into `out`; `out` stays as it was without one.
    void getFranChiseQuest(FranChiseQuest& out, int no) const;
    // The held empty order kind (all 0) for a missing number.
    const FranChiseSubQuest& getFranChiseSubQuest(int no) const;

    void loadFranChiseTopMark();
    void loadFranChiseMidMark();
    void loadFranChiseBottomMark();
    void loadFranChiseQuest();
    void loadFranChiseSubQuest();

    // Readers of a caller's query: the list form empties the list first; the single form keeps its
    // record when there is no row.
    void setFranChiseQuestMainShop(std::vector<FranChiseQuestMainShop>& out, const std::string& sql);
    void setFranChiseQuestMainShop(FranChiseQuestMainShop& out, const std::string& sql);
    void setFranChiseQuestSubCooker(std::vector<FranChiseQuestSubCooker>& out, const std::string& sql);
    void setFranChiseQuestSubCooker(FranChiseQuestSubCooker& out, const std::string& sql);
    void setFranChiseQuestSubIngredient(std::vector<FranChiseQuestSubIngredient>& out,
                                        const std::string& sql);
    void setFranChiseQuestSubIngredient(FranChiseQuestSubIngredient& out, const std::string& sql);
    // The row of `no` of t_ingredient or t_map_info; the record stays as it was without one.
    void setFranChiseIngredient(FranChiseIngredient& out, int no);
    void setFranChiseMapInfo(FranChiseMapInfo& out, int no);

private:
    // Loads one part type; parts whose picture path would leave the resource folder count as no row.
    bool loadMarks(int type, std::vector<FranChiseMarkDBData>& list);

    std::vector<FranChiseMarkDBData> _topMarks;
    std::vector<FranChiseMarkDBData> _midMarks;
    std::vector<FranChiseMarkDBData> _bottomMarks;
    std::vector<FranChiseQuest> _quests;
    std::map<int, FranChiseSubQuest> _subQuests;
    FranChiseSubQuest _emptySubQuest;
};
