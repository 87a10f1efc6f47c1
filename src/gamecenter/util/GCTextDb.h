// The framework texts and tables of the downloaded data ("files/gc/db/GCDownDb" of the writable
// folder): captions, the two invite ladders and the three gift boxes' prizes. Destroyed after a
// download so that the next use reads the new file. A downloaded file that is not whole is logged
// and the packaged copy ("download/files/gc/db/GCDownDb") is read instead.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Singleton.h"
#include "gamecenter/util/GCSqliteStore.h"
#include "gamecenter/util/GCTextRecords.h"

class GCTextDb : public engine::Node, public GCSqliteStore, public engine::Singleton<GCTextDb> {
public:
    GCTextDb();
    ~GCTextDb() override;

    // "" when there is no such row.
    std::string getGameCenterText(int no) const;
    // Still owned by the database; null when missing.
    RidivInviteData* getRidivInviteData(int no) const;
    // Loaded in the global edition only; null elsewhere.
    SocialInviteData* getSocialInviteData(int no) const;
    // Gift box 2 or 3 for 2 or 3, gift box 1 for every other value; prizes in order_no order.
    const std::vector<LotteryDBData>& getLotteryList(int box) const;

    void loadGCTextData();
    void loadRidivInviteData();
    void loadSocialInviteData();
    void loadGift1List();
    void loadGift2List();
    void loadGift3List();
    void releaseGCTextData();
    void releaseRidivInviteData();
    void releaseSocialInviteData();

private:
    std::vector<LotteryDBData> _gift1;
    std::vector<LotteryDBData> _gift2;
    std::vector<LotteryDBData> _gift3;
    std::map<unsigned, GCTextData*> _gameCenterText;
    std::map<unsigned, RidivInviteData*> _ridivInvite;
    std::map<unsigned, SocialInviteData*> _socialInvite;
};
