// The giving side of the dinner's help: the open requests of the player's buddies with the foods
// each asks for; one gift per opening, reported back to the opener through the delegate.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/ui/Widget.h"
#include "game/ui/popup/PopupLayer.h"

class RequestHandler;
class TextBalloon;

namespace engine {
class Sprite;
namespace ui {
class ListView;
}
}  // namespace engine

class JpEventDinnerHelpDelegate {
public:
    virtual ~JpEventDinnerHelpDelegate() = default;
    // The points the gift earned and the device time from which the player may help again.
    virtual void jpEventDinnerHelpCompleted(int point, long nextHelpTime) = 0;
};

// One asked food of one buddy's request.
struct _JpEventDinnerRequestFoodInfo {
    std::string buddyId;
    int eventNo = 0;
    int guestDay = 0;
    int guestIndex = 0;
    int foodIndex = 0;
    int foodNo = 0;
};

class JpEventDinnerHelpLayerListItem : public engine::MenuItemSprite {
public:
    static JpEventDinnerHelpLayerListItem* create(const _JpEventDinnerRequestFoodInfo& info,
                                                  const std::function<void(engine::Ref*)>& callback);
    virtual const _JpEventDinnerRequestFoodInfo& getFoodInfo() const { return _info; }
    virtual int getHelpState() const { return _helpState; }
    using engine::MenuItemSprite::init;
    bool init(const _JpEventDinnerRequestFoodInfo& info, const std::function<void(engine::Ref*)>& callback);

    // 0 none in stock, 1 can be given, 4 given; other values are stored and change no look.
    void setHelpState(int state);
    void touchEventFood(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Button* getFoodIcon() const { return _foodIcon; }
    TextBalloon* getNameBalloon() const { return _nameBalloon; }
    engine::Sprite* getEnableMark() const { return _enableMark; }
    engine::Sprite* getClearMark() const { return _clearMark; }

private:
    _JpEventDinnerRequestFoodInfo _info;
    int _helpState = 0;
    engine::ui::Button* _foodIcon = nullptr;
    TextBalloon* _nameBalloon = nullptr;
    engine::Sprite* _enableMark = nullptr;
    engine::Sprite* _clearMark = nullptr;
};

class JpEventDinnerHelpLayer : public PopupLayer {
public:
    static JpEventDinnerHelpLayer* create(JpEventDinnerHelpDelegate* delegate, int eventNo,
                                          const std::function<void()>& closeCallback);
    using PopupLayer::init;
    bool init(JpEventDinnerHelpDelegate* delegate, int eventNo, const std::function<void()>& closeCallback);

    // The first entering asks for the list; later ones send nothing.
    void onEnter() override;
    void menuCloseCallback(engine::Ref* sender) override;
    // The closing callback, then the closing animation.
    void close();

    void listProfileCallback(engine::Ref* sender);
    void listHelpAcceptCallback(engine::Ref* sender);
    engine::Node* createListNode(const std::string& id, const std::string& nick, int level,
                                 const std::vector<_JpEventDinnerRequestFoodInfo>& foods);
    void sendDataInfo();
    void onRecvDataInfo(RequestHandler* request);
    void sendDataHelpAccept(_JpEventDinnerRequestFoodInfo info);
    void onRecvDataHelpAccept(RequestHandler* request);

    engine::ui::ListView* getListView() const { return _listView; }

private:
    bool _sent = false;
    JpEventDinnerHelpDelegate* _delegate = nullptr;
    int _eventNo = 0;
    engine::ui::ListView* _listView = nullptr;
    JpEventDinnerHelpLayerListItem* _selectedItem = nullptr;
    std::function<void()> _closeCallback;
};
