// The player's award records, the waiting-reward flag of the award button, and the announcement of
// completed award steps (a toast each, then one effect layer and one sound).
#pragma once

#include <json/json.h>

#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/Award.h"
#include "game/manager/ObserverList.h"

class IAwardObserver {
public:
    virtual void onAwardUpdate(bool rewardWaiting) = 0;

protected:
    ~IAwardObserver() = default;
};

class AwardManager : public engine::Ref, public engine::Singleton<AwardManager> {
    friend class engine::Singleton<AwardManager>;

public:
    ~AwardManager() override;

    virtual bool init();

    // Destroys every record, telling nobody.
    void clear();
    // Takes over the records in their order, telling nobody.
    void setAwardList(const std::vector<Award*>& list);
    // Appends and owns the record unless one with the number is listed (then the caller keeps it).
    void setAward(int no, Award* award);
    Award* getAward(int no) const;
    const std::vector<Award*>& getAwardList() const { return _list; }
    bool isRewardWaiting() const { return _rewardWaiting; }

    // Stores the flag and notifies; then every element with an "award_no" above 0 moves its held
    // record to that step in state 2 and is announced, held or not.
    void setCompletedAward(bool rewardWaiting, Json::Value list);

    void attach(IAwardObserver* observer);
    // Removes the first equal entry.
    void detach(IAwardObserver* observer);
    void notify();

private:
    AwardManager() = default;
    std::vector<Award*> _list;
    ObserverList<IAwardObserver> _observers;
    bool _rewardWaiting = false;
};
