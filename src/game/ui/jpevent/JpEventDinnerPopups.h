// The dinner's small popups on the 1000 x 766 frame: the buddies who helped the player, the guest's
// order-complete reward and the help-send cool time.
#pragma once

#include <functional>
#include <string>

#include "game/ui/popup/PopupLayer.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace engine

class RequestHandler;

// The list is empty until the reply to the request sent by init has arrived.
class JpEventDinnerHelperLayer : public PopupLayer {
public:
    static JpEventDinnerHelperLayer* create(int eventNo);
    using PopupLayer::init;
    bool init(int eventNo);

    void listProfileCallback(engine::Ref* sender);
    // Null when the cell's background frame cannot be made.
    engine::Node* createListNode(const std::string& id, const std::string& nick, int count);
    void sendDataInfo();
    // Adds rows without clearing old ones, so it expects one successful reply per popup.
    void onRecvDataInfo(RequestHandler* request);

    engine::ui::ListView* getListView() const { return _listView; }

private:
    int _eventNo = 0;
    // Held by the panel it sits in, and null when that panel could not be made.
    engine::ui::ListView* _listView = nullptr;
};

class JpEventDinnerGuestRewardLayer : public PopupLayer {
public:
    static JpEventDinnerGuestRewardLayer* create(int eventNo, int guestDay, int guestIndex, int point,
                                                 const std::function<void()>& nextGuestCallback);
    using PopupLayer::init;
    bool init(int eventNo, int guestDay, int guestIndex, int point,
              const std::function<void()>& nextGuestCallback);

    void okCallback(engine::Ref* sender);

    // Null when the guest has no row or the picture cannot be loaded.
    engine::Sprite* getGuestPicture() const { return _guestPicture; }
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getPointLabel() const { return _pointLabel; }
    engine::MenuItem* getNextButton() const { return _nextButton; }

private:
    // May be empty, in which case the button only closes the popup.
    std::function<void()> _nextGuestCallback;
    engine::Sprite* _guestPicture = nullptr;
    engine::Label* _nameLabel = nullptr;
    engine::Label* _pointLabel = nullptr;
    engine::MenuItem* _nextButton = nullptr;
};

class JpEventDinnerHelpSendCoolTimeLimitLayer : public PopupLayer {
public:
    // The time is in seconds, and below 0 it counts as 0. The skip button needs a cost of at least
    // 1 and time left.
    static JpEventDinnerHelpSendCoolTimeLimitLayer* create(float remainTime, int skipCost,
                                                           const std::function<void()>& skipCallback);
    using PopupLayer::init;
    bool init(float remainTime, int skipCost, const std::function<void()>& skipCallback);

    // At 0 the countdown stops, the help-now button goes and OK moves to the centre.
    void remainTimeStep(float dt);
    std::string getRemainTimeString(int seconds);
    void skipCallback(engine::Ref* sender);
    void okCallback(engine::Ref* sender);

    float getRemainTime() const { return _remainTime; }
    engine::Label* getMessageLabel() const { return _messageLabel; }
    engine::Label* getRemainTimeLabel() const { return _remainTimeLabel; }
    // Null when no skip was offered, and again once the wait is over.
    engine::MenuItem* getSkipButton() const { return _skipButton; }
    engine::MenuItem* getOkButton() const { return _okButton; }

private:
    // Gives OK the middle place whenever there is no skip button beside it.
    void centreOk();

    // Seconds left, with the fraction kept. Only the shown text is cut to whole seconds.
    float _remainTime = 0;
    engine::Label* _remainTimeLabel = nullptr;
    std::function<void()> _skipCallback;
    engine::Label* _messageLabel = nullptr;
    // Its menu owns it, so this must be cleared whenever the button is removed.
    engine::MenuItem* _skipButton = nullptr;
    engine::MenuItem* _okButton = nullptr;
};
