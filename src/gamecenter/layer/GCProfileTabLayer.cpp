/*
 * Builds the profile tab's widgets once, then refills them from each profile reply. The factory
 * runs init, which lays out the card, panels and button row, and then start, which stores the
 * player id and sends the request. A reply reaches refreshData for the card and franchise buttons,
 * while refreshButtonImage picks the remaining buttons from the relation. Both editions share this
 * path and branch on the flags in edition, so pointers to widgets an edition does not build stay
 * null.
 */
#include "gamecenter/layer/GCProfileTabLayer.h"

#include <memory>

#include "adaptor/GameAdaptor.h"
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
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;
using namespace gcprofilecard;

namespace {

// The flags follow the field order of Edition: widens, infoPanel, franchise, japanese. The tab
// keeps a reference to its row, not a copy, so these must outlive every tab.
const GCProfileTabLayer::Edition kTab{true, true, true, false};
const GCProfileTabLayer::Edition kTabJp{false, false, false, true};

constexpr float kButtonRow = 847;
// Slots are 410 apart. Several buttons share a slot, which works because the relation never shows
// two of them there at once.
constexpr float kLeftSlot = 778, kMiddleSlot = 1188, kRightSlot = 1598;

}  // namespace

ProfileInfoLayer::ProfileInfoLayer() : GCProfileTabLayer(kTab) {}
ProfileInfoLayerJp::ProfileInfoLayerJp() : GCProfileTabLayer(kTabJp) {}

float GCProfileTabLayer::extraWidth() const {
    return edition.widens ? GCInfo::getInstance()->getAdditionalWidth() : 0;
}

// Runs before start, so userId is still empty while the widgets are built, and they already exist
// when a reply comes in.
bool GCProfileTabLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    setImage();
    setButtonImage();
    return true;
}

void GCProfileTabLayer::start(const std::string& id) {
    userId = id;
    // Reads userId, so the id must be stored first.
    requestProfileInfo();
    setIgnoreAnchorPointForPosition(false);
}

void GCProfileTabLayer::setImage() {
    setContentSize(Size(1920 + extraWidth(), 918));
    card.login = addLabel(this, 33, Vec2(237, kButtonRow), Vec2(0, 0.5f));
    card.login->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    createPicture();
    if (edition.infoPanel) createInfoPan();
    createVisitPan();
    createFriendPan();
    createCommentPan();
}

void GCProfileTabLayer::createPicture() {
    addPictureCard(this, Vec2(336, 413), userId, Vec2(233.5f, 653), Vec2(0.5f, 0.5f), card);
}

void GCProfileTabLayer::createInfoPan() {
    const std::string file = image(13, "info.png");
    // This sprite is made only to read the picture's natural size; the strip is then drawn wider
    // by the extra width at the same height. If the picture fails to load, 800 by 110 is used.
    engine::Sprite* source = engine::Sprite::create(file);
    const Size base = source ? source->getContentSize() : Size(800, 110);
    engine::Node* strip = addFrame(this, file, Size(base.width + extraWidth(), base.height), Vec2());
    // Anchored at its left edge, the strip grows to the right only: a base of 800 with 100 extra
    // spans 602 to 1502.
    strip->setAnchorPoint(Vec2(0, 0.5f));
    strip->setPosition(Vec2(602, 169));
    const float y = base.height / 2;
    card.gender = engine::Sprite::create(image(11, "ico_none.png"));
    // Without the gender picture an empty node takes its place, so the age label still has
    // something to be measured from. Its width is 0, which puts the label at 65 + 0 + 10 = 75; a
    // 40 wide icon gives 95.
    engine::Node* icon = card.gender ? static_cast<engine::Node*>(card.gender) : engine::Node::create();
    icon->setPosition(Vec2(65, y));
    strip->addChild(icon);
    card.age = addLabel(strip, 31, Vec2(65 + icon->getContentSize().width / 2 + 10, y), Vec2(0, 0.5f));
    engine::Node* pin = addPicture(strip, image(11, "ico_location.png"), Vec2(300, y));
    card.location = addLabel(strip, 31, Vec2(300 + pin->getContentSize().width / 2 + 10, y), Vec2(0, 0.5f));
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
        // The text box must widen with the balloon to keep its side margins. With a 900 wide
        // balloon the text spans 65.5 to 888.5; with 100 extra it spans 65.5 to 988.5 of 1000.
        box.width += extraWidth();
    } else {
        balloon = addPicture(this, image(13, "blank_blue1_user_large_noinfo.png"), Vec2(1011, 413));
    }
    const Size b = balloon->getContentSize();
    card.mention = addLabel(balloon, 87, Vec2(b.width / 2 + 27, b.height / 2), Vec2(0.5f, 0.5f));
    card.mention->setDimensions(box.width, box.height);
    card.mention->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    card.mention->setVerticalAlignment(engine::TextVAlignment::CENTER);
}

void GCProfileTabLayer::createVisitPan() {
    // Adding the extra width keeps the plate's position 252 short of the tab's right edge, since
    // the content width grows by the same amount.
    counterPanel(this, image(13, "blank_blue_large.png"), Vec2(1668 + extraWidth(), 223), 61, {62, 63},
                 {&card.today, &card.total}, 25);
}

void GCProfileTabLayer::createFriendPan() {
    counterPanel(this, image(13, "blank_blue_large.png"), Vec2(1668 + extraWidth(), 581), 64, {65, 66, 67},
                 {&card.buddy, &card.following, &card.follower}, 25);
}

void GCProfileTabLayer::setButtonImage() {
    const std::string file = image(13, "btn_rect_small_normal.png");
    const float a = extraWidth();
    auto button = [&](int caption, engine::extension::Control::Handler action, float x) {
        return addButton(this, file, caption, 1, this, action, Vec2(x + a, kButtonRow), false);
    };
    // In an edition without the franchise flag both pointers stay null, so refreshData tests the
    // same flag before it touches them.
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

// Also called after an edit, so the reply handlers must cope with running repeatedly on the same
// widgets.
void GCProfileTabLayer::requestProfileInfo() {
    if (edition.japanese)
        GCPacketUtil::getInstance()->requestJpProfile(this, userId);
    else
        GCPacketUtil::getInstance()->requestProfile(this, userId);
}

void GCProfileTabLayer::refreshData(ProfileData& data) {
    fill(card, data);
    if (edition.franchise) {
        franchiseId = data.frn_id;
        // An empty id and "0" both mean no franchise, and then both buttons are hidden. Otherwise
        // relation 4, the player's own profile, gets the middle slot, which the friend buttons
        // leave free, and other relations get the left one.
        const bool any = !franchiseId.empty() && franchiseId != "0";
        showNode(franchiseButtonOwn, any && data.relation == 4);
        showNode(franchiseButtonOther, any && data.relation != 4);
    }
    // The window is looked for exactly two levels up. With no parent, or a different kind of
    // holder, the cast gives null and only the tab itself is updated.
    engine::Node* holder = getParent() ? getParent()->getParent() : nullptr;
    if (auto* window = dynamic_cast<InfoLayer*>(holder)) window->refreshTap(data);
}

void GCProfileTabLayer::refreshButtonImage(int relation, int userType) {
    // An unknown relation leaves the row as it was. Relation 2, for example, shows add friend in
    // the middle and remove follower on the right; 1 and 3 show remove friend and send message.
    if (relation < 0 || relation > 4) return;
    const bool friends = relation == 1 || relation == 3;
    showNode(addFriendButton, relation == 0 || relation == 2);
    showNode(removeFriendButton, friends);
    showNode(removeFollowerButton, relation == 2);
    showNode(sendMessageButton, friends);
    showNode(profileEditButton, relation == 4);
    // Must come after the relation has been applied, because it hides what that may have shown.
    // The edit button is left out, so relation 4 keeps it.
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
    // Sends nothing itself: the request sits in removeFriend, passed as one of two callbacks, and
    // the other does nothing.
    askRemove(
        false, card.nickname->getString(), [this] { removeFriend(); }, [this] { removeCancelFriend(); });
}

void GCProfileTabLayer::clickRemoveFollower(engine::Ref*, EventType) {
    askRemove(
        true, card.nickname->getString(), [this] { removeFollower(); }, [this] { removeCancelFollower(); });
}

void GCProfileTabLayer::removeFriend() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, userId);
}

// Sends the same request as removeFriend; the two paths differ only in the question put to the
// player beforehand.
void GCProfileTabLayer::removeFollower() {
    GCPacketUtil::getInstance()->requestRemoveFriend(this, userId);
}

void GCProfileTabLayer::clickProfileEdit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // The editor may outlive the window: the tab stays allocated while the editor holds `done`, and
    // reloads only while it is still shown.
    retain();
    // Pairs the retain above with one release. Copies of the callback share this pointer, so the
    // release happens once, when the last copy is gone; the custom deleter is needed because the
    // default one would delete the tab outright.
    std::shared_ptr<GCProfileTabLayer> tab(this, [](GCProfileTabLayer* t) { t->release(); });
    const auto done = [tab] {
        if (tab->isRunning()) tab->requestProfileInfo();
    };
    if (edition.japanese)
        addToScene(ProfileEditLayerJp::create(done, true));
    else
        addToScene(ProfileEditLayer::create(done, true));
}

void GCProfileTabLayer::clickFranchiseInfo(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // refreshData shows the buttons leading here only once franchiseId holds a real id.
    addToScene(FranChiseProfileInfo::create(franchiseId, FranChiseProfileInfo::Callback()));
}
