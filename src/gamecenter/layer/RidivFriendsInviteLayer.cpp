/*
 * Runs the invite page: rows of friends to invite, a count of those who joined, and up to three
 * reward steps. The window's reply sets the counters, marks the steps already rewarded, adds the
 * rows and is then kept for the join-list popup. Invites and reward claims each remember the
 * clicked node before the request, since their replies are not read. The remaining invites are
 * counted in RidivManager, while the page holds the daily limit for display.
 */
#include "gamecenter/layer/RidivFriendsInviteLayer.h"

#include <cstdlib>

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/RidivManager.h"
#include "platform/ToastManager.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string image(const std::string& name) {
    return GCCommonUtil::gcImageFilePath(15, name);
}

// A positive width gives a centred label in a box of that width, placed by its middle. Width 0
// gives a free-running label anchored at its left edge, so a growing number extends to the right.
engine::Label* counterLabel(engine::Node* page, const Vec2& at, int preset, float width) {
    engine::Label* label = width > 0 ? engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48, Size(width, 0),
                                                                    engine::TextHAlignment::CENTER)
                                     : engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    if (width <= 0) label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    page->addChild(label);
    return label;
}

}  // namespace

void RidivFriendsInviteListNode::setImage(const RidivInviteListData& data) {
    _data = data;
    Look look;
    look.uuid = data.uuid;
    look.nickname = data.nickname;
    look.thumbnail = data.thumbnail;
    look.allowedMsg = data.allowed_msg;
    look.isMsg = data.is_msg;
    look.button = "btn_invite";
    build(look);
}

RidivFriendsInviteLayer* RidivFriendsInviteLayer::create() {
    return makePage<RidivFriendsInviteLayer>();
}

void RidivFriendsInviteLayer::setImage() {
    if (engine::Sprite* banner = engine::Sprite::create(image("inviteinfo_1.png"))) {
        banner->setPosition(Vec2(359, 709));
        addChild(banner);
    }
    _joinCountLabel = counterLabel(this, Vec2(37, 526), 130, 0);
    // No reward step exists yet, so this call only writes the starting text.
    setTotalCount(0);
    if (engine::MenuItemImage* list =
            engine::MenuItemImage::create(image("btn_view.png"), image("btn_view_p.png"),
                                          [this](engine::Ref* sender) { clickInviteJoinList(sender); })) {
        NamedButton(list, "btn_view.png");
        list->setPosition(Vec2(576, 526));
        engine::Menu* menu = engine::Menu::create();
        // With the menu at the origin, the button's position counts in the page's own coordinates.
        menu->setPosition(Vec2(0, 0));
        menu->addChild(list);
        addChild(menu);
    }
    const Vec2 steps[] = {Vec2(136, 341), Vec2(359, 341), Vec2(582, 341)};
    // The steps are numbered from 1 and the positions from 0, hence no - 1: step 3 stands at x =
    // 582.
    for (int no = 1; no <= 3; ++no) {
        RidivFriendsInviteRewardNode* step =
            RidivFriendsInviteRewardNode::create(GCTextDb::getInstance()->getRidivInviteData(no),
                                                 [this](engine::Ref* node) { clickInviteReward(node); });
        // A step that cannot be made leaves its place empty. _rewardNodes may then hold fewer than
        // three entries, which is why steps are looked up by target count and not by index.
        if (!step) continue;
        step->setPosition(steps[no - 1]);
        addChild(step);
        _rewardNodes.push_back(step);
    }
    _todayMaxLabel = counterLabel(this, Vec2(359, 112), 129, 609);
    setTodayMax(0);
    createList();
    createAddListButton();
}

void RidivFriendsInviteLayer::createAddListButton() {
    RidivFriendsListPage::createAddListButton([this](engine::Ref* sender) { clickAddList(sender); });
}

void RidivFriendsInviteLayer::setTodayMax(int n) {
    _todayMax = n;
    showCount(_todayMaxLabel, 532, n);
}

// Marks each step whose target has been reached: with n = 5, targets 3 and 5 are marked and 10 is
// not. Marks are only set here, so a later, smaller count does not take them back.
void RidivFriendsInviteLayer::setTotalCount(int n) {
    _totalCount = n;
    showCount(_joinCountLabel, 531, n);
    for (RidivFriendsInviteRewardNode* step : _rewardNodes)
        if (step->getData() && step->getData()->target_count <= n) step->setInviteComplete(true);
}

void RidivFriendsInviteLayer::setRewardComplete(int targetCount, bool done) {
    if (RidivFriendsInviteRewardNode* step = getRewardNode(targetCount)) step->setRewardComplete(done);
}

// Returns the first step with exactly this target, or null; setRewardComplete ignores a target
// that no step has.
RidivFriendsInviteRewardNode* RidivFriendsInviteLayer::getRewardNode(int targetCount) const {
    for (RidivFriendsInviteRewardNode* step : _rewardNodes)
        if (step->getData() && step->getData()->target_count == targetCount) return step;
    return nullptr;
}

void RidivFriendsInviteLayer::setJsonData(const Json::Value& reply) {
    setTodayMax(countOf(reply, "invite_daily", 40));
    setTotalCount(countOf(reply, "signup_count", 0));
    const Json::Value& rewarded = jsonval::member(reply, "invite_list");
    if (rewarded.isArray())
        for (const Json::Value& entry : rewarded)
            setRewardComplete(std::atoi(replyval::toText(entry).c_str()), true);
    appendInvitable(reply);
    _scrollView->scrollTop();
    // The whole reply is kept for clickInviteJoinList. Further pages do not replace it, and before
    // the first reply the popup is given an empty value.
    _jsonData = reply;
}

void RidivFriendsInviteLayer::setJsonInviteListData(const Json::Value& reply) {
    appendInvitable(reply);
}

void RidivFriendsInviteLayer::appendInvitable(const Json::Value& reply) {
    appendRows<RidivFriendsInviteListNode, RidivInviteListData>(reply, "invitable", "invite_next",
                                                                &RidivFriendsInviteLayer::clickInvite);
}

void RidivFriendsInviteLayer::clickAddList(engine::Ref*) {
    askNextPage(&GCPacketUtil::requestRidivInviteList);
}

void RidivFriendsInviteLayer::clickInvite(engine::Ref* row) {
    auto* friendRow = dynamic_cast<RidivFriendsInviteListNode*>(row);
    if (!friendRow) return;
    // The limit is checked before the row is remembered or anything is sent. The toast names the
    // day's limit, not the remaining count, which is 0 or less at this point.
    if (RidivManager::getInstance()->getRemainingInviteCount() <= 0) {
        ToastManager::getInstance()->showToast("", fmtChecked(text(543).c_str(), _todayMax));
        return;
    }
    playConfirm();
    rememberRow(friendRow);
    requestInvite(friendRow->getData().uuid, friendRow->getData().impression_id);
}

void RidivFriendsInviteLayer::requestInvite(const std::string& uuid, const std::string& impressionId) {
    GCPacketUtil::getInstance()->requestRidivInvite(this, uuid, impressionId);
}

void RidivFriendsInviteLayer::setJsonInviteData(const Json::Value&) {
    RidivManager* ridiv = RidivManager::getInstance();
    // Counted down on the reply and not on the click, so a request that never reaches this method
    // does not use up an invite.
    ridiv->setRemainingInviteCount(ridiv->getRemainingInviteCount() - 1);
    succeedRow(541);
}

void RidivFriendsInviteLayer::clickInviteReward(engine::Ref* step) {
    auto* rewardStep = dynamic_cast<RidivFriendsInviteRewardNode*>(step);
    if (!rewardStep || !rewardStep->getData()) return;
    playConfirm();
    // Remembered before the target is checked in requestInviteReward, so the selection is also set
    // when no request follows.
    _selectedRewardNode = rewardStep;
    requestInviteReward(rewardStep->getData()->target_count);
}

void RidivFriendsInviteLayer::requestInviteReward(int targetCount) {
    // A step can be claimed once the joined count reaches its target: 5 joined allows target 5 but
    // not 10.
    if (targetCount > _totalCount) return;
    GCPacketUtil::getInstance()->requestRidivInviteReward(this, targetCount);
}

void RidivFriendsInviteLayer::setJsonRewardData(const Json::Value&) {
    // The reply does not say which step it is for, so the remembered one is marked. Clearing the
    // pointer afterwards keeps a later reply from marking it again without a new click.
    if (_selectedRewardNode) _selectedRewardNode->setRewardComplete(true);
    _selectedRewardNode = nullptr;
    ToastManager::getInstance()->showToast("", text(545));
}

void RidivFriendsInviteLayer::clickInviteJoinList(engine::Ref*) {
    playConfirm();
    if (GCInviteSignUpFriendsPopUp* popup = GCInviteSignUpFriendsPopUp::create(_jsonData)) {
        popup->setPosition(Vec2(0, 0));
        gcShowPopUp(popup);
    }
}
