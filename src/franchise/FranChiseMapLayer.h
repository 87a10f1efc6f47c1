// The franchise quest map: asks for the franchise's quest state and shows the running quest's store,
// the time left on a set quest, or the quest cards a member starts with the franchise's licences.
#pragma once

#include <json/json.h>

#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "gamecenter/franchise/GCFranChiseRecords.h"
#include "gamecenter/layerUtil/GCModalLayer.h"

class GCScrollView;

class FranChiseMapLayer : public GCModalLayer {
public:
    using EventType = engine::extension::Control::EventType;

    static FranChiseMapLayer* create();
    ~FranChiseMapLayer() override;

    void setImage();
    virtual void requestMapInfo();
    virtual void setJsonData(const Json::Value& reply);
    engine::Node* addQuestListNode(const FranChiseQuest& quest, int franchiseLevel);
    void clickQuestListNode(engine::Ref* sender);
    void goStore();
    void requestFranChiseStoreStart(int questNo);
    void clickMessage(engine::Ref* sender, EventType event);
    void clickHistory(engine::Ref* sender, EventType event);
    void clickClose(engine::Ref* sender, EventType event);
    void close();
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;

    int getLicense() const { return license; }
    engine::Label* getLicenseLabel() const { return licenseLabel; }
    engine::Label* getMessageLabel() const { return messageLabel; }
    engine::Label* getListCaption() const { return listCaption; }
    engine::Label* getTimerCaption() const { return timerCaption; }
    engine::Label* getTimeLabel() const { return timeLabel; }
    GCScrollView* getQuestList() const { return questList; }
    engine::Sprite* getMessageNew() const { return messageNew; }
    engine::Sprite* getHistoryNew() const { return historyNew; }

protected:
    FranChiseMapLayer() = default;
    bool start();

private:
    void leaveKeyBackStack();

    int license = 0;
    // The quest number of the card last confirmed for starting (its tag), copied.
    int selectedQuest = 0;
    engine::Node* frame = nullptr;
    engine::Label* licenseLabel = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::Label* listCaption = nullptr;
    engine::Label* timerCaption = nullptr;
    engine::Label* timeLabel = nullptr;
    GCScrollView* questList = nullptr;
    engine::Sprite* messageNew = nullptr;
    engine::Sprite* historyNew = nullptr;
    bool onKeyBackStack = false;
};
