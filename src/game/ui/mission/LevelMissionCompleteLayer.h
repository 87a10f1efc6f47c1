// The completion popup of a level quest: the quest's name and icon and its rewards. With the
// tutorial's arrow on OK, OK hands the arrow on to the first active level quest's icon. The back
// key runs the callback too, once the popup has closed, so the level window always hears of it.
#pragma once

#include "game/ui/mission/MissionCompleteLayer.h"

class LevelMissionCompleteLayer : public MissionCompleteLayer {
public:
    // Null when the quest has no data row.
    static LevelMissionCompleteLayer* create(int questNo, const Callback& callback);
    void menuOkCallback(engine::Ref* sender) override;
    using MissionCompleteLayer::init;
    virtual bool init(int questNo, const Callback& callback);
    void focusOk();
    void unfocusOk();
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;

    engine::Node* getOkFocusArrow() const { return _okFocusArrow; }

private:
    engine::Node* _okFocusArrow = nullptr;
    bool _backClosing = false;
    bool _callbackDone = false;
};
