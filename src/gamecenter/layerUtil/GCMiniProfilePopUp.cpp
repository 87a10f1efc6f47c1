#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCCheckBoxPopUp.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;
using Button = engine::extension::ControlButton;

namespace {

const char* const kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
const char* const kNegativeSound = "gamecenter/sound/fx_ui_button_05_negative.ogg";
const Vec2 kVisitAtRight(1038, 96);

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
std::string image(int category, const char* file) {
    return GCCommonUtil::gcImageFilePath(category, file);
}

// A TTF label of the popup: made at 48 points without dimensions, then styled by its preset.
engine::Label* makeLabel(int preset) {
    engine::Label* label = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    return label;
}

engine::Label* addLabel(engine::Node* parent, int preset, const Vec2& at, const Vec2& anchor,
                        const std::string& caption = "") {
    engine::Label* label = makeLabel(preset);
    label->setString(caption);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A picture of the popup; an empty node of no size where the file is missing.
engine::Node* addPicture(engine::Node* parent, const std::string& file, const Vec2& at) {
    engine::Node* node = engine::Sprite::create(file);
    if (!node) node = engine::Node::create();
    node->setPosition(at);
    parent->addChild(node);
    return node;
}

// The picture's image shown on an existing sprite; a missing file leaves it.
void showImage(engine::Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    if (engine::Sprite* source = engine::Sprite::create(file))
        sprite->setSpriteFrame(source->getSpriteFrame());
}

void showNode(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// A captioned button of the popup on `parent`; null where it cannot be made.
Button* addButton(engine::Node* parent, const std::string& file, int caption, int preset, engine::Ref* target,
                  engine::extension::Control::Handler action, const Vec2& at, bool shown) {
    Button* b = GCCommonUtil::makeControlButtonLabelSprite(
        file, text(caption), LabelTypeManager::getInstance()->preset(preset), target, action);
    if (!b) return b;
    b->setPosition(at);
    b->setVisible(shown);
    parent->addChild(b);
    return b;
}

void addToScene(engine::Node* popup) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (popup && scene) scene->addChild(popup);
}

const char* awningOf(int relation) {
    switch (relation) {
        case 0:
            return "awning_middle_grey.png";
        case 1:
        case 2:
            return "awning_middle_orange.png";
        case 3:
        case 4:
            return "awning_middle_red.png";
        default:
            return nullptr;
    }
}

bool restricted(int userType) {
    return userType == 8 || userType == 9;
}

}  // namespace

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
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(image(13, "bg_blank1_popup.png"));
    engine::Node* panel = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    panel->setContentSize(Size(467, 686));
    panel->setPosition(Vec2(263, 548));
    background->addChild(panel);
    const Size p = panel->getContentSize();

    pictureLayer = GCPictureLayer::create(viewUserId);
    if (pictureLayer) {
        pictureLayer->fitSize(Size(420, 420));
        const float h = pictureLayer->getBoundingBox().size.height;
        pictureLayer->setIgnoreAnchorPointForPosition(false);
        pictureLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
        pictureLayer->setPosition(Vec2(p.width / 2, p.height - h / 2 - 70));
        panel->addChild(pictureLayer);
    }
    engine::Node* plate = addPicture(panel, image(13, "name.png"), Vec2(p.width / 2, 103));
    const Size plateSize = plate->getContentSize();
    nicknameLabel = addLabel(plate, 31, Vec2(plateSize.width / 2, plateSize.height / 2), Vec2(0.5f, 0.5f));

    awningSprite = engine::Sprite::create(image(11, "awning_middle_red.png"));
    if (awningSprite) {
        awningSprite->setPosition(Vec2(p.width / 2, p.height - awningSprite->getContentSize().height / 2));
        panel->addChild(awningSprite);
    }
    closenessLabel = addLabel(panel, 31, Vec2(8, p.height - 37), Vec2(0, 0.5f));
    levelLayer = GCLevelLayer::create();
    if (levelLayer) {
        levelLayer->setIgnoreAnchorPointForPosition(false);
        levelLayer->setAnchorPoint(Vec2(1, 0.5f));
        levelLayer->setPosition(Vec2(p.width - 50, 244));
        panel->addChild(levelLayer);
    }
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

namespace {

// A counter panel: its title, the row captions on the left and the values on the right, one row
// per caption from y 129 down by 42 (the third at 43).
void counterPanel(engine::Node* background, const Vec2& at, int title, std::initializer_list<int> rows,
                  std::initializer_list<engine::Label**> values) {
    engine::Node* panel = addPicture(background, image(11, "blank_blue1.png"), at);
    const float w = panel->getContentSize().width;
    addLabel(panel, 88, Vec2(w / 2, 187), Vec2(0.5f, 0.5f), text(title));
    const float ys[] = {129, 87, 43};
    size_t i = 0;
    for (int row : rows) {
        engine::Label* caption = addLabel(panel, 89, Vec2(27, ys[i]), Vec2(0, 0.5f), text(row));
        caption->setHorizontalAlignment(engine::TextHAlignment::LEFT);
        ++i;
    }
    i = 0;
    for (engine::Label** value : values) {
        *value = addLabel(panel, 89, Vec2(351, ys[i]), Vec2(1, 0.5f));
        (*value)->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
        ++i;
    }
}

}  // namespace

void GCMiniProfilePopUp::createVisitPan() {
    counterPanel(background, Vec2(1100, 433), 61, {62, 63}, {&todayLabel, &totalLabel});
}

void GCMiniProfilePopUp::createFriendPan() {
    counterPanel(background, Vec2(706, 433), 64, {65, 66, 67},
                 {&buddyLabel, &followingLabel, &followerLabel});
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
    return addButton(background, image(0, "btn_basic_normal.png"), caption, 1, this, action, at, true);
}

void GCMiniProfilePopUp::addButtonSeparator(engine::Node* button) {
    if (engine::Sprite* line = engine::Sprite::create(image(9, "bg_dashline_popup_big.png"))) {
        const float buttonHalf = button ? button->getContentSize().height / 2 : 0;
        line->setPosition(Vec2(background->getContentSize().width / 2,
                               96 + buttonHalf + line->getContentSize().height / 2 + 20));
        background->addChild(line);
    }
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
    visitButton = addActionButton(75, cccontrol_selector(GCMiniProfilePopUp::goVisit), kVisitAtRight);
    addButtonSeparator(addFriendButton);
    refreshButtonImage(4, 0, 0);
    requestProfileInfo();
}

void GCMiniProfilePopUp::refreshData(ProfileData& profile) {
    if (pictureLayer) {
        pictureLayer->setUserId(profile.user_id);
        pictureLayer->requestGetPictureUpdateWithoutDB(false);
    }
    switch (profile.gender) {
        case 0:
            showImage(genderIcon, image(11, "ico_none.png"));
            break;
        case 1:
            showImage(genderIcon, image(11, "ico_male.png"));
            break;
        case 2:
            showImage(genderIcon, image(11, "ico_female.png"));
            break;
        default:
            break;
    }
    if (const char* awning = awningOf(profile.relation)) showImage(awningSprite, image(11, awning));
    if (restricted(profile.user_type)) showImage(awningSprite, image(11, "awning_middle_purple.png"));
    viewUserType = profile.user_type;
    viewRelation = profile.relation;
    if (levelLayer) levelLayer->setLevel(profile.level);
    nicknameLabel->setString(profile.nickname);
    if (!restricted(profile.user_type) && profile.relation >= 1 && profile.relation <= 3)
        closenessLabel->setString(std::string(DownDic::getInstance()->get("closeness")) + ": " +
                                  GCCommonUtil::commify(profile.social_point));
    ageLabel->setString(profile.age < 1 ? std::string() : fmtChecked(text(68), profile.age));
    GCCommonUtil::setLabelAutoSize(ageLabel, 38, Size(103, 67));
    locationLabel->setString(profile.location);
    GCCommonUtil::setLabelAutoSize(locationLabel, 38, Size(383, 67));
    mentionLabel->setString(profile.mention);
    todayLabel->setString(GCCommonUtil::commify(profile.today));
    totalLabel->setString(GCCommonUtil::commify(profile.total));
    buddyLabel->setString(GCCommonUtil::commify(profile.buddy));
    followingLabel->setString(GCCommonUtil::commify(profile.following));
    followerLabel->setString(GCCommonUtil::commify(profile.follower));
    std::string lastLogin = text(74);
    GCCommonUtil::splitTimeData(profile.login_time, lastLogin);
    lastLoginLabel->setString(lastLogin);
    franchiseId = profile.frn_id;
    showNode(franchiseInfoButton, !franchiseId.empty() && franchiseId != "0");
}

void GCMiniProfilePopUp::refreshButtonImage(int relation, int userType, int block) {
    auto show = [](std::initializer_list<Button*> buttons, bool on) {
        for (Button* b : buttons) showNode(b, on);
    };
    switch (relation) {
        case 0:
            show({addFriendButton, visitButton}, true);
            show({removeFriendButton, removeFollowerButton, sendMessageButton}, false);
            break;
        case 1:
        case 3:
            show({removeFriendButton, sendMessageButton, visitButton}, true);
            show({addFriendButton, removeFollowerButton}, false);
            break;
        case 2:
            show({addFriendButton, removeFollowerButton, visitButton}, true);
            show({removeFriendButton, sendMessageButton}, false);
            break;
        case 4:
            show({addFriendButton, removeFriendButton, removeFollowerButton, sendMessageButton, visitButton},
                 false);
            break;
        default:
            break;
    }
    const float w = background->getContentSize().width;
    if (userType == 8) {
        show({addFriendButton, removeFriendButton, removeFollowerButton, sendMessageButton}, false);
        show({visitButton}, true);
        if (visitButton) visitButton->setPosition(Vec2(w / 2, 96));
    } else if (userType == 9) {
        show({addFriendButton, removeFriendButton, removeFollowerButton, sendMessageButton, visitButton},
             false);
    } else if (visitButton) {
        visitButton->setPosition(kVisitAtRight);
    }
    if (relation == 4 || restricted(userType)) return;
    showNode(unblockButton, block != 0);
    showNode(blockButton, block == 0);
}

void GCMiniProfilePopUp::requestProfileInfo() {
    GCPacketUtil::getInstance()->requestProfile(this, viewUserId);
}

bool GCMiniProfilePopUp::refused() {
    if (viewUserType != 2) return false;
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCPopUp::create(text(550), Callback()));
    return true;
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
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCCheckBoxPopUp::create(
        "key_friend_remove", text(79), fmtChecked(text(257), nicknameLabel->getString()),
        [this] { removeFriend(); }, [this] { removeCancelFriend(); }));
}

void GCMiniProfilePopUp::clickRemoveFollower(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCCheckBoxPopUp::create(
        "key_friend_remove", text(302), fmtChecked(text(303), nicknameLabel->getString()),
        [this] { removeFollower(); }, [this] { removeCancelFollower(); }));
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
