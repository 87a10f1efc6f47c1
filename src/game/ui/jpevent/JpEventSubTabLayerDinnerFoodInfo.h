// The dinner event's play: the guest of the moment with its deadline and four foods, the player's
// event points, the result overlays and the help-send button with its cool time. The server decides
// every guest, deadline, food state, point and cost; each action is one request.
#pragma once

#include <string>
#include <vector>

#include "game/ui/jpevent/JpEventDinnerHelpLayer.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

namespace Json {
class Value;
}

// Pointers are all this header needs of these classes, so their definitions stay out of it; code
// that uses what a getter returns must include the matching header itself. The help layer's header
// is included in full because a base class has to be a complete type.
class JpEventDinnerFoodsData;
class JpEventDinnerGuestData;
class JpEventSubTabLayerDinnerFoodInfoListItem;
class RequestHandler;
class TextBalloon;

namespace engine {
class Label;
class Layer;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// An action runs in three steps: a button callback, a sendData call, then the matching onRecvData
// call with the server's answer. Until that answer arrives, the state read through the getters is
// still the old one.
class JpEventSubTabLayerDinnerFoodInfo : public JpEventTabLayer, public JpEventDinnerHelpDelegate {
public:
    // The dinner's actions, one row each in the send-and-reply table.
    enum class Action { HelpRequest, Serve, Skip, GuestReward, GuestNext };

    static JpEventSubTabLayerDinnerFoodInfo* create(int eventNo);

    // Declaring this overload alone would hide the base class's other init overloads from calls
    // made through this type; the using declaration below keeps them reachable.
    bool init(int eventNo) override;
    // The time is a long, which is 32 bits wide on some platforms: seconds since 1970 still fit
    // there, milliseconds would overflow.
    void jpEventDinnerHelpCompleted(int point, long nextHelpTime) override;
    // Every showing starts from a fresh info reply.
    void onEnter() override;
    using JpEventTabLayer::init;

    // Guest.
    void setGuest(int guestDay, int guestIndex, long guestEndTime, int foodType, int foodIndex);
    void setGuestState(int state);
    void nextGuest();
    // True when cards exist and all are served.
    bool checkFoodsClear();
    engine::Layer* createGuestFailLayer(const engine::ccMenuCallback& callback);
    engine::Layer* createGuestSuccessLayer(const engine::ccMenuCallback& callback);
    engine::Layer* createGuestRewardLayer(const engine::ccMenuCallback& callback);

    // Labels.
    void setPoint(int points);
    void setGuestRewardPoint(int points);
    void setHelpSendEnableTime(long time);

    // Help send.
    void menuHelpSendCallback(engine::Ref* sender);
    void helpSendCoolTimeSkip();

    // Timers.
    void guestStep(float dt);
    void helpSendCoolTimeStep(float dt);

    // Food and guest actions.
    void foodHelpRequestCallback(engine::Ref* sender);
    // A food card tags each of its buttons with its own index, so a handler wired to one can tell
    // the slot from the sender.
    void foodRewardCallback(engine::Ref* sender);
    void foodSkipCallback(engine::Ref* sender);
    void foodSkipRubyUseYesCallback(engine::Ref* sender);
    void foodSkipRubyUseNoCallback(engine::Ref* sender);
    void guestRewardCallback(engine::Ref* sender);
    void nextGuestCallback(engine::Ref* sender);

    // Server.
    void sendDataInfo();
    void onRecvDataInfo(RequestHandler* request);
    void sendDataInfoUpdate();
    void onRecvDataInfoUpdate(RequestHandler* request);
    void sendDataHelpSendCoolTimeSkip();
    void onRecvDataHelpSendCoolTimeSkip(RequestHandler* request);
    // Food requests name their target by slot alone, while guest requests carry the guest's day
    // and index.
    void sendDataFoodHelpRequest(int slot);
    void sendDataFoodReward(int slot);
    void sendDataFoodSkip(int slot);
    void sendDataGuestReward(int guestDay, int guestIndex);
    void sendDataGuestNext(int guestDay, int guestIndex);
    void onRecvDataFoodHelpRequest(RequestHandler* request);
    void onRecvDataFoodReward(RequestHandler* request);
    void onRecvDataFoodSkip(RequestHandler* request);
    void onRecvDataGuestReward(RequestHandler* request);
    void onRecvDataGuestNext(RequestHandler* request);

    int getGuestDay() const { return _guestDay; }
    int getGuestIndex() const { return _guestIndex; }
    int getEventPoint() const { return _eventPoint; }
    int getGuestState() const { return _guestState; }
    float getGuestTime() const { return _guestTime; }
    float getHelpSendCoolTime() const { return _helpSendCoolTime; }
    int getCoolTimeSkipCost() const { return _coolTimeSkipCost; }
    JpEventDinnerGuestData* getGuestData() const { return _guestData; }
    JpEventDinnerFoodsData* getFoodsData() const { return _foodsData; }
    // Hands out the live list, not a copy: any change to _cards can invalidate a caller's
    // iterators. The const covers the list only, so the cards themselves can still be changed
    // through it.
    const std::vector<JpEventSubTabLayerDinnerFoodInfoListItem*>& getCards() const { return _cards; }
    JpEventSubTabLayerDinnerFoodInfoListItem* getSelectedCard() const { return _selectedCard; }
    // The mask keeps the index inside the four-entry array by wrapping instead of failing: slot 3
    // gives entry 3, slot 4 gives entry 0 and slot -1 gives entry 3. An out-of-range slot
    // therefore yields another card's position, not an error.
    const engine::Vec2& getCardPosition(int slot) const { return _cardPositions[slot & 3]; }
    engine::Layer* getCardLayer() const { return _cardLayer; }
    engine::Layer* getFailLayer() const { return _failLayer; }
    engine::Layer* getSuccessLayer() const { return _successLayer; }
    engine::Layer* getRewardLayer() const { return _rewardLayer; }
    engine::Label* getPointLabel() const { return _pointLabel; }
    engine::Label* getGuestTimeLabel() const { return _guestTimeLabel; }
    engine::Label* getGuestRewardLabel() const { return _guestRewardLabel; }
    engine::Label* getCoolTimeLabel() const { return _coolTimeLabel; }
    engine::Sprite* getGuestPicture() const { return _guestPicture; }
    TextBalloon* getCommentBalloon() const { return _commentBalloon; }
    engine::MenuItemSprite* getHelpSendButton() const { return _helpSendButton; }
    engine::Sprite* getLockSprite() const { return _lockSprite; }

private:
    // Only declared here, so code that sees just this header can hold a reference to a row but not
    // read its fields.
    struct ActionRow;
    static const ActionRow& rowOf(Action action);
    // Two plain ints cover both argument shapes of the requests above: a slot, or a guest day with
    // a guest index.
    void send(Action action, int a, int b);
    void onRecvAction(Action action, RequestHandler* request);
    void selectCard(engine::Ref* sender);
    void readFoodList(const Json::Value& reply);
    void addPoints(int gain);
    void showGuestPicture(const std::string& path);
    engine::Layer* createResultLayer(const char* stamp, const char* button,
                                     const engine::ccMenuCallback& callback);

    // The numbers and pointers from here on start at zero or null, so a getter called before they
    // are filled gives 0 or null; callers have to check the pointers.
    int _guestDay = 0;
    int _guestIndex = 0;
    JpEventDinnerGuestData* _guestData = nullptr;
    JpEventDinnerFoodsData* _foodsData = nullptr;
    engine::Layer* _cardLayer = nullptr;
    engine::Layer* _failLayer = nullptr;
    engine::Layer* _successLayer = nullptr;
    engine::Layer* _rewardLayer = nullptr;
    int _eventPoint = 0;
    engine::Label* _pointLabel = nullptr;
    int _guestState = 0;
    // A float is exact for whole numbers only up to 16,777,216. A clock time in seconds since 1970
    // would be rounded here, which is why such times need the long used by setGuest.
    float _guestTime = 0;
    engine::Sprite* _guestPicture = nullptr;
    engine::Label* _guestTimeLabel = nullptr;
    TextBalloon* _commentBalloon = nullptr;
    engine::Label* _guestRewardLabel = nullptr;
    // The size is tied to the mask in getCardPosition; changing one means changing the other.
    engine::Vec2 _cardPositions[4];
    float _helpSendCoolTime = 0;
    int _coolTimeSkipCost = 0;
    engine::MenuItemSprite* _helpSendButton = nullptr;
    engine::Sprite* _lockSprite = nullptr;
    engine::Label* _coolTimeLabel = nullptr;
    // Bare pointers: clearing the list destroys no card, and a card released by its parent would
    // stay listed as a dangling pointer. Removing cards means updating this list and _selectedCard
    // together.
    std::vector<JpEventSubTabLayerDinnerFoodInfoListItem*> _cards;
    JpEventSubTabLayerDinnerFoodInfoListItem* _selectedCard = nullptr;
};
