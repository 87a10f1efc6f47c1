// The gift mailbox: asks the game server for the waiting gifts each time it enters the scene, shows
// one row per gift (sender, message, reward, time limit) and receives one gift or all of them into
// the player model; a gift box opens with its animation before its content is granted. It also
// shows the cook-glove count the server reports and the heart, gold and ruby bars.
#pragma once

#include <string>
#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "common/RewardInfo.h"
#include "common/UserInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/ui/ListView.h"
#include "game/ui/FullScreenFrame.h"

namespace engine {
class Label;
}  // namespace engine
class InvenGiftHandler;
class InvenGiftRcvAllHandler;
class InvenGiftRcvHandler;

namespace giftmailbox {
constexpr int kRewardItem = 10;
constexpr int kRewardGiftBox = 14;
constexpr int kCookGlove = 5006;
constexpr int kLimitedItem = 5002;
constexpr int kLimitedItemMax = 999;

// The quantity of a reward as it may be received: item 5002 up to 999 held, never below 0.
int receivable(const RewardInfo& reward);
// Grants the reward with its end time and shows the level-up popup when the level rose; with
// `toast` the reward toast comes first.
void grant(const RewardInfo& reward, long endTime, bool toast);
}  // namespace giftmailbox

// One gift: the icon and name of the reward, its count, the sender, the message balloon, the
// remaining time and the receive button. Its tag is the message number.
class GiftMailboxLayerItem : public engine::Node {
public:
    static constexpr float kHeight = 235;

    static GiftMailboxLayerItem* create(int msgNo, const UserInfo& sender, const std::string& message,
                                        const RewardInfo& gift, long limitTime, bool isNew,
                                        const engine::ccMenuCallback& profileCallback,
                                        const engine::ccMenuCallback& receiveCallback);
    virtual bool init(int msgNo, const UserInfo& sender, const std::string& message, const RewardInfo& gift,
                      long limitTime, bool isNew, const engine::ccMenuCallback& profileCallback,
                      const engine::ccMenuCallback& receiveCallback);
    using engine::Node::init;
    // 1726 wide plus the screen's width beyond 1920, 235 high.
    static engine::Size GetSize();

    virtual UserInfo getUserInfo() const { return _sender; }
    virtual RewardInfo getRewardInfo() const { return _gift; }
    // One countdown step: the elapsed time off the remaining seconds, floored at 0.
    void remainTimeStep(float elapsed);

    float getRemainTime() const { return _remainTime; }
    engine::Label* getRemainTimeLabel() const { return _remainTimeLabel; }
    engine::MenuItem* getReceiveButton() const { return _receiveButton; }
    engine::Node* getNewMark() const { return _newMark; }

private:
    UserInfo _sender;
    RewardInfo _gift;
    float _remainTime = 0;
    engine::Label* _remainTimeLabel = nullptr;
    engine::MenuItem* _receiveButton = nullptr;
    engine::Node* _newMark = nullptr;
};

class GiftMailboxLayer : public TouchBlockLayer {
public:
    static constexpr int kSoundButton = 32;
    static constexpr int kReceiveAllPopup = 5105;
    static constexpr float kItemsMargin = 8;

    GiftMailboxLayer();
    static GiftMailboxLayer* create();
    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void menuCloseCallback(engine::Ref* sender);
    void profileCallback(engine::Ref* sender);
    void receiveCallback(engine::Ref* sender);
    void receiveAllCallback(engine::Ref* sender);
    // Stores the count, never below 0, and writes it into the glove label.
    void setGloveNum(int count);

    void sendDataInvenGift();
    void onRecvDataInvenGift(InvenGiftHandler* request);
    void sendDataInvenGiftRcv(int msgNo);
    void onRecvDataInvenGiftRcv(InvenGiftRcvHandler* request);
    void sendDataInvenGiftRcvAll();
    void onRecvDataInvenGiftRcvAll(InvenGiftRcvAllHandler* request);

    // Removes the first entry whose row has this message number; nothing when none has.
    void removeListItem(int msgNo);
    GiftMailboxLayerItem* getListItem(int msgNo) const;
    // The row an entry of the list holds.
    static GiftMailboxLayerItem* rowOf(engine::Node* entry);

    engine::ui::ListView* getListView() const { return _listView; }
    int getGloveNum() const { return _gloveNum; }
    engine::Label* getGloveLabel() const { return _gloveLabel; }
    engine::MenuItem* getReceiveAllButton() const { return _receiveAllButton; }
    const fullscreen::FrameParts& getFrame() const { return _frame; }
    const std::vector<engine::Node*>& getBars() const { return _bars; }

private:
    fullscreen::Sheets _sheets;
    fullscreen::FrameParts _frame;
    engine::ui::ListView* _listView = nullptr;
    int _gloveNum = 0;
    engine::Label* _gloveLabel = nullptr;
    engine::MenuItem* _receiveAllButton = nullptr;
    std::vector<engine::Node*> _bars;
};
