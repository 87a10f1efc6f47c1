#include "gamecenter/layer/GCProfileTabLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/ProfileInfoLayer.h"
#include "gamecenter/layer/ProfileInfoLayerJp.h"
#include "gamecenter/layerUtil/GCCheckBoxPopUp.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;
using namespace gcprofilecard;

namespace {

const GCProfileTabLayer::Edition kTab{true, true, true, false};
const GCProfileTabLayer::Edition kTabJp{false, false, false, true};

constexpr float kButtonRow = 847;
constexpr float kLeftSlot = 778, kMiddleSlot = 1188, kRightSlot = 1598;

}  // namespace

ProfileInfoLayer::ProfileInfoLayer() : GCProfileTabLayer(kTab) {}
ProfileInfoLayerJp::ProfileInfoLayerJp() : GCProfileTabLayer(kTabJp) {}

float GCProfileTabLayer::extraWidth() const {
    return edition.widens ? GCInfo::getInstance()->getAdditionalWidth() : 0;
}

bool GCProfileTabLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    setImage();
    setButtonImage();
    return true;
}

void GCProfileTabLayer::start(const std::string& id) {
    userId = id;
    requestProfileInfo();
    setIgnoreAnchorPointForPosition(false);
}

void GCProfileTabLayer::setImage() {
    setContentSize(Size(1920 + extraWidth(), 918));
    loginLabel = addLabel(this, 33, Vec2(237, kButtonRow), Vec2(0, 0.5f));
    loginLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    createPicture();
    if (edition.infoPanel) createInfoPan();
    createVisitPan();
    createFriendPan();
    createCommentPan();
}

void GCProfileTabLayer::createPicture() {
    engine::Node* card = addFrame(this, image(13, "bg_blank1_popup.png"), Size(467, 686), Vec2(336, 413));
    const Size c = card->getContentSize();
    pictureLayer = GCPictureLayer::create(userId);
    if (pictureLayer) {
        pictureLayer->fitSize(Size(420, 420));
        const float h = pictureLayer->getBoundingBox().size.height;
        pictureLayer->setIgnoreAnchorPointForPosition(false);
        pictureLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
        pictureLayer->setPosition(Vec2(c.width / 2, c.height - h / 2 - 70));
        card->addChild(pictureLayer);
    }
    engine::Node* plate = addPicture(card, image(13, "name.png"), Vec2(c.width / 2, 103));
    const Size p = plate->getContentSize();
    nickNameLabel = addLabel(plate, 31, Vec2(p.width / 2, p.height / 2), Vec2(0.5f, 0.5f));
    awningSprite = engine::Sprite::create(image(11, "awning_middle_red.png"));
    if (awningSprite) {
        awningSprite->setPosition(Vec2(c.width / 2, c.height - awningSprite->getContentSize().height / 2));
        card->addChild(awningSprite);
    }
    levelLayer = GCLevelLayer::create();
    if (levelLayer) {
        levelLayer->setIgnoreAnchorPointForPosition(false);
        levelLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
        levelLayer->setPosition(Vec2(c.width / 2, 653));
        card->addChild(levelLayer);
    }
}

void GCProfileTabLayer::createInfoPan() {
    const std::string file = image(13, "info.png");
    engine::Sprite* source = engine::Sprite::create(file);
    const Size base = source ? source->getContentSize() : Size(800, 110);
    engine::Node* strip = addFrame(this, file, Size(base.width + extraWidth(), base.height), Vec2());
    strip->setAnchorPoint(Vec2(0, 0.5f));
    strip->setPosition(Vec2(602, 169));
    const float y = base.height / 2;
    genderIcon = engine::Sprite::create(image(11, "ico_none.png"));
    engine::Node* icon = genderIcon ? static_cast<engine::Node*>(genderIcon) : engine::Node::create();
    icon->setPosition(Vec2(65, y));
    strip->addChild(icon);
    ageLabel = addLabel(strip, 31, Vec2(65 + icon->getContentSize().width / 2 + 10, y), Vec2(0, 0.5f));
    engine::Node* pin = addPicture(strip, image(11, "ico_location.png"), Vec2(300, y));
    locationLabel = addLabel(strip, 31, Vec2(300 + pin->getContentSize().width / 2 + 10, y), Vec2(0, 0.5f));
}

void GCProfileTabLayer::createCommentPan() {
    engine::Node* balloon = nullptr;
    Size box(823, 478);
    if (edition.infoPanel) {
        const std::string file = image(13, "blank_blue1_user_large.png");
        engine::Sprite* source = engine::Sprite::create(file);
        const Size base = source ? source->getContentSize() : Size(900, 520);
        balloon = addFrame(this, file, Size(base.width + extraWidth(), base.height), Vec2());
        balloon->setAnchorPoint(Vec2(0, 0.5f));
        balloon->setPosition(Vec2(541, 511));
        box.width += extraWidth();
    } else {
        balloon = addPicture(this, image(13, "blank_blue1_user_large_noinfo.png"), Vec2(1011, 413));
    }
    const Size b = balloon->getContentSize();
    mentionLabel = addLabel(balloon, 87, Vec2(b.width / 2 + 27, b.height / 2), Vec2(0.5f, 0.5f));
    mentionLabel->setDimensions(box.width, box.height);
    mentionLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    mentionLabel->setVerticalAlignment(engine::TextVAlignment::CENTER);
}

void GCProfileTabLayer::createVisitPan() {
    counterPanel(this, image(13, "blank_blue_large.png"), Vec2(1668 + extraWidth(), 223), 61, {62, 63},
                 {&todayLabel, &totalLabel}, 25);
}

void GCProfileTabLayer::createFriendPan() {
    counterPanel(this, image(13, "blank_blue_large.png"), Vec2(1668 + extraWidth(), 581), 64, {65, 66, 67},
                 {&buddyLabel, &followingLabel, &followerLabel}, 25);
}

void GCProfileTabLayer::setButtonImage() {
    const std::string file = image(13, "btn_rect_small_normal.png");
    const float a = extraWidth();
    auto button = [&](int caption, engine::extension::Control::Handler action, float x) {
        return addButton(this, file, caption, 1, this, action, Vec2(x + a, kButtonRow), false);
    };
    if (edition.franchise) {
        franchiseButtonOther =
            button(569, cccontrol_selector(GCProfileTabLayer::clickFranchiseInfo), kLeftSlot);
        franchiseButtonOwn =
            button(569, cccontrol_selector(GCProfileTabLayer::clickFranchiseInfo), kMiddleSlot);
    }
    addFriendButton = button(58, cccontrol_selector(GCProfileTabLayer::clickAddFriend), kMiddleSlot);
    removeFriendButton = button(79, cccontrol_selector(GCProfileTabLayer::clickRemoveFriend), kMiddleSlot);
    removeFollowerButton =
        button(302, cccontrol_selector(GCProfileTabLayer::clickRemoveFollower), kRightSlot);
    sendMessageButton = button(80, cccontrol_selector(GCProfileTabLayer::clickSendMessage), kRightSlot);
    profileEditButton = button(82, cccontrol_selector(GCProfileTabLayer::clickProfileEdit), kRightSlot);
}

void GCProfileTabLayer::requestProfileInfo() {
    if (edition.japanese)
        GCPacketUtil::getInstance()->requestJpProfile(this, userId);
    else
        GCPacketUtil::getInstance()->requestProfile(this, userId);
}

void GCProfileTabLayer::refreshData(ProfileData& data) {
    Widgets card;
    card.picture = pictureLayer;
    card.awning = awningSprite;
    card.gender = genderIcon;
    card.level = levelLayer;
    card.nickname = nickNameLabel;
    card.age = ageLabel;
    card.location = locationLabel;
    card.mention = mentionLabel;
    card.today = todayLabel;
    card.total = totalLabel;
    card.buddy = buddyLabel;
    card.following = followingLabel;
    card.follower = followerLabel;
    card.login = loginLabel;
    fill(card, data);
    if (edition.franchise) {
        franchiseId = data.frn_id;
        const bool any = !franchiseId.empty() && franchiseId != "0";
        showNode(franchiseButtonOwn, any && data.relation == 4);
        showNode(franchiseButtonOther, any && data.relation != 4);
    }
    engine::Node* holder = getParent() ? getParent()->getParent() : nullptr;
    if (auto* window = dynamic_cast<InfoLayer*>(holder)) window->refreshTap(data);
}

void GCProfileTabLayer::refreshButtonImage(int relation, int userType) {
    if (relation < 0 || relation > 4) return;
    const bool friends = relation == 1 || relation == 3;
    showNode(addFriendButton, relation == 0 || relation == 2);
    showNode(removeFriendButton, friends);
    showNode(removeFollowerButton, relation == 2);
    showNode(sendMessageButton, friends);
    showNode(profileEditButton, relation == 4);
    if (!restricted(userType)) return;
    for (Button* b : {addFriendButton, removeFriendButton, removeFollowerButton, sendMessageButton})
        showNode(b, false);
}

void GCProfileTabLayer::clickAddFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestAddFriend(this, userId);
}

void GCProfileTabLayer::clickSendMessage(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCCommonUtil::getInstance()->sendMessage(userId, GCCommonUtil::MessageCallback());
}

void GCProfileTabLayer::clickRemoveFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCCheckBoxPopUp::create(
        "key_friend_remove", text(79), fmtChecked(text(257), nickNameLabel->getString()),
        [this] { removeFriend(); }, [this] { removeCancelFriend(); }));
}

void GCProfileTabLayer::clickRemoveFollower(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    addToScene(GCCheckBoxPopUp::create(
        "key_friend_remove", text(302), fmtChecked(text(303), nickNameLabel->getString()),
        [this] { removeFollower(); }, [this] { removeCancelFollower(); }));
}

void GCProfileTabLayer::removeFriend() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, userId);
}

void GCProfileTabLayer::removeFollower() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, userId);
}

void GCProfileTabLayer::clickProfileEdit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    const auto done = [this] { requestProfileInfo(); };
    if (edition.japanese)
        addToScene(ProfileEditLayerJp::create(done, true));
    else
        addToScene(ProfileEditLayer::create(done, true));
}

void GCProfileTabLayer::clickFranchiseInfo(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    addToScene(FranChiseProfileInfo::create(franchiseId, FranChiseProfileInfo::Callback()));
}
