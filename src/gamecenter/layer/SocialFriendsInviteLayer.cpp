/*
 * Builds the invite popup and keeps it in step with the server's replies. init calls setImage,
 * which creates the widgets and ends by asking for the invite info; setJsonDataInviteInfo then
 * updates the count label and the reward steps. A tap on a step is remembered in _claimedStep, and
 * the reward reply marks that step, since its own content is not read. The balloon holds the
 * current comment: complete writes it there and to the settings, and inviteText reads it back when
 * the player shares.
 */
#include "gamecenter/layer/SocialFriendsInviteLayer.h"

#include <cstdlib>

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "game/ui/balloon/Balloon.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/ShareManager.h"
#include "platform/ToastManager.h"

using engine::Size;
using engine::Vec2;

namespace {

// Image folder used by image(); the close button and the edit mark come from other folders and
// pass 11 and 4 themselves.
constexpr int kCategory = 14;

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

std::string image(const std::string& name) {
    return GCCommonUtil::gcImageFilePath(kCategory, name);
}

void playConfirm() {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
}

// The menu is put at the parent's origin, so the item's position is given in the parent's own
// coordinates. A null item leaves an empty menu on the parent.
engine::Menu* menuWith(engine::Node* parent, engine::MenuItem* item, const Vec2& at) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(Vec2(0, 0));
    if (item) {
        item->setPosition(at);
        menu->addChild(item);
    }
    parent->addChild(menu);
    return menu;
}

}  // namespace

SocialFriendsInviteLayer* SocialFriendsInviteLayer::create() {
    return make<SocialFriendsInviteLayer>([](SocialFriendsInviteLayer*) {});
}

bool SocialFriendsInviteLayer::init() {
    // Black at alpha 150 of 255 dims what lies behind. If the base refuses, nothing is built and
    // no request goes out.
    if (!initWithColor(engine::Color4B(0, 0, 0, 150))) return false;
    setImage();
    return true;
}

void SocialFriendsInviteLayer::setImage() {
    joinKeyBackStack();
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    _frame = addFrame(Size(1315, 919));
    const Size f = _frame->getContentSize();
    addTopStrip(_frame, image("popup_top.png"), Size(1315, 58));
    engine::Label* title = engine::Label::createWithTTF(text(704), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, styles->preset(3));
    title->setPosition(Vec2(f.width / 2, 914));
    _frame->addChild(title);

    addCloseButton(_frame, GCCommonUtil::gcImageFilePath(11, "btn_exit_touch.png"),
                   Vec2(f.width - 30, f.height + 12),
                   cccontrol_selector(SocialFriendsInviteLayer::clickClose));

    // A comment saved by complete takes precedence; text 705 is the default for a player who has
    // not saved one.
    const std::string comment = engine::UserDefault::getInstance()->getStringForKey(kCommentKey, text(705));
    _balloon = TextBalloon::create(0, 25, comment, Size(688, 260), Size(24, 8), Balloon::kTailRight, 0.5f,
                                   engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    // The balloon may be null, so every later reader of _balloon checks it and falls back to an
    // empty comment.
    if (_balloon) {
        _balloon->setPosition(Vec2(525, 696));
        _frame->addChild(_balloon);
        const Size b = _balloon->getContentSize();
        // An invisible item as large as the balloon makes its whole area open the editor.
        menuWith(_balloon,
                 EmptyMenuItem("comment_balloon", b, [this](engine::Ref* sender) { clickComment(sender); }),
                 Vec2(b.width / 2, b.height / 2));
        createEditImage(_balloon, 24, 24);
    }

    menuWith(_frame,
             GCCommonUtil::makeMenuItemImage(image("btn_share.png"), image("btn_share_p.png"),
                                             [this](engine::Ref* sender) { clickInvite(sender); }),
             Vec2(1027, 696));
    if (engine::Sprite* picture = engine::Sprite::create(image("inviteinfo_1.png"))) {
        picture->setPosition(Vec2(344, 290));
        _frame->addChild(picture);
    }
    // Text 707 is a format string that takes the count. It shows 0 until the info reply formats it
    // again with the real number.
    _countLabel = engine::Label::createWithTTF(fmtChecked(text(707).c_str(), 0), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(_countLabel, styles->preset(130));
    // Anchored at the left edge, so the text keeps its start at x 679 and grows to the right as
    // the number gains digits.
    _countLabel->setAnchorPoint(Vec2(0, 0.5f));
    _countLabel->setPosition(Vec2(679, 526));
    _frame->addChild(_countLabel);
    menuWith(_frame,
             GCCommonUtil::makeMenuItemImage(image("btn_view.png"), image("btn_view_p.png"),
                                             [this](engine::Ref* sender) { clickJoinList(sender); }),
             Vec2(1185, 526));

    // Centres of steps 1 to 3, 210 apart; step number no uses steps[no - 1], so the array must
    // have as many entries as the loop has turns.
    const Vec2 steps[] = {Vec2(773, 341), Vec2(983, 341), Vec2(1193, 341)};
    for (int no = 1; no <= 3; ++no) {
        SocialFriendsInviteRewardNode* step =
            SocialFriendsInviteRewardNode::create(GCTextDb::getInstance()->getSocialInviteData(no),
                                                  [this](engine::Ref* node) { clickInviteReward(node); });
        // A step that cannot be made leaves a gap on screen and no entry in _rewardNodes. The list
        // can thus be shorter than three, which is why steps are looked up by target count and not
        // by index.
        if (!step) continue;
        step->setPosition(steps[no - 1]);
        _frame->addChild(step);
        _rewardNodes.push_back(step);
    }
    engine::Label* note = engine::Label::createWithTTF(text(706), "fonts/GodoB.ttf", 48, Size(609, 0),
                                                       engine::TextHAlignment::LEFT);
    GCCommonUtil::setLabelFontDefinition(note, styles->preset(129));
    note->setPosition(Vec2(983, 112));
    _frame->addChild(note);

    // Comes last because the reply handler writes to _countLabel and walks _rewardNodes, which
    // must exist by then.
    requestInviteInfo();
}

// The icon is drawn at half size while its content size stays unscaled, hence the extra 0.5 in the
// position. For a node 600 wide, an icon 80 wide and an inset of 24, the centre lies at 600 - 20 -
// 24 = 556, so the icon's right edge is at 576, 24 inside the node.
void SocialFriendsInviteLayer::createEditImage(engine::Node* node, float insetX, float insetY) {
    engine::Sprite* icon = engine::Sprite::create(GCCommonUtil::gcImageFilePath(4, "shop_pv_icon.png"));
    if (!icon || !node) return;
    icon->setScale(0.5f);
    const Size i = icon->getContentSize();
    icon->setPosition(
        Vec2(node->getContentSize().width - i.width / 2 * 0.5f - insetX, i.height / 2 * 0.5f + insetY));
    node->addChild(icon);
}

void SocialFriendsInviteLayer::requestInviteInfo() {
    GCPacketUtil::getInstance()->requestSocialInviteInfo(this);
}

void SocialFriendsInviteLayer::requestInviteReward(int inviteCount) {
    GCPacketUtil::getInstance()->requestSocialInviteReward(this, inviteCount);
}

// Applies the server's state to the steps in two passes: first which targets are reached, then
// which rewards have already been given.
void SocialFriendsInviteLayer::setJsonDataInviteInfo(const Json::Value& reply) {
    // atoi yields 0 for text that does not start with a number, so such a count reaches no
    // positive target.
    const int count = std::atoi(replyval::textOf(reply, "signup_count").c_str());
    _countLabel->setString(fmtChecked(text(707).c_str(), count));
    for (SocialFriendsInviteRewardNode* step : _rewardNodes)
        if (step->getData() && step->getData()->target_count <= count) step->setInviteComplete(true);
    const Json::Value& rewarded = jsonval::member(reply, "invite_list");
    // Without a list the count and the reached steps set above still stand; no step is marked as
    // rewarded.
    if (!rewarded.isArray()) return;
    // Each entry is the target count of a rewarded step, not its number. Entries that match no
    // step are skipped.
    for (const Json::Value& entry : rewarded)
        if (SocialFriendsInviteRewardNode* step = getRewardNode(std::atoi(replyval::toText(entry).c_str())))
            step->setRewardComplete(true);
}

void SocialFriendsInviteLayer::setJsonDataInviteReward(const Json::Value&) {
    // The step is the one clickInviteReward stored. It is cleared afterwards, so a further reply
    // without a new claim marks nothing, though the toast still appears.
    if (_claimedStep) _claimedStep->setRewardComplete(true);
    _claimedStep = nullptr;
    ToastManager::getInstance()->showToast("", text(715));
}

// Target counts serve as the steps' keys; if two steps shared one, the first created would be
// returned. Null means no step has that target.
SocialFriendsInviteRewardNode* SocialFriendsInviteLayer::getRewardNode(int inviteCount) const {
    for (SocialFriendsInviteRewardNode* step : _rewardNodes)
        if (step->getData() && step->getData()->target_count == inviteCount) return step;
    return nullptr;
}

void SocialFriendsInviteLayer::clickClose(engine::Ref*, engine::extension::Control::EventType) {
    close();
}

void SocialFriendsInviteLayer::clickComment(engine::Ref*) {
    playConfirm();
    GCEditBoxLayer::createEditBox(this, _balloon ? _balloon->getText() : std::string(), 0);
}

// Joins five blocks with a blank line between them: the comment, the nickname line, a caption, and
// two captions with their text on the next line. With the comment "Hi" and the nickname "Ann" it
// starts "Hi", a blank line, then text 709 followed by ": Ann". The comment and nickname are
// passed as arguments, so a percent sign typed by the player is not taken as a format.
std::string SocialFriendsInviteLayer::inviteText() const {
    const std::string comment = _balloon ? _balloon->getText() : std::string();
    const std::string nick = PlayerUser::getInstance()->getNickName();
    const std::string part2 = fmtStr("%s: %s", text(709).c_str(), nick.c_str());
    const std::string part3 = fmtStr("%s:", text(710).c_str());
    const std::string part4 = fmtStr("%s:\n%s", text(711).c_str(), text(713).c_str());
    const std::string part5 = fmtStr("%s:\n%s", text(712).c_str(), text(714).c_str());
    return fmtStr("%s\n\n%s\n\n%s\n\n%s\n\n%s", comment.c_str(), part2.c_str(), part3.c_str(), part4.c_str(),
                  part5.c_str());
}

void SocialFriendsInviteLayer::clickInvite(engine::Ref*) {
    ShareManager::getInstance()->shareTextAllApp("", inviteText());
}

void SocialFriendsInviteLayer::clickInviteReward(engine::Ref* step) {
    auto* s = dynamic_cast<SocialFriendsInviteRewardNode*>(step);
    // Only a reward step that carries data can be claimed, as its target count is what the request
    // sends.
    if (!s || !s->getData()) return;
    playConfirm();
    // Stored before the request, so the reply handler finds the step whenever it runs.
    _claimedStep = s;
    requestInviteReward(s->getData()->target_count);
}

void SocialFriendsInviteLayer::clickJoinList(engine::Ref*) {
    playConfirm();
    if (GCSocialInviteSignUpFriendsPopUp* popup = GCSocialInviteSignUpFriendsPopUp::create()) {
        popup->setPosition(Vec2(0, 0));
        gcShowPopUp(popup);
    }
}

void SocialFriendsInviteLayer::complete(int tag, const std::string& typed) {
    // clickComment opens its editor with 0; a result under another tag leaves the comment alone.
    if (tag != 0) return;
    if (_balloon) _balloon->setText(typed);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(kCommentKey, typed);
    // Written out at once, so the comment is there the next time setImage reads the key.
    settings->flush();
}

// Nothing to undo: the balloon and the stored comment change only in complete.
void SocialFriendsInviteLayer::cancel(int) {}
