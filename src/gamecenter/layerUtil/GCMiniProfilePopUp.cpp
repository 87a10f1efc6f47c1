#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

using namespace gcprofilecard;

GCMiniProfilePopUp* GCMiniProfilePopUp::create(const std::string& userId, const CloseCallback& onClose) {
    auto* popup = new GCMiniProfilePopUp();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->profileCloseCallback = onClose;
    popup->viewUserId = userId;
    popup->setBackImage();
    popup->setButtonImage();
    popup->autorelease();
    return popup;
}

void GCMiniProfilePopUp::setTitle(const std::string& caption) {
    addLabel(background, 3, Vec2(658, 1011), Vec2(0.5f, 0.5f), caption);
}

void GCMiniProfilePopUp::setBackImage() {
    setBigFrame(true);
    const float w = background->getContentSize().width;
    const std::string orange = image(13, "btn_orange_normal.png");
    auto frameButton = [&](int caption, engine::extension::Control::Handler action, const Vec2& at) {
        return addButton(background, orange, caption, 47, this, action, at, false);
    };
    blockButton = frameButton(295, cccontrol_selector(GCMiniProfilePopUp::clickBlockFriend), Vec2(242, 958));
    unblockButton =
        frameButton(294, cccontrol_selector(GCMiniProfilePopUp::clickUnBlockFriend), Vec2(242, 958));
    franchiseInfoButton =
        frameButton(569, cccontrol_selector(GCMiniProfilePopUp::clickFranchiseInfo), Vec2(w - 262, 958));
    lastLoginLabel = addLabel(background, 33, Vec2(663, 936), Vec2(0.5f, 0.5f));
    createPicture();
    createInfoPan();
    createVisitPan();
    createFriendPan();
    createCommentPan();
}

void GCMiniProfilePopUp::createPicture() {
    Widgets card;
    engine::Node* panel =
        addPictureCard(background, Vec2(263, 548), viewUserId, Vec2(417, 244), Vec2(1, 0.5f), card);
    pictureLayer = card.picture;
    nicknameLabel = card.nickname;
    awningSprite = card.awning;
    levelLayer = card.level;
    closenessLabel = addLabel(panel, 31, Vec2(8, panel->getContentSize().height - 37), Vec2(0, 0.5f));
}

void GCMiniProfilePopUp::createInfoPan() {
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

void GCMiniProfilePopUp::createVisitPan() {
    counterPanel(background, image(11, "blank_blue1.png"), Vec2(1100, 433), 61, {62, 63},
                 {&todayLabel, &totalLabel}, 27);
}

void GCMiniProfilePopUp::createFriendPan() {
    counterPanel(background, image(11, "blank_blue1.png"), Vec2(706, 433), 64, {65, 66, 67},
                 {&buddyLabel, &followingLabel, &followerLabel}, 27);
}

void GCMiniProfilePopUp::createCommentPan() {
    engine::Node* panel = addPicture(background, image(11, "blank_info3_user.png"), Vec2(870, 719));
    const Size p = panel->getContentSize();
    mentionLabel = addLabel(panel, 87, Vec2(p.width / 2 + 27, p.height / 2), Vec2(0.5f, 0.5f));
    mentionLabel->setDimensions(708, 320);
    mentionLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    mentionLabel->setVerticalAlignment(engine::TextVAlignment::CENTER);
}

engine::extension::ControlButton* GCMiniProfilePopUp::addActionButton(
    int caption, engine::extension::Control::Handler action, const Vec2& at) {
    return gcprofilecard::addActionButton(background, caption, this, action, at);
}

void GCMiniProfilePopUp::addButtonSeparator(engine::Node* button) {
    gcprofilecard::addButtonSeparator(background, button);
}

void GCMiniProfilePopUp::setButtonImage() {
    setTitle(text(78));
    const float w = background->getContentSize().width;
    addFriendButton =
        addActionButton(58, cccontrol_selector(GCMiniProfilePopUp::clickAddFriend), Vec2(278, 96));
    removeFriendButton =
        addActionButton(79, cccontrol_selector(GCMiniProfilePopUp::clickRemoveFriend), Vec2(278, 96));
    removeFollowerButton =
        addActionButton(302, cccontrol_selector(GCMiniProfilePopUp::clickRemoveFollower), Vec2(w / 2, 96));
    sendMessageButton =
        addActionButton(80, cccontrol_selector(GCMiniProfilePopUp::clickSendMessage), Vec2(w / 2, 96));
    visitButton = addActionButton(75, cccontrol_selector(GCMiniProfilePopUp::goVisit), Vec2(1038, 96));
    addButtonSeparator(addFriendButton);
    refreshButtonImage(4, 0, 0);
    requestProfileInfo();
}

void GCMiniProfilePopUp::refreshData(ProfileData& profile) {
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
    card.fitInfo = true;
    fill(card, profile);
    viewUserType = profile.user_type;
    viewRelation = profile.relation;
    franchiseId = profile.frn_id;
    showNode(franchiseInfoButton, !franchiseId.empty() && franchiseId != "0");
}

void GCMiniProfilePopUp::refreshButtonImage(int relation, int userType, int block) {
    ActionRow row;
    row.addFriend = addFriendButton;
    row.removeFriend = removeFriendButton;
    row.removeFollower = removeFollowerButton;
    row.sendMessage = sendMessageButton;
    row.visit = visitButton;
    showActionRow(row, relation, userType, background->getContentSize().width);
    if (relation == 4 || restricted(userType)) return;
    showNode(unblockButton, block != 0);
    showNode(blockButton, block == 0);
}

void GCMiniProfilePopUp::requestProfileInfo() {
    GCPacketUtil::getInstance()->requestProfile(this, viewUserId);
}

bool GCMiniProfilePopUp::refused() {
    return refuseApproach(viewUserType);
}

void GCMiniProfilePopUp::clickClose(engine::Ref*, EventType) {
    if (profileCloseCallback) {
        profileCloseCallback(engine::RefString::createWithFormat("%s/%d", viewUserId.c_str(), viewRelation));
    }
    close();
}

void GCMiniProfilePopUp::goVisit(engine::Ref*, EventType) {
    if (refused()) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GameAdaptor::GoVisit(viewUserId);
}

void GCMiniProfilePopUp::clickAddFriend(engine::Ref*, EventType) {
    if (refused()) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestAddFriend(this, viewUserId);
}

void GCMiniProfilePopUp::clickSendMessage(engine::Ref*, EventType) {
    if (refused()) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCCommonUtil::getInstance()->sendMessage(viewUserId, GCCommonUtil::MessageCallback());
}

void GCMiniProfilePopUp::clickRemoveFriend(engine::Ref*, EventType) {
    askRemove(
        false, nicknameLabel->getString(), [this] { removeFriend(); }, [this] { removeCancelFriend(); });
}

void GCMiniProfilePopUp::clickRemoveFollower(engine::Ref*, EventType) {
    askRemove(
        true, nicknameLabel->getString(), [this] { removeFollower(); }, [this] { removeCancelFollower(); });
}

void GCMiniProfilePopUp::clickBlockFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(
        text(296), [this] { blockFriend(); }, [] {}));
}

void GCMiniProfilePopUp::clickUnBlockFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(
        text(297), [this] { unblockFriend(); }, [] {}));
}

void GCMiniProfilePopUp::clickFranchiseInfo(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    addToScene(FranChiseProfileInfo::create(franchiseId, FranChiseProfileInfo::Callback()));
}

void GCMiniProfilePopUp::removeFriend() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, viewUserId);
}

void GCMiniProfilePopUp::removeFollower() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, viewUserId);
}

void GCMiniProfilePopUp::blockFriend() {
    GCPacketUtil::getInstance()->requestFriendsBlock(this, viewUserId);
}

void GCMiniProfilePopUp::unblockFriend() {
    GCPacketUtil::getInstance()->requestFriendsUnBlock(this, viewUserId);
}
