// The notice that the player's part-timer work is done: the gold and experience earned (the scene
// grants them) and the cooking time the work saved the other player.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class AlbaCompletedPopupLayer : public PopupLayer {
public:
    static AlbaCompletedPopupLayer* create(const std::string& userId, const std::string& nickname, int level,
                                           int objectNo, int gold, int experience, int cutTime);

    virtual void menuVisitCallback(engine::Ref* sender);
    virtual void menuOkCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(const std::string& userId, const std::string& nickname, int level, int objectNo,
                      int gold, int experience, int cutTime);
    void onEnter() override;

    const std::string& getUserId() const { return _userId; }
    engine::Node* getNamed(const std::string& name) const { return getChildByName(name); }

private:
    std::string _userId;
};
