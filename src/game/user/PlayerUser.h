// The signed-in player: a User that tells one observer list per value of every change (also when
// the value is unchanged), and the local bookkeeping of costs and rewards after the server accepted
// an action.
#pragma once

#include <list>

#include "common/CostInfo.h"
#include "common/RewardInfo.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"
#include "game/user/PlayerObserver.h"
#include "game/user/User.h"

class PlayerUser : public User, public engine::Singleton<PlayerUser> {
    friend class engine::Singleton<PlayerUser>;

public:
    void clear() override;
    bool init() override;
    void setType(int type) override;
    void setNickName(const std::string& nickName) override;
    void setLevel(int level) override;
    void setXp(int64_t xp) override;
    void setGold(int gold) override;
    void setRuby(int ruby) override;
    void setAreaLevel(int index, int level) override;
    void setAreaBackgroundNo(int index, int no) override;
    void setPollution(int pollution) override;
    void setPurify(int purify) override;
    void setMaterialStorageVolume(int volume) override;
    void setBatchHarvestCount(int count) override;
    void setPopular(int popular) override;
    void setMaxPopular(int maxPopular) override;
    void setCustomerInterval(int interval) override;
    void setAlba(int alba) override;
    void setMaxAlba(int maxAlba) override;
    void setMessageCount(int count) override;
    void setFollowerCount(int count) override;
    void setFranchiseId(const std::string& franchiseId) override;

    // Tells the photo observers that the profile picture changed.
    void updatePhoto();
    // Empties every observer list but the franchise one.
    void clearObserver();

    // True when the player cannot pay the cost (kinds 0 and 13 never lack; materials and items count
    // only their untimed unit).
    bool isCostLack(const CostInfo& cost);
    void minusCost(const CostInfo& cost);
    void restoreCost(const CostInfo& cost);
    // Credits a reward; endTime goes to the inventory units (0 for untimed ones). *leveledUp is set
    // to false on entry and to true when the level rose.
    void plusReward(const RewardInfo& reward, long endTime, bool* leveledUp);
    // As plusReward, but an object reward puts objectNo into the inventory and a level-up opens no
    // offers and sends no analytics event.
    void plusRewardByPopupShop(const RewardInfo& reward, int objectNo, long endTime, bool* leveledUp);

    // attach<Name>, detach<Name> (removes every equal entry) and notify<Name> per observed value.
#define PLAYER_VALUE(Name, Params, Values)                \
    void attach##Name(IPlayer##Name##Observer* observer); \
    void detach##Name(IPlayer##Name##Observer* observer); \
    void notify##Name();
#define PLAYER_AREA_VALUE(Name, Params, Getter) PLAYER_VALUE(Name, Params, ())
#include "game/user/PlayerValues.def"

private:
    // Spends (sign -1) or gives back (sign +1) a cost.
    void changeCost(const CostInfo& cost, int sign, const char* function);
    void creditReward(const RewardInfo& reward, int objectNo, long endTime, bool* leveledUp,
                      bool fromPopupShop);
    // The level-up rule for an experience gain; true when the level rose.
    bool gainXp(int64_t gain);

#define PLAYER_VALUE(Name, Params, Values) ObserverList<IPlayer##Name##Observer> _##Name##Observers;
#define PLAYER_AREA_VALUE(Name, Params, Getter) PLAYER_VALUE(Name, Params, ())
#include "game/user/PlayerValues.def"
};
