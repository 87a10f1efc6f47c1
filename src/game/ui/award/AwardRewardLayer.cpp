/*
 * Shows a reward that the caller grants itself, so closing with OK changes nothing for the player.
 * init builds the whole popup on one panel and keeps the step data, which the story post needs
 * later. On the Ridiv platform a second path exists: clickPost sends the request with this layer
 * as the receiver, and setJsonPostData grants the extra reward from the reply. Elsewhere the post
 * widgets stay null.
 */
#include "game/ui/award/AwardRewardLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfo.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/RewardAchievePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/ToastManager.h"

using namespace engine;

namespace {

// Half of the panel's width of 1004; the centred parts share this x.
constexpr float kMidX = 502;
// Width of the ribbon that the title must leave free, both ends together.
constexpr float kRibbonMargin = 200;

void playSound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

// A missing frame adds nothing and returns null, so a caller that uses the result has to check it.
Node* addFrame(Node* parent, const std::string& frame, const Vec2& at) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setPosition(at);
    parent->addChild(s);
    return s;
}

// The zero size means no wrapping, so the label's content size is the full width of the text; the
// title fit in init depends on that.
Label* addLabel(Node* parent, int style, const std::string& text, const Vec2& at) {
    Label* l = LabelFactory::create(style, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    l->setPosition(at);
    parent->addChild(l);
    return l;
}

// The grant of a reward with the level-up popup it may raise.
void grant(const RewardInfo& reward, long time) {
    bool leveledUp = false;
    PlayerUser* player = PlayerUser::getInstance();
    player->plusReward(reward, time, &leveledUp);
    // The level is read after plusReward, so the popup shows the level just reached.
    if (leveledUp) objmenu::addToRunningScene(LevelUpPopupLayer::create(player->getLevel()));
}

}  // namespace

AwardRewardLayer* AwardRewardLayer::create(int no, int rewardType, int rewardNo, int rewardCount,
                                           long rewardTime) {
    return createWithInit<AwardRewardLayer>(no, rewardType, rewardNo, rewardCount, rewardTime);
}

bool AwardRewardLayer::init(int no, int rewardType, int rewardNo, int rewardCount, long) {
    if (!TouchBlockLayer::init()) return false;
    // May be null for an unknown award. The popup still opens then, with an empty step name, and
    // later uses of _stepData fall back in the same way.
    _stepData = DataDB::getInstance()->getAwardStepData(no);
    const Size win = Director::getInstance()->getWinSize();

    // Black at alpha 128 of 255 darkens the scene behind the panel by about half.
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 128), win.width, win.height);
    addChild(dim);

    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("popup_reward_table9.png");
    // The placeholder keeps panel usable when the frame is missing, since everything below is
    // added to it.
    if (!panel) panel = Scale9Sprite::createOrPlaceholder("popup_reward_table9.png");
    panel->setContentSize(panelSize());
    panel->setPosition(Vec2(win.width / 2, win.height / 2));
    addChild(panel);
    _panel = panel;

    addFrame(panel, "popup_reward_tabledeco.png", Vec2(kMidX, 415));
    Node* ribbon = addFrame(panel, "popup_reward_titletable_greenribbon_m.png", Vec2(kMidX, 769));
    _title = addLabel(panel, 54, DownDic::getInstance()->get("award_reward"), Vec2(kMidX, 769));
    // A ribbon 600 wide leaves 400 for the title, and a wider title is scaled down to that.
    // Without a ribbon the room is -200, and the test for a positive room leaves the title at its
    // own size.
    const float room = (ribbon ? ribbon->getContentSize().width : 0) - kRibbonMargin;
    if (_title->getContentSize().width > room && room > 0) FitNodeByWidth(_title, room);

    addLabel(panel, 47, _stepData ? _stepData->getName() : std::string(), Vec2(kMidX, 644));

    if (Sprite* icon = RewardInfoIcon::create(RewardInfo(rewardType, rewardNo, rewardCount))) {
        FitNodeRelative(icon, Size(220, 220));
        icon->setPosition(Vec2(kMidX, 415));
        panel->addChild(icon);
    }
    _count = popupkit::iconFontLabel(fmtStr("*%s", commifyStr(rewardCount).c_str()));
    _count->setPosition(Vec2(kMidX, 269));
    panel->addChild(_count);

    _ok = SpriteMenuItem("popup_btn_ok", [this](Ref* sender) { clickOk(sender); });
    if (_ok) {
        _ok->setPosition(Vec2(kMidX, 93));
        Menu* menu = Menu::createWithItem(_ok);
        menu->setPosition(Vec2::ZERO);
        panel->addChild(menu);
    }

    // The post text, reward and button exist for this platform alone, so getPostButton and
    // getPostTextLabel return null on others.
    if (GCInfo::getInstance()->getPlatformType() == kPlatformRidiv) {
        _postText =
            addLabel(panel, 13, GCTextDb::getInstance()->getGameCenterText(kPostTextNo), Vec2(kMidX, 196));
        // Without step data the zero reward stands in, and the count reads "*0".
        const RewardInfo post = _stepData ? _stepData->getPostRewardInfo() : RewardInfo::ZERO;
        if (Sprite* icon = RewardInfoIcon::create(post)) {
            FitNodeByHeight(icon, 44);
            icon->setPosition(Vec2(777, 123));
            panel->addChild(icon);
        }
        Label* postCount = popupkit::iconFontLabel(fmtStr("*%s", commifyStr(post.count).c_str()));
        // Anchored at its left edge, so a longer number grows away from the icon instead of over
        // it.
        postCount->setAnchorPoint(Vec2(0, 0.5f));
        postCount->setPosition(Vec2(805, 123));
        panel->addChild(postCount);

        auto image = [](const char* file) {
            return Sprite::create(GCCommonUtil::gcImageFilePath(kPostImageCategory, file));
        };
        Sprite* normal = image("btn_post.png");
        Sprite* selected = image("btn_post_p.png");
        Sprite* disabled = image("btn_post_d.png");
        // An empty sprite replaces a missing normal image, so the item always has one; the pressed
        // and disabled images may be null.
        _postButton =
            NamedButton(MenuItemSprite::create(normal ? normal : Sprite::create(), selected, disabled,
                                               [this](Ref* sender) { clickPost(sender); }),
                        "btn_post.png");
        _postButton->setPosition(Vec2(821, 61));
        Menu* menu = Menu::createWithItem(_postButton);
        menu->setPosition(Vec2::ZERO);
        panel->addChild(menu);
    }

    playSound(kSoundReward);
    return true;
}

void AwardRewardLayer::clickOk(Ref*) {
    playSound(kSoundButton);
    closeWithAnim();
}

// Passing this layer ties the reply to it. Type and step are both 0 when there is no step data.
void AwardRewardLayer::clickPost(Ref*) {
    playSound(kSoundButton);
    GCPacketUtil::getInstance()->requestRidivStoryPost(this, _stepData ? _stepData->getType() : 0,
                                                       _stepData ? _stepData->getStep() : 0);
}

// Handles the reply to clickPost. The reward is read from the reply and not from the step data
// shown in init, so the server decides what is granted.
void AwardRewardLayer::setJsonPostData(const Json::Value& reply) {
    const RewardInfo reward(replyval::intOf(reply, "reward_type"), replyval::intOf(reply, "reward_no"),
                            replyval::intOf(reply, "reward_qty"));
    // The reply's time is the server's.
    const long time =
        ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(reply, "reward_time")));
    playSound(kSoundReward);
    // Disabled ahead of the grant, so the button takes no further press once the reward is given.
    // The check covers a popup built without a post button.
    if (_postButton) _postButton->setEnabled(false);
    // A level-up popup raised by the grant is added before the reward popup that follows.
    grant(reward, time);
    objmenu::addToRunningScene(RewardAchievePopupLayer::create(reward, time));
    ToastManager::getInstance()->showToast("", GCTextDb::getInstance()->getGameCenterText(kPostToastNo));
}
