// The achievement window: asks the game server for the player's awards when it enters the scene,
// shows one row per award sorted by the show order of its current step in a horizontal list
// filtered by the award filter flags, writes the reached steps against all steps, and claims the
// reward of a reached step.
#pragma once

#include "base/ui/TouchBlockLayer.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "game/manager/AwardFilterManager.h"

namespace engine {
class Label;
}  // namespace engine
class AwardHandler;
class AwardItem;
class AwardRewardHandler;

class AwardLayer : public TouchBlockLayer, public IAwardFilterObserver {
public:
    static constexpr int kSoundButton = 32;
    static constexpr float kPanelHeight = 914;
    static constexpr float kItemsMargin = 8;

    AwardLayer();
    ~AwardLayer() override;

    static AwardLayer* create();
    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onAwardFilterUpdate(bool run, bool complete, bool rewarded, bool cookTable) override;

    void menuCloseCallback(engine::Ref* sender);
    void menuFilterCallback(engine::Ref* sender);
    void menuRewardCallback(engine::Ref* sender);
    void menuRewardInfoCallback(engine::Ref* sender);
    void sendDataAward();
    void onRecvDataAward(AwardHandler* request);
    void sendDataAwardReward(int no);
    void onRecvDataAwardReward(AwardRewardHandler* request);
    // Re-fills the list from the built rows by the filter flags and rewrites the header total.
    void updateList();
    // Reached steps against all steps over every row, whatever the filter.
    void updateTotal();

    engine::ui::ListView* getListView() const { return _listView; }
    const engine::Vector<engine::ui::Widget*>& getRows() const { return _rows; }
    bool isListBuilt() const { return _isListBuilt; }
    engine::Label* getTotalLabel() const { return _totalLabel; }
    // The row a container holds.
    static AwardItem* rowOf(engine::Node* container);

private:
    void layout();

    engine::ui::ListView* _listView = nullptr;
    engine::Vector<engine::ui::Widget*> _rows;
    bool _isListBuilt = false;
    engine::Label* _totalLabel = nullptr;
};

// True when the show order of the first row's current step is below the second's.
bool compareAwardLow(AwardItem* a, AwardItem* b);
