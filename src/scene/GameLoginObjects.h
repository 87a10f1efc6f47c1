// The placed-object records of the login, factory-info, store-opening and visit replies: one reader
// for a record and one table for the nine lists (area, plain state, end time, the kind's setters).
#pragma once

#include <json/json.h>

#include <cstddef>
#include <functional>
#include <string>

class Area;
class AreaDelegate;
class FixedObject;

namespace placedobj {

// One record, every key read (missing ones are 0 or ""); server times already in device time.
struct Record {
    int storeNo = 0;
    int x = 0;
    int y = 0;
    int objNo = 0;
    int dir = 0;
    long objTime = 0;
    int objState = 0;
    long growStart = 0;
    long growEnd = 0;
    int helpState = 0;
    std::string helperId;
    std::string helperNick;
    long helpStart = 0;
    long helpEnd = 0;
    long touchTime = 0;
    long cookStart = 0;
    long cookEnd = 0;
    int albaState = 0;
    std::string albaId;
    std::string albaNick;
    int albaLevel = 0;
    int albaKind = 0;
    int albaType = 0;
    std::string albaBuddy;
    int costumeNo = 0;
    long costumeTime = 0;
    int foodNo = 0;
    int foodCount = 0;
    int salesCount = 0;
    int tipCount = 0;
};

Record readRecord(const Json::Value& entry);

// How one list is applied.
struct ListRule {
    const char* key;
    bool farm;        // area 1, else the record's "store_no"
    bool setState;    // "obj_state" through setState
    bool setEndTime;  // "obj_time" through setEndTime
    // The kind's setters for a placed object; null for none.
    void (*placed)(FixedObject* object, const Record& record);
    // What an object left off the map still gets; null for nothing.
    void (*unplaced)(FixedObject* object, const Record& record);
};

// The nine lists in the order they are applied.
constexpr std::size_t kListCount = 9;
const ListRule* lists();
// The rule of a list key; null for another key.
const ListRule* ruleOf(const std::string& key);

// The records of the nine lists of a reply, summed.
std::size_t recordCount(const Json::Value& reply);

struct Hooks {
    // The object of an object number (null: the record is skipped).
    std::function<FixedObject*(int objectNo)> createObject;
    // When set, asked first: an object of its own making for a record on its area, with the rule
    // that then applies to it in `applied` (left alone: the list's own); null hands the record to
    // createObject.
    std::function<FixedObject*(const ListRule& rule, Area* area, const Record& record,
                               const ListRule** applied)>
        createOwn;
    // An object whose tile the area refused: it remembers its place and goes here (retained there).
    std::function<void(FixedObject* object)> notPlaced;
    // After every record, skipped or not.
    std::function<void()> step;
    // A new store's contents: every object placed without a placeability test, no completion
    // notification scheduled, a record of a missing store skipped without a log line.
    bool storeOpening = false;
    // A visited shop: placed as a new store's contents are, no completion notification, and each
    // skipped record (no area, no object) logged.
    bool visit = false;
};

// Applies one list of records by its rule; records of a store naming no area, and farm records
// without area 1, are skipped.
void applyList(const ListRule& rule, const Json::Value& records, const Hooks& hooks);
// The nine lists of a reply, in order.
void applyAll(const Json::Value& reply, const Hooks& hooks);

// The farm ("farm_info", area 1, background 0 → 101) and the stores ("store_info", 0 → 201) of a
// reply, added to AreaManager with `delegate`; `step` after each of the two lists.
void addAreas(const Json::Value& reply, AreaDelegate* delegate, const std::function<void()>& step);
// Every area of AreaManager made ready to show: refreshed, outer wall hidden, passers-by reset, a
// store's first guest let in.
void finishAreas();

}  // namespace placedobj
