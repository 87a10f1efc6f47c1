// The notice that the player's part-timer work at another player's station was cancelled.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class AlbaCanceledPopupLayer : public PopupLayer {
public:
    static AlbaCanceledPopupLayer* create(const std::string& userId, const std::string& nickname, int level,
                                          int objectNo);

    virtual void menuVisitCallback(engine::Ref* sender);
    virtual void menuOkCallback(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(const std::string& userId, const std::string& nickname, int level, int objectNo);
    void onEnter() override;

    const std::string& getUserId() const { return _userId; }
    engine::Label* getMessageLabel() const { return _message; }

private:
    std::string _userId;
    engine::Label* _message = nullptr;
};
