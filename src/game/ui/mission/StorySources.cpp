// The three story sources: a row query of the story's table, one record per number it returns,
// each turned into a step.
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/JpQuestRecords.h"
#include "db/MissionRecords.h"
#include "engine/Ref.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/mission/JpEventGroupStoryLayer.h"
#include "game/ui/mission/JpEventStoryLayer.h"
#include "game/ui/mission/LevelQuestStoryLayer.h"

namespace {

// Copies a story record into the step form that StoryLayer takes. The record classes need no
// common base, just getters of these names, so one conversion serves all three story tables.
template <class Record>
_sotryElement elementOf(Record& r) {
    _sotryElement e;
    e.npcFullPath = r.getNpcFullPath();
    e.npcPosition = r.getNpcPosition();
    e.npcPlayName = r.getNpcPlayName();
    e.npcEnterType = r.getNpcEnterType();
    e.imageFullPath = r.getImageFullPath();
    e.imagePosition = r.getImagePosition();
    e.soundFullPath = r.getSoundFullPath();
    e.desc = r.getDesc();
    e.descAlign = r.getDescAlign();
    return e;
}

// Runs a query that selects a single number column. An empty list means no rows matched, which is
// what the IsExist methods test.
std::vector<int> numbers(const std::string& sql) {
    return DataDB::getInstance()->getDataNoList(sql);
}

// Selects the step's own number, by which getQuestStoryData finds the record. The type separates
// several stories of one quest: quest 12 with type 1 asks for quest_no=12 AND type=1.
std::string levelQuery(int questNo, int type) {
    return fmtStr("SELECT no FROM t_level_quest_story WHERE quest_no=%d AND type=%d", questNo, type);
}
// The show order found here identifies a step only together with the event number, so the lookup
// later takes both.
std::string eventQuery(int eventNo) {
    return fmtStr("SELECT show_order FROM t_jpevent_story WHERE event_no=%d", eventNo);
}
std::string groupQuery(int eventNo) {
    return fmtStr("SELECT show_order FROM t_jpevent_group_story WHERE event_no=%d", eventNo);
}

// The event stories' steps, by show order.
template <class Record>
std::vector<_sotryElement> eventElements(const std::string& sql, int eventNo,
                                         Record* (DataDB::*lookup)(int, int)) {
    std::vector<_sotryElement> list;
    for (int order : numbers(sql)) {
        // A number whose record is not found is left out, so the list can be shorter than the
        // query's result.
        if (Record* r = (DataDB::getInstance()->*lookup)(eventNo, order)) list.push_back(elementOf(*r));
    }
    return list;
}

}  // namespace

LevelQuestStoryLayer* LevelQuestStoryLayer::create(int questNo, int type, const EndCallback& endCallback) {
    return engine::createWithInit<LevelQuestStoryLayer>(questNo, type, endCallback);
}

// Answers from the row numbers alone, without loading a record or building a layer.
bool LevelQuestStoryLayer::IsExist(int questNo, int type) {
    return !numbers(levelQuery(questNo, type)).empty();
}

bool LevelQuestStoryLayer::init(int questNo, int type, const EndCallback& endCallback) {
    std::vector<_sotryElement> list;
    for (int no : numbers(levelQuery(questNo, type))) {
        if (QuestStoryData* r = DataDB::getInstance()->getQuestStoryData(no)) list.push_back(elementOf(*r));
    }
    // The negation turns the tutorial's ban on skipping into the flag StoryLayer takes: a ban of
    // true gives skip false.
    const bool skip = !LevelMissionTutorialManager::getInstance()->isDisableStorySkip();
    return StoryLayer::init(questNo, list, skip, endCallback);
}

JpEventStoryLayer* JpEventStoryLayer::create(int eventNo, const EndCallback& endCallback) {
    return engine::createWithInit<JpEventStoryLayer>(eventNo, endCallback);
}

bool JpEventStoryLayer::IsExist(int eventNo) {
    return !numbers(eventQuery(eventNo)).empty();
}

bool JpEventStoryLayer::init(int eventNo, const EndCallback& endCallback) {
    // The fixed true allows skipping, so event stories do not depend on the tutorial as level
    // stories do.
    return StoryLayer::init(eventNo,
                            eventElements(eventQuery(eventNo), eventNo, &DataDB::getJpEventStoryData), true,
                            endCallback);
}

JpEventGroupStoryLayer* JpEventGroupStoryLayer::create(int eventNo, const EndCallback& endCallback) {
    return engine::createWithInit<JpEventGroupStoryLayer>(eventNo, endCallback);
}

bool JpEventGroupStoryLayer::IsExist(int eventNo) {
    return !numbers(groupQuery(eventNo)).empty();
}

bool JpEventGroupStoryLayer::init(int eventNo, const EndCallback& endCallback) {
    // Query and lookup have to name the same table. With the other event table's lookup, the show
    // orders found here would be searched for among the wrong records.
    return StoryLayer::init(eventNo,
                            eventElements(groupQuery(eventNo), eventNo, &DataDB::getJpEventGroupStoryData),
                            true, endCallback);
}
