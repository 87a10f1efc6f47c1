// The buddies the visit screen's next button walks through: the manager's own copies, in the order
// the buddy panel shows them.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/BuddyInfo.h"

class NextBuddyManager : public engine::Ref, public engine::Singleton<NextBuddyManager> {
    friend class engine::Singleton<NextBuddyManager>;

public:
    ~NextBuddyManager() override;

    virtual bool init();
    virtual const std::vector<BuddyInfo*>& getList() const { return _list; }

    void clear();
    // Takes over the records; pointers from earlier lists become invalid.
    void setNextBuddyList(const std::vector<BuddyInfo*>& list);
    // The record after the first one with the id; null for the last record or an unknown id.
    BuddyInfo* findNextBuddy(const std::string& id) const;

private:
    NextBuddyManager() = default;
    std::vector<BuddyInfo*> _list;
};
