/*
 * Turns the record lists of a server reply into objects standing on the farm and store areas.
 * applyAll goes through kLists in table order, applyList finds the area of each record, and
 * applyRecord makes the object, places it and runs the setters its rule names. The areas must
 * already be in AreaManager by then, which addAreas sees to, because a record without its area is
 * skipped. finishAreas works on whatever areas are registered when it is called, so it belongs
 * after them. The Hooks passed along decide who makes the objects and whether the area may refuse
 * one.
 */
#include "scene/GameLoginObjects.h"

#include <cstring>
#include <vector>

#include "base/util/JsonValue.h"
#include "db/ObjectPropertyData.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectSellStand.h"

namespace placedobj {
namespace {

// These numbers belong to different scales: kTouchProducer, kBatchHarvest, kMaterialField and
// kCookStation are compared with getFunctionType, kSellStandType with getType, and kProducing with
// "obj_state". kProducing and kCookStation are both 2 and still not interchangeable.
const int kTouchProducer = 3;
const int kBatchHarvest = 5;
const int kSellStandType = 71;
const int kProducing = 2;
const int kMaterialField = 1;
const int kCookStation = 2;
const int kFarmBackground = 101;
const int kStoreBackground = 201;

long serverTime(const Json::Value& entry, const char* key) {
    return ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(entry, key)));
}

// An object of another kind than its list holds stays placed without the list's own step.
void wrongKind(const char* list, FixedObject* o) {
    engine::log("%s: object %d is not of the list's kind, its own step skipped", list, o->getNo());
}

// An object of another function type is left alone without a log line, since a list using this
// setter may hold plain objects too.
void touchProducer(FixedObject* o, const Record& r) {
    if (o->getFunctionType() == kTouchProducer) o->setTouchProduce(r.touchTime);
}

// The class decides here, not the function type, because setProduce with the help fields exists on
// FixedObjectMaterial.
void material(FixedObject* o, const Record& r) {
    if (auto* field = dynamic_cast<FixedObjectMaterial*>(o)) {
        field->setProduce(r.objState, r.growStart, r.growEnd, r.helpState, r.helperId, r.helperNick,
                          r.helpStart, r.helpEnd);
    } else {
        wrongKind("farm_factory", o);
    }
}

// Both kinds take "touch_time", but the batch kind has its own setProduce and needs the cast;
// other farm objects need nothing more.
void farmObject(FixedObject* o, const Record& r) {
    if (o->getFunctionType() == kTouchProducer) {
        o->setTouchProduce(r.touchTime);
    } else if (o->getFunctionType() == kBatchHarvest) {
        if (auto* batch = dynamic_cast<FixedObjectBuildingBatchHarvest*>(o)) batch->setProduce(r.touchTime);
    }
}

// The part-timer and costume fields are passed whatever the state is, so an idle station gets them
// as well.
void cook(FixedObject* o, const Record& r) {
    if (auto* station = dynamic_cast<FixedObjectCook*>(o)) {
        station->setProduce(r.objState, r.cookStart, r.cookEnd, r.albaState, r.albaId, r.albaNick,
                            r.albaLevel, r.albaKind, r.albaType, r.albaBuddy, r.costumeNo, r.costumeTime);
    } else {
        wrongKind("store_factory", o);
    }
}

// The type is tested here again because the table also names this function as the unplaced setter
// of store_object, where it is called for every refused object of the list.
void sellStandEmployee(FixedObject* o, const Record& r) {
    if (o->getType() != kSellStandType) return;
    if (auto* stand = dynamic_cast<FixedObjectSellStand*>(o)) stand->setEmployee(r.costumeNo, r.costumeTime);
}

void storeObject(FixedObject* o, const Record& r) {
    if (o->getType() == kSellStandType) {
        sellStandEmployee(o, r);
    } else {
        touchProducer(o, r);
    }
}

void keep(FixedObject* o, const Record& r) {
    // Leaving before the cast means that a record with state 0 keeps the food and counters the
    // object was made with, and an object of another kind is not logged for it.
    if (r.objState == 0) return;
    if (auto* k = dynamic_cast<FixedObjectKeep*>(o)) {
        k->setFood(r.foodNo, r.foodCount);
        k->setSellFoodCount(r.salesCount);
        k->setSellTipCount(r.tipCount);
    } else {
        wrongKind("store_stand", o);
    }
}

// List, farm, setState, setEndTime, setters when placed, setters when not placed.
const ListRule kLists[kListCount] = {
    {"farm_factory", true, false, true, &material, nullptr},
    {"farm_object", true, true, true, &farmObject, nullptr},
    {"farm_tile", true, false, false, nullptr, nullptr},
    {"store_factory", false, false, true, &cook, nullptr},
    {"store_object", false, true, true, &storeObject, &sellStandEmployee},
    {"store_stand", false, true, true, &keep, nullptr},
    {"store_wall", false, false, false, nullptr, nullptr},
    {"store_tile", false, false, false, nullptr, nullptr},
    {"store_wallobj", false, false, true, &touchProducer, nullptr},
};

// A producing field or station schedules its completion push, placed or not.
void scheduleCompletion(FixedObject* o, const Record& r) {
    // Both tests must pass: state 2, and a function type that has a finishing time in the record,
    // "grow_end" for a field or "cook_end" for a station.
    if (r.objState != kProducing) return;
    const int function = o->getFunctionType();
    if (function != kMaterialField && function != kCookStation) return;
    ObjectPropertyData* property = o->getPropertyData();
    // Without property data the push is still scheduled, with an empty name.
    const std::string name = property ? property->getName() : std::string();
    LocalPushManager* push = LocalPushManager::getInstance();
    if (function == kMaterialField) {
        push->setGrowComplete(o->getLocalPushId(), r.growEnd, name);
    } else {
        push->setCookComplete(o->getLocalPushId(), r.cookEnd, name);
    }
}

// Makes one object and puts it on its area. createOwn is asked first and may swap the rule, then
// createObject; with neither giving an object the record ends here.
void applyRecord(const ListRule& listRule, Area* area, const Record& r, const Hooks& hooks) {
    const ListRule* applied = &listRule;
    FixedObject* object = hooks.createOwn ? hooks.createOwn(listRule, area, r, &applied) : nullptr;
    if (!object && hooks.createObject) object = hooks.createObject(r.objNo);
    if (!object) {
        if (hooks.visit) engine::log("%s: object %d makes no object, skipped", listRule.key, r.objNo);
        return;
    }
    // From here on the rule createOwn may have chosen counts, so its flags and setters can differ
    // from those of the list the record came from.
    const ListRule& rule = *applied;
    if (rule.setState) object->setState(r.objState);
    object->setDirection(r.dir);
    // The record's point is converted with the object's own fixed type, so the object has to exist
    // first; the refused branch converts the same tile back for setTileCoordNet.
    const engine::Vec2 tile = area->convertToAreaPoint(
        object->getFixedType(), engine::Vec2(static_cast<float>(r.x), static_cast<float>(r.y)));
    // This branch returns early, which is what keeps scheduleCompletion from running for it.
    if (hooks.storeOpening || hooks.visit) {
        area->placeObjectWithTileCoord(object, tile);
        if (rule.setEndTime) object->setEndTime(r.objTime);
        if (rule.placed) rule.placed(object, r);
        return;
    }
    if (area->isPlaceObjectEnabledWithTileCoord(object, tile)) {
        area->placeObjectWithTileCoord(object, tile);
        if (rule.setEndTime) object->setEndTime(r.objTime);
        if (rule.placed) rule.placed(object, r);
    } else {
        // placeObjectWithTileCoord did not run, so tile, net point and area are written by hand;
        // the object then remembers where it belongs. Only the unplaced setter runs, not the
        // placed one.
        object->setTileCoord(tile);
        object->setTileCoordNet(area->convertToNetPoint(object->getFixedType(), tile));
        object->setArea(area);
        if (rule.setEndTime) object->setEndTime(r.objTime);
        if (rule.unplaced) rule.unplaced(object, r);
        if (hooks.notPlaced) hooks.notPlaced(object);
    }
    // Placed and refused objects both get here. A material field in state 2 that the area refused
    // has had no setProduce, as farm_factory has no unplaced setter, yet its "grow_end" is still
    // scheduled.
    scheduleCompletion(object, r);
}

}  // namespace

// One reader serves all lists because each setter takes only the fields of its kind; a new key
// needs a field in Record and a line here.
Record readRecord(const Json::Value& e) {
    Record r;
    r.storeNo = replyval::intOf(e, "store_no");
    r.x = replyval::intOf(e, "x_no");
    r.y = replyval::intOf(e, "y_no");
    r.objNo = replyval::intOf(e, "obj_no");
    r.dir = replyval::intOf(e, "obj_dir");
    r.objTime = serverTime(e, "obj_time");
    r.objState = replyval::intOf(e, "obj_state");
    r.growStart = serverTime(e, "grow_start");
    r.growEnd = serverTime(e, "grow_end");
    r.helpState = replyval::intOf(e, "help_state");
    r.helperId = replyval::textOf(e, "helper_id");
    r.helperNick = replyval::textOf(e, "helper_nick");
    r.helpStart = serverTime(e, "help_start");
    r.helpEnd = serverTime(e, "help_end");
    r.touchTime = serverTime(e, "touch_time");
    r.cookStart = serverTime(e, "cook_start");
    r.cookEnd = serverTime(e, "cook_end");
    r.albaState = replyval::intOf(e, "alba_state");
    r.albaId = replyval::textOf(e, "alba_id");
    r.albaNick = replyval::textOf(e, "alba_nick");
    r.albaLevel = replyval::intOf(e, "alba_level");
    r.albaKind = replyval::intOf(e, "alba_kind");
    r.albaType = replyval::intOf(e, "alba_type");
    r.albaBuddy = replyval::textOf(e, "alba_buddy");
    r.costumeNo = replyval::intOf(e, "costume_no");
    r.costumeTime = serverTime(e, "costume_time");
    r.foodNo = replyval::intOf(e, "food_no");
    r.foodCount = replyval::intOf(e, "food_count");
    r.salesCount = replyval::intOf(e, "sales_count");
    r.tipCount = replyval::intOf(e, "tip_count");
    return r;
}

// Points into the static table, so nothing is freed; the caller steps through kListCount entries.
const ListRule* lists() {
    return kLists;
}

const ListRule* ruleOf(const std::string& key) {
    for (const ListRule& rule : kLists) {
        if (key == rule.key) return &rule;
    }
    return nullptr;
}

// Matches the number of step calls applyAll makes for the same reply, so it can be the total of a
// progress display. With 10 records in farm_tile, 5 in store_tile and no other list it gives 15.
std::size_t recordCount(const Json::Value& reply) {
    std::size_t n = 0;
    for (const ListRule& rule : kLists) {
        const Json::Value& list = jsonval::member(reply, rule.key);
        if (list.isArray()) n += list.size();
    }
    return n;
}

void applyList(const ListRule& rule, const Json::Value& records, const Hooks& hooks) {
    if (!records.isArray()) return;
    // Farm records share area 1, looked up once; store records each name their own area and are
    // looked up one by one.
    Area* farm = rule.farm ? AreaManager::getInstance()->getArea(1) : nullptr;
    for (const Json::Value& entry : records) {
        const Record r = readRecord(entry);
        Area* area = rule.farm ? farm : AreaManager::getInstance()->getArea(r.storeNo);
        // During a normal load a store_factory record without its store raises the assertion;
        // records of the other store lists are passed over quietly.
        if (!area && !rule.farm && !hooks.storeOpening && !hooks.visit &&
            std::strcmp(rule.key, "store_factory") == 0) {
            GAME_ASSERT(false, "store_factory record names no store area");
        }
        if (area)
            applyRecord(rule, area, r, hooks);
        else if (hooks.visit)
            engine::log("%s: object %d names no area, skipped", rule.key, r.objNo);
        // Called outside the area test, so that a progress count still reaches its total when
        // records are skipped.
        if (hooks.step) hooks.step();
    }
}

// A key that is missing or holds no array adds nothing, as applyList returns at once.
void applyAll(const Json::Value& reply, const Hooks& hooks) {
    for (const ListRule& rule : kLists) applyList(rule, jsonval::member(reply, rule.key), hooks);
}

// The farm is created with number 1 and a store with its "no"; applyList later finds them by 1 and
// by the record's "store_no".
void addAreas(const Json::Value& reply, AreaDelegate* delegate, const std::function<void()>& step) {
    AreaManager* areas = AreaManager::getInstance();
    const Json::Value& farms = jsonval::member(reply, "farm_info");
    // The array test sits in the loop condition, so a reply without the list makes no pass but
    // still reaches the step call.
    for (Json::ArrayIndex i = 0; farms.isArray() && i < farms.size(); ++i) {
        const Json::Value& e = farms[i];
        const int bg = replyval::intOf(e, "obj_no");
        // When create gives null no area is added, and the records meant for it find none.
        if (FarmArea* farm = FarmArea::create(delegate, 1, replyval::intOf(e, "level"),
                                              bg == 0 ? kFarmBackground : bg, serverTime(e, "obj_date")))
            areas->addArea(farm);
    }
    if (step) step();
    const Json::Value& stores = jsonval::member(reply, "store_info");
    for (Json::ArrayIndex i = 0; stores.isArray() && i < stores.size(); ++i) {
        const Json::Value& e = stores[i];
        const int bg = replyval::intOf(e, "obj_no");
        if (StoreArea* store =
                StoreArea::create(delegate, replyval::intOf(e, "no"), replyval::intOf(e, "level"),
                                  bg == 0 ? kStoreBackground : bg, serverTime(e, "obj_date")))
            areas->addArea(store);
    }
    if (step) step();
}

void finishAreas() {
    // Works on a copy of the list, so the loop holds even if a call below changes the manager's
    // own list.
    const std::vector<Area*> areas = AreaManager::getInstance()->getList();
    for (Area* area : areas) {
        area->refreshArea();
        area->hideOuterWall();
        area->resetPasserby();
        if (area->getType() == 2) {
            if (auto* store = dynamic_cast<StoreArea*>(area)) store->insertGuest();
        }
    }
}

}  // namespace placedobj
