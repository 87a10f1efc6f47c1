// The notice that another player rejected the player's part-timer offer, with the message that player
// wrote, shown as received.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class AlbaRejectedPopupLayer : public PopupLayer {
public:
    static AlbaRejectedPopupLayer* create(const std::string& userId, const std::string& nickname, int level,
                                          int objectNo, const std::string& message);

    virtual void menuVisitCallback(engine::Ref* sender);
    virtual void menuOkCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(const std::string& userId, const std::string& nickname, int level, int objectNo,
                      const std::string& message);
    void onEnter() override;

    const std::string& getUserId() const { return _userId; }
    engine::Label* getMessageLabel() const { return _message; }

private:
    std::string _userId;
    engine::Label* _message = nullptr;
};
