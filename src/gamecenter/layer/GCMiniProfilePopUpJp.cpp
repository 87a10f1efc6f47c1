#include "gamecenter/layer/GCMiniProfilePopUpJp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;

using namespace gcprofilecard;

GCMiniProfilePopUpJp* GCMiniProfilePopUpJp::create(const std::string& id, const CloseCallback& onClose) {
    return make(new GCMiniProfilePopUpJp(), id, onClose);
}

void GCMiniProfilePopUpJp::setTitle(const std::string& caption) {
    addLabel(background, 3, Vec2(658, 1011), Vec2(0.5f, 0.5f), caption);
}

void GCMiniProfilePopUpJp::setBackImage() {
    setBigFrame(true);
    const std::string orange = image(13, "btn_orange_normal.png");
    auto topButton = [&](int caption, engine::extension::Control::Handler action, float x) {
        return addButton(background, orange, caption, 47, this, action, Vec2(x, 958), false);
    };
    blockButton = topButton(295, cccontrol_selector(GCMiniProfilePopUpJp::clickBlockFriend), 242);
    unblockButton = topButton(294, cccontrol_selector(GCMiniProfilePopUpJp::clickUnBlockFriend), 242);
    addFavoriteButton = topButton(622, cccontrol_selector(GCMiniProfilePopUpJp::clickAddFavotieFriend), 1064);
    removeFavoriteButton =
        topButton(623, cccontrol_selector(GCMiniProfilePopUpJp::clickRemoveFavotieFriend), 1064);
    loginLabel = addLabel(background, 33, Vec2(663, 936), Vec2(0.5f, 0.5f));
    createPicture();
    createVisitPan();
    createFriendPan();
    createCommentPan();
}

void GCMiniProfilePopUpJp::createPicture() {
    Widgets card;
    engine::Node* panel =
        addPictureCard(background, Vec2(263, 548), userId, Vec2(417, 244), Vec2(1, 0.5f), card);
    pictureLayer = card.picture;
    nickNameLabel = card.nickname;
    awningSprite = card.awning;
    levelLayer = card.level;
    closenessLabel = addLabel(panel, 31, Vec2(8, panel->getContentSize().height - 37), Vec2(0, 0.5f));
}

void GCMiniProfilePopUpJp::createVisitPan() {
    counterPanel(background, image(11, "blank_blue1.png"), Vec2(1100, 315), 61, {62, 63},
                 {&todayLabel, &totalLabel}, 27);
}

void GCMiniProfilePopUpJp::createFriendPan() {
    counterPanel(background, image(11, "blank_blue1.png"), Vec2(706, 315), 64, {65, 66, 67},
                 {&buddyLabel, &followingLabel, &followerLabel}, 27);
}

void GCMiniProfilePopUpJp::createCommentPan() {
    engine::Node* panel = addPicture(background, image(11, "jpblank_info3_user.png"), Vec2(870, 665));
    const Size p = panel->getContentSize();
    mentionLabel = addLabel(panel, 87, Vec2(p.width / 2 + 27, p.height / 2), Vec2(0.5f, 0.5f));
    mentionLabel->setDimensions(708, 320);
    mentionLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    mentionLabel->setVerticalAlignment(engine::TextVAlignment::CENTER);
}

engine::extension::ControlButton* GCMiniProfilePopUpJp::addActionButton(
    int caption, engine::extension::Control::Handler action, const Vec2& at) {
    return gcprofilecard::addActionButton(background, caption, this, action, at);
}

void GCMiniProfilePopUpJp::addButtonSeparator(engine::Node* button) {
    gcprofilecard::addButtonSeparator(background, button);
}

void GCMiniProfilePopUpJp::setButtonImage() {
    setTitle(text(78));
    const float w = background->getContentSize().width;
    addFriendButton =
        addActionButton(58, cccontrol_selector(GCMiniProfilePopUpJp::clickAddFriend), Vec2(278, 96));
    removeFriendButton =
        addActionButton(79, cccontrol_selector(GCMiniProfilePopUpJp::clickRemoveFriend), Vec2(278, 96));
    removeFollowerButton =
        addActionButton(302, cccontrol_selector(GCMiniProfilePopUpJp::clickRemoveFollower), Vec2(w / 2, 96));
    sendMessageButton =
        addActionButton(80, cccontrol_selector(GCMiniProfilePopUpJp::clickSendMessage), Vec2(w / 2, 96));
    visitButton = addActionButton(75, cccontrol_selector(GCMiniProfilePopUpJp::goVisit), Vec2(1038, 96));
    addButtonSeparator(addFriendButton);
    refreshButtonImage(4, 0, 0, 0);
    requestProfileInfo();
}

void GCMiniProfilePopUpJp::requestProfileInfo() {
    GCPacketUtil::getInstance()->requestJpProfile(this, userId);
}

void GCMiniProfilePopUpJp::refreshData(ProfileData& profile) {
    Widgets card;
    card.picture = pictureLayer;
    card.awning = awningSprite;
    card.level = levelLayer;
    card.nickname = nickNameLabel;
    card.closeness = closenessLabel;
    card.mention = mentionLabel;
    card.today = todayLabel;
    card.total = totalLabel;
    card.buddy = buddyLabel;
    card.following = followingLabel;
    card.follower = followerLabel;
    card.login = loginLabel;
    fill(card, profile);
    userType = profile.user_type;
    relation = profile.relation;
}

void GCMiniProfilePopUpJp::refreshButtonImage(int relationNow, int userTypeNow, int blocked, int favourite) {
    ActionRow row;
    row.addFriend = addFriendButton;
    row.removeFriend = removeFriendButton;
    row.removeFollower = removeFollowerButton;
    row.sendMessage = sendMessageButton;
    row.visit = visitButton;
    showActionRow(row, relationNow, userTypeNow, background->getContentSize().width);
    if (relationNow == 4 || restricted(userTypeNow)) return;
    showNode(unblockButton, blocked != 0);
    showNode(blockButton, blocked == 0);
    showNode(removeFavoriteButton, favourite != 0);
    showNode(addFavoriteButton, favourite == 0);
}

void GCMiniProfilePopUpJp::clickClose(engine::Ref*, EventType) {
    if (profileCloseCallback)
        profileCloseCallback(engine::RefString::createWithFormat("%s/%d", userId.c_str(), relation));
    close();
}

void GCMiniProfilePopUpJp::clickAddFriend(engine::Ref*, EventType) {
    if (refuseApproach(userType)) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestAddFriend(this, userId);
}

void GCMiniProfilePopUpJp::clickSendMessage(engine::Ref*, EventType) {
    if (refuseApproach(userType)) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCCommonUtil::getInstance()->sendMessage(userId, GCCommonUtil::MessageCallback());
}

void GCMiniProfilePopUpJp::goVisit(engine::Ref*, EventType) {
    if (refuseApproach(userType)) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GameAdaptor::GoVisit(userId);
}

void GCMiniProfilePopUpJp::clickAddFavotieFriend(engine::Ref*, EventType) {
    if (refuseApproach(userType)) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestAddFavoriteFriend(this, userId);
}

void GCMiniProfilePopUpJp::clickRemoveFavotieFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    GCPacketUtil::getInstance()->requestRemoveFavoriteFriend(this, userId);
}

void GCMiniProfilePopUpJp::clickRemoveFriend(engine::Ref*, EventType) {
    askRemove(
        false, nickNameLabel->getString(), [this] { removeFriend(); }, [this] { removeCancelFriend(); });
}

void GCMiniProfilePopUpJp::clickRemoveFollower(engine::Ref*, EventType) {
    askRemove(
        true, nickNameLabel->getString(), [this] { removeFollower(); }, [this] { removeCancelFollower(); });
}

void GCMiniProfilePopUpJp::clickBlockFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(
        text(296), [this] { blockFriend(); }, [] {}));
}

void GCMiniProfilePopUpJp::clickUnBlockFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(
        text(297), [this] { unblockFriend(); }, [] {}));
}

void GCMiniProfilePopUpJp::removeFriend() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, userId);
}

void GCMiniProfilePopUpJp::removeFollower() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, userId);
}

void GCMiniProfilePopUpJp::blockFriend() {
    GCPacketUtil::getInstance()->requestFriendsBlock(this, userId);
}

void GCMiniProfilePopUpJp::unblockFriend() {
    GCPacketUtil::getInstance()->requestFriendsUnBlock(this, userId);
}
