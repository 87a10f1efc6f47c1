// The signed-in player's buddy list, with the promotion-shop records first. The list owns its
// records; observers are told of every change.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/ObserverList.h"

class IBuddyObserver {
public:
    // Every record pointer held before is gone.
    virtual void onBuddyListSet(std::vector<BuddyInfo*> list) = 0;
    // Exactly one of the three is non-null; a removed record dies when the call returns.
    virtual void onBuddyUpdate(BuddyInfo* added, BuddyInfo* removed, BuddyInfo* modified) = 0;
    virtual void onBuddyUpdate() = 0;

protected:
    ~IBuddyObserver() = default;
};

class BuddyManager : public engine::Ref, public engine::Singleton<BuddyManager> {
    friend class engine::Singleton<BuddyManager>;

public:
    ~BuddyManager() override;

    virtual bool init();
    virtual const std::vector<BuddyInfo*>& getList() const { return _list; }

    // Destroys every record, telling nobody.
    void clear();
    // Takes over the records in their order and tells the observers.
    void setBuddyList(const std::vector<BuddyInfo*>& list);
    // Appends and owns the record; a record whose id is already listed is ignored (not taken over).
    void addBuddy(BuddyInfo* info);
    // Tells the observers, then destroys the record; a record not in the list is left alone.
    void removeBuddy(BuddyInfo* info);
    void removeBuddyById(const std::string& id);
    void mofidyBuddy(BuddyInfo* info);
    BuddyInfo* getBuddy(const std::string& id) const;
    void setHelpEnable(const std::string& id, bool enable);
    void setAlbaEnable(const std::string& id, bool enable);
    // Clears the new mark of every not-visited buddy of the relation type, then one notifyUpdate.
    void removeBuddyNewMarkAll(int relationType);
    // Promotion records, then not-visited, then visited buddies, each group ordered by the buddy
    // sort type.
    void sort();

    void attach(IBuddyObserver* observer);
    // Removes the first equal entry.
    void detach(IBuddyObserver* observer);
    void notifySet(const std::vector<BuddyInfo*>& list);
    void notifyAdd(BuddyInfo* info);
    void notifyRemove(BuddyInfo* info);
    void notifyModify(BuddyInfo* info);
    void notifyUpdate();

private:
    BuddyManager() = default;
    std::vector<BuddyInfo*> _list;
    ObserverList<IBuddyObserver> _observers;
};
