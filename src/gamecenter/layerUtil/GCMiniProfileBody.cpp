#include "gamecenter/layerUtil/GCMiniProfileBody.h"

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

void GCMiniProfileBody::setTitle(const std::string& caption) {
    addLabel(background, 3, Vec2(658, 1011), Vec2(0.5f, 0.5f), caption);
}

void GCMiniProfileBody::setBackImage() {
    setBigFrame(true);
    const std::string orange = image(13, "btn_orange_normal.png");
    auto topButton = [&](int caption, engine::extension::Control::Handler action) {
        return addButton(background, orange, caption, 47, this, action, Vec2(242, 958), false);
    };
    blockButton = topButton(295, cccontrol_selector(GCMiniProfileBody::clickBlockFriend));
    unblockButton = topButton(294, cccontrol_selector(GCMiniProfileBody::clickUnBlockFriend));
    addCornerButtons(orange);
    lastLoginLabel = addLabel(background, 33, Vec2(663, 936), Vec2(0.5f, 0.5f));
    createPicture();
    if (edition.infoStrip) createInfoPan();
    createVisitPan();
    createFriendPan();
    createCommentPan();
}

void GCMiniProfileBody::createPicture() {
    Widgets card;
    engine::Node* panel =
        addPictureCard(background, Vec2(263, 548), viewUserId, Vec2(417, 244), Vec2(1, 0.5f), card);
    pictureLayer = card.picture;
    nicknameLabel = card.nickname;
    awningSprite = card.awning;
    levelLayer = card.level;
    closenessLabel = addLabel(panel, 31, Vec2(8, panel->getContentSize().height - 37), Vec2(0, 0.5f));
}

void GCMiniProfileBody::createInfoPan() {
    engine::Node* panel = addPicture(background, image(11, "info_minipr.png"), Vec2(900, 259));
    genderIcon = engine::Sprite::create(image(11, "ico_none.png"));
    engine::Node* icon = genderIcon ? static_cast<engine::Node*>(genderIcon) : engine::Node::create();
    icon->setPosition(Vec2(65, 59));
    panel->addChild(icon);
    ageLabel = addLabel(panel, 31, Vec2(65 + icon->getContentSize().width / 2 + 10, 59), Vec2(0, 0.5f));
    ageLabel->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    engine::Node* pin = addPicture(panel, image(11, "ico_location.png"), Vec2(239, 59));
    locationLabel = addLabel(panel, 31, Vec2(239 + pin->getContentSize().width / 2 + 10, 59), Vec2(0, 0.5f));
    locationLabel->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
}

void GCMiniProfileBody::createVisitPan() {
    counterPanel(background, image(11, "blank_blue1.png"), Vec2(1100, edition.countersY), 61, {62, 63},
                 {&todayLabel, &totalLabel}, 27);
}

void GCMiniProfileBody::createFriendPan() {
    counterPanel(background, image(11, "blank_blue1.png"), Vec2(706, edition.countersY), 64, {65, 66, 67},
                 {&buddyLabel, &followingLabel, &followerLabel}, 27);
}

void GCMiniProfileBody::createCommentPan() {
    engine::Node* panel =
        addPicture(background, image(11, edition.commentPicture), Vec2(870, edition.commentY));
    const Size p = panel->getContentSize();
    mentionLabel = addLabel(panel, 87, Vec2(p.width / 2 + 27, p.height / 2), Vec2(0.5f, 0.5f));
    mentionLabel->setDimensions(708, 320);
    mentionLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    mentionLabel->setVerticalAlignment(engine::TextVAlignment::CENTER);
}

engine::extension::ControlButton* GCMiniProfileBody::addActionButton(
    int caption, engine::extension::Control::Handler action, const Vec2& at) {
    return gcprofilecard::addActionButton(background, caption, this, action, at);
}

void GCMiniProfileBody::addButtonSeparator(engine::Node* button) {
    gcprofilecard::addButtonSeparator(background, button);
}

void GCMiniProfileBody::setButtonImage() {
    setTitle(text(78));
    const float w = background->getContentSize().width;
    addFriendButton =
        addActionButton(58, cccontrol_selector(GCMiniProfileBody::clickAddFriend), Vec2(278, 96));
    removeFriendButton =
        addActionButton(79, cccontrol_selector(GCMiniProfileBody::clickRemoveFriend), Vec2(278, 96));
    removeFollowerButton =
        addActionButton(302, cccontrol_selector(GCMiniProfileBody::clickRemoveFollower), Vec2(w / 2, 96));
    sendMessageButton =
        addActionButton(80, cccontrol_selector(GCMiniProfileBody::clickSendMessage), Vec2(w / 2, 96));
    visitButton = addActionButton(75, cccontrol_selector(GCMiniProfileBody::goVisit), Vec2(1038, 96));
    addButtonSeparator(addFriendButton);
    refreshButtonImage(4, 0, 0, 0);
    requestProfileInfo();
}

void GCMiniProfileBody::requestProfileInfo() {
    (GCPacketUtil::getInstance()->*edition.requestProfile)(this, viewUserId);
}

void GCMiniProfileBody::refreshData(ProfileData& profile) {
    Widgets card;
    card.picture = pictureLayer;
    card.awning = awningSprite;
    card.gender = genderIcon;
    card.level = levelLayer;
    card.nickname = nicknameLabel;
    card.closeness = closenessLabel;
    card.age = ageLabel;
    card.location = locationLabel;
    card.mention = mentionLabel;
    card.today = todayLabel;
    card.total = totalLabel;
    card.buddy = buddyLabel;
    card.following = followingLabel;
    card.follower = followerLabel;
    card.login = lastLoginLabel;
    card.fitInfo = edition.infoStrip;
    fill(card, profile);
    viewUserType = profile.user_type;
    viewRelation = profile.relation;
}

void GCMiniProfileBody::refreshButtonImage(int relation, int userType, int blocked, int favourite) {
    ActionRow row;
    row.addFriend = addFriendButton;
    row.removeFriend = removeFriendButton;
    row.removeFollower = removeFollowerButton;
    row.sendMessage = sendMessageButton;
    row.visit = visitButton;
    showActionRow(row, relation, userType, background->getContentSize().width);
    if (relation == 4 || restricted(userType)) return;
    showNode(unblockButton, blocked != 0);
    showNode(blockButton, blocked == 0);
    showCornerButtons(favourite);
}

bool GCMiniProfileBody::refused() {
    return refuseApproach(viewUserType);
}

void GCMiniProfileBody::clickClose(engine::Ref*, EventType) {
    if (profileCloseCallback) {
        profileCloseCallback(engine::RefString::createWithFormat("%s/%d", viewUserId.c_str(), viewRelation));
    }
    close();
}

void GCMiniProfileBody::clickAddFriend(engine::Ref*, EventType) {
    if (refused()) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestAddFriend(this, viewUserId);
}

void GCMiniProfileBody::clickSendMessage(engine::Ref*, EventType) {
    if (refused()) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCCommonUtil::getInstance()->sendMessage(viewUserId, GCCommonUtil::MessageCallback());
}

void GCMiniProfileBody::goVisit(engine::Ref*, EventType) {
    if (refused()) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GameAdaptor::GoVisit(viewUserId);
}

void GCMiniProfileBody::clickRemoveFriend(engine::Ref*, EventType) {
    askRemove(
        false, nicknameLabel->getString(), [this] { removeFriend(); }, [this] { removeCancelFriend(); });
}

void GCMiniProfileBody::clickRemoveFollower(engine::Ref*, EventType) {
    askRemove(
        true, nicknameLabel->getString(), [this] { removeFollower(); }, [this] { removeCancelFollower(); });
}

void GCMiniProfileBody::clickBlockFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(
        text(296), [this] { blockFriend(); }, [] {}));
}

void GCMiniProfileBody::clickUnBlockFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(
        text(297), [this] { unblockFriend(); }, [] {}));
}

void GCMiniProfileBody::removeFriend() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, viewUserId);
}

void GCMiniProfileBody::removeFollower() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, viewUserId);
}

void GCMiniProfileBody::blockFriend() {
    GCPacketUtil::getInstance()->requestFriendsBlock(this, viewUserId);
}

void GCMiniProfileBody::unblockFriend() {
    GCPacketUtil::getInstance()->requestFriendsUnBlock(this, viewUserId);
}
