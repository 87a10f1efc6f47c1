// The shop-management window's time-limit tab: everything the player owns with a time limit (the
// sent part-timers' costumes, what stands on the areas, the storage), each row counting its time
// down once a second; the part-timer costumes are asked for on the tab's first showing.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <vector>

#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/ListView.h"

namespace engine {
class Label;
}  // namespace engine
class AlbaListHandler;

// One time-limited thing: where it is (1 on an area, 2 in storage, 3 worn by a sent part-timer),
// the area for location 1, its kind and number, and its end time (device seconds, 64-bit).
class ManageInfoTermData : public engine::Ref {
public:
    ManageInfoTermData(int location, int areaNo, int rewardType, int rewardNo, int64_t endTime)
        : location(location), areaNo(areaNo), rewardType(rewardType), rewardNo(rewardNo), endTime(endTime) {}
    ManageInfoTermData(const ManageInfoTermData& o)
        : engine::Ref(),
          location(o.location),
          areaNo(o.areaNo),
          rewardType(o.rewardType),
          rewardNo(o.rewardNo),
          endTime(o.endTime) {}
    ManageInfoTermData& operator=(const ManageInfoTermData& o) {
        location = o.location;
        areaNo = o.areaNo;
        rewardType = o.rewardType;
        rewardNo = o.rewardNo;
        endTime = o.endTime;
        return *this;
    }
    bool operator==(const ManageInfoTermData& o) const {
        return location == o.location && areaNo == o.areaNo && rewardType == o.rewardType &&
               rewardNo == o.rewardNo && endTime == o.endTime;
    }

    int location;
    int areaNo;
    int rewardType;
    int rewardNo;
    int64_t endTime;
};

class ManageInfoTabLayerTermListItem : public engine::Node {
public:
    static ManageInfoTabLayerTermListItem* create(int location, int areaNo, int rewardType, int rewardNo,
                                                  int64_t endTime);
    virtual bool init(int location, int areaNo, int rewardType, int rewardNo, int64_t endTime);
    using engine::Node::init;
    void onEnter() override;
    void onExit() override;
    void remainTimeStep(float dt);

    float getRemainTime() const { return _remainTime; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Label* getStateLabel() const { return _stateLabel; }
    engine::Label* getExpireLabel() const { return _expireLabel; }
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getPlaceLabel() const { return _placeLabel; }

private:
    void showTime();
    void expire();

    int64_t _endTime = 0;
    float _remainTime = 0;
    engine::Label* _timeLabel = nullptr;
    engine::Label* _stateLabel = nullptr;
    engine::Label* _expireLabel = nullptr;
    engine::Label* _nameLabel = nullptr;
    engine::Label* _placeLabel = nullptr;
};

class ManageInfoTabLayerTerm : public engine::Layer {
public:
    static ManageInfoTabLayerTerm* create();
    bool init() override;
    void onEnter() override;
    void sendDataAlbaList();
    void onRecvDataAlbaList(AlbaListHandler* request);
    void refresh();

    // Everything time-limited in the model, after the part-timers' costumes of the reply.
    static std::vector<ManageInfoTermData> collect(const Json::Value& costumeAlba);

    engine::ui::ListView* getListView() const { return _listView; }
    const std::vector<ManageInfoTermData>& getTermDataList() const { return _termDataList; }
    bool isRequested() const { return _isRequested; }

private:
    engine::ui::ListView* _listView = nullptr;
    std::vector<ManageInfoTermData> _termDataList;
    bool _isRequested = false;
};
