/*
 * Fills three popups that share one frame helper, with every child placed relative to the popup's
 * table rectangle. Each init builds the frame first and gives up when that fails, so the later
 * steps can rely on it. The helper list sends a request at the end of its init and adds its rows
 * when the reply arrives. The reward and cool-time windows take their data from the caller and
 * hand the player's choice back through a stored callback, which runs before the window closes.
 * The cool-time window also counts down on its own scheduler and rearranges its buttons when the
 * time is up.
 */
#include "game/ui/jpevent/JpEventDinnerPopups.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/UserPhoto.h"
#include "base/util/Countdown.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfo.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "db/JpDinnerRecords.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "factory/LabelFactory.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/jpevent/JpEventDinnerParts.h"
#include "game/ui/jpevent/JpEventTabLayer.h"
#include "network/requests/JpDinnerEventRequests.h"

using namespace engine;
namespace dinner = jpevent::dinner;

namespace {
// Two cells of 425 fill 850 of this width, which leaves a gap of 26 between the columns.
constexpr float kListWidth = 876;
// The popup table's row that supplies the title and message of the cool-time window.
constexpr int kCoolTimeRow = 6005;
// Starting and stopping must use the same key, or the countdown would go on after reaching 0.
const char* const kCoolTimeKey = "JpEventDinnerHelpSendCoolTimeLimitLayer::remainTimeStep";

// Gives null when the frame cannot be made, so callers test the result before placing it.
Scale9Sprite* nine(const char* frame, const Size& size) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName(frame);
    if (s) s->setContentSize(size);
    return s;
}
}  // namespace

// --- helped buddies ---

JpEventDinnerHelperLayer* JpEventDinnerHelperLayer::create(int eventNo) {
    return jpevent::createNode<JpEventDinnerHelperLayer>(eventNo);
}

// Only the frame can make this fail. A missing panel or a failed request still leaves an open
// popup, just without rows.
bool JpEventDinnerHelperLayer::init(int eventNo) {
    if (!dinner::initPopupFrame(this, DownDic::getInstance()->get("helped_buddy"), true)) return false;
    _eventNo = eventNo;
    const Rect t = getTableRect();
    // The panel is 60 narrower than the table and starts 30 in, so both sides keep a margin of 30.
    // Its anchor is the lower left corner, which makes the position below that corner.
    if (Scale9Sprite* panel = nine("popup_listtable9.png", Size(t.size.width - 60, 566))) {
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setPosition(Vec2(t.origin.x + 30, t.origin.y + 41));
        addChild(panel);
        const Size ps = panel->getContentSize();
        _listView = ui::ListView::create();
        _listView->setDirection(ui::ScrollView::Direction::VERTICAL);
        _listView->setTouchEnabled(true);
        _listView->setBounceEnabled(true);
        // The panel is 566 high, so the list gets 546 and, being centred, keeps 10 free above and
        // below.
        _listView->setContentSize(Size(kListWidth, ps.height - 20));
        _listView->setAnchorPoint(Vec2(0.5f, 0.5f));
        _listView->setPosition(Vec2(ps.width / 2, ps.height / 2));
        _listView->setItemsMargin(8);
        panel->addChild(_listView);
    }
    // Sent last, so the list is already in place when the reply is handled.
    sendDataInfo();
    return true;
}

void JpEventDinnerHelperLayer::sendDataInfo() {
    if (RequestHandler* r = JpEventDinnerHelperListHandler::create(
            _eventNo, controlrow::replyTo(this, &JpEventDinnerHelperLayer::onRecvDataInfo)))
        r->requestWithBlock();
}

void JpEventDinnerHelperLayer::onRecvDataInfo(RequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const int result = replyval::resultOf(reply);
    // A failed reply shows the error popup and leaves the list as it was.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    if (!_listView) return;
    // Cells are collected before they are paired, so a buddy whose cell could not be made leaves
    // no hole in the columns.
    std::vector<Node*> cells;
    const Json::Value& buddies = jsonval::member(reply, "buddy");
    if (buddies.isArray())
        for (const Json::Value& b : buddies)
            if (Node* cell = createListNode(replyval::textOf(b, "id"), replyval::textOf(b, "nick"),
                                            replyval::intOf(b, "cnt")))
                cells.push_back(cell);
    // Even positions fill the left column, odd ones the right.
    for (size_t i = 0; i < cells.size(); i += 2) {
        // Five cells give the rows (0, 1), (2, 3) and 4 alone. The row takes its height from the
        // left cell, which is enough because createListNode gives all cells the same size.
        Node* left = cells[i];
        const float rowHeight = left->getContentSize().height;
        ui::Layout* row = ui::Layout::create();
        row->setContentSize(Size(kListWidth, rowHeight));
        left->setAnchorPoint(Vec2(0, 0.5f));
        left->setPosition(Vec2(0, rowHeight / 2));
        row->addChild(left);
        if (i + 1 < cells.size()) {
            Node* right = cells[i + 1];
            // Anchored on its right edge, so the cell ends exactly at the row's width of 876.
            right->setAnchorPoint(Vec2(1, 0.5f));
            right->setPosition(Vec2(kListWidth, rowHeight / 2));
            row->addChild(right);
        }
        _listView->pushBackCustomItem(row);
    }
    // The rows need their final positions before the jump, since the top depends on the height of
    // the whole content.
    _listView->forceDoLayout();
    _listView->jumpToTop();
}

// Only a missing background makes this null, and the caller then skips the buddy. Without the user
// bar or the label the cell is still returned.
Node* JpEventDinnerHelperLayer::createListNode(const std::string& id, const std::string& nick, int count) {
    Scale9Sprite* cell = nine("jpevent_listtable9.png", Size(425, 201));
    if (!cell) return nullptr;
    const float h = cell->getContentSize().height;
    if (UserBar* bar = UserBar::create(id, nick, 1, 3, 0, [this](Ref* s) { listProfileCallback(s); })) {
        // With a cell height of 201 the bar is fitted to 177, so 12 stay free above and below it.
        FitNodeByHeight(bar, h - 24);
        bar->setAnchorPoint(Vec2(0.5f, 0.5f));
        bar->setPosition(Vec2(85, h / 2));
        cell->addChild(bar);
    }
    if (Label* label =
            LabelFactory::create(58, fmtChecked(DownDic::getInstance()->get("helped_count"), count),
                                 Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER)) {
        // A label fitted to 200 that starts at 184 ends at 384, inside the 425 wide cell.
        FitNodeByWidth(label, 200);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(184, h / 2));
        cell->addChild(label);
    }
    return cell;
}

// The profile is opened by the sender's node name, so whatever node reports the tap must carry the
// right name. A sender that is not a node is dropped before the sound plays.
void JpEventDinnerHelperLayer::listProfileCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    dinner::playSound();
    jpevent::addToRunningScene(GameCenterAdaptor::createMiniProfile(node->getName(), nullptr));
}

// --- guest reward ---

JpEventDinnerGuestRewardLayer* JpEventDinnerGuestRewardLayer::create(
    int eventNo, int guestDay, int guestIndex, int point, const std::function<void()>& nextGuestCallback) {
    return jpevent::createNode<JpEventDinnerGuestRewardLayer>(eventNo, guestDay, guestIndex, point,
                                                              nextGuestCallback);
}

bool JpEventDinnerGuestRewardLayer::init(int eventNo, int guestDay, int guestIndex, int point,
                                         const std::function<void()>& nextGuestCallback) {
    // The frame is made without closing, so the next-guest button added below is the way out that
    // this window offers.
    if (!dinner::initPopupFrame(this, DownDic::getInstance()->get("order_complete"), false)) return false;
    const Rect t = getTableRect();
    const float x = t.origin.x, y = t.origin.y, w = t.size.width, h = t.size.height;
    _nextGuestCallback = nextGuestCallback;

    // A guest without its row shows neither picture nor name.
    if (JpEventDinnerGuestData* guest =
            DataDB::getInstance()->getJpEventDinnerGuestData(eventNo, guestDay, guestIndex)) {
        // Picture and name are independent: if the picture cannot be loaded, the name still
        // appears at its usual place.
        _guestPicture = Sprite::create(guest->getSuccIconFullPath());
        if (_guestPicture) {
            _guestPicture->setPosition(Vec2(x + w / 2 - 174, y + h - 224));
            addChild(_guestPicture);
        }
        _nameLabel = LabelFactory::create(20, guest->getName(), Size::ZERO, TextHAlignment::LEFT,
                                          TextVAlignment::CENTER);
        if (_nameLabel) {
            _nameLabel->setAnchorPoint(Vec2(0, 0.5f));
            _nameLabel->setPosition(Vec2(x + w / 2 - 70, y + h - 224));
            addChild(_nameLabel);
        }
    }

    // Icon and points are children of this panel and use its coordinates, so neither appears
    // without it.
    if (Scale9Sprite* panel = nine("popup_listtable9.png", Size(960, 276))) {
        panel->setPosition(Vec2(x + w / 2, y + 306));
        addChild(panel);
        const Size ps = panel->getContentSize();
        if (Sprite* icon = Sprite::createWithSpriteFrameName("jpevent_icon_pt.png")) {
            FitNode(icon, Size(146, 146));
            icon->setPosition(Vec2(ps.width / 2, ps.height / 2 + 22));
            panel->addChild(icon);
        }
        _pointLabel = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                              fmtChecked("*%s", commifyStr(point)), TextHAlignment::CENTER);
        if (_pointLabel) {
            _pointLabel->setPosition(Vec2(ps.width / 2, ps.height / 2 - 88));
            panel->addChild(_pointLabel);
        }
    }

    if (MenuItemSprite* next = SpriteMenuItem("jpevent_btn_nextguest2", [this](Ref* s) { okCallback(s); })) {
        next->setAnchorPoint(Vec2(0.5f, 0));
        next->setPosition(Vec2(x + w / 2, y + 26));
        // The pointer is kept for the getter. The button's menu sits at the origin, so the
        // position set above is in the popup's own coordinates.
        _nextButton = next;
        addChild(jpevent::menuAtOrigin(next));
    }
    return true;
}

// The callback runs while this popup is still open, and the closing animation starts after it. An
// empty callback is skipped and the popup just closes.
void JpEventDinnerGuestRewardLayer::okCallback(Ref*) {
    dinner::playSound();
    if (_nextGuestCallback) _nextGuestCallback();
    closeWithAnim();
}

// --- help-send cool time ---

JpEventDinnerHelpSendCoolTimeLimitLayer* JpEventDinnerHelpSendCoolTimeLimitLayer::create(
    float remainTime, int skipCost, const std::function<void()>& skipCallback) {
    return jpevent::createNode<JpEventDinnerHelpSendCoolTimeLimitLayer>(remainTime, skipCost, skipCallback);
}

bool JpEventDinnerHelpSendCoolTimeLimitLayer::init(float remainTime, int skipCost,
                                                   const std::function<void()>& onSkip) {
    // Without its row there is no window.
    PopupData* row = dinner::popupRow(kCoolTimeRow);
    if (!row || !dinner::initPopupFrame(this, row->getTitle(), false)) return false;
    _popupNo = kCoolTimeRow;
    // A negative wait counts as 0. The window then opens in its finished state, with OK alone in
    // the centre and no countdown.
    _remainTime = remainTime > 0 ? remainTime : 0;
    _skipCallback = onSkip;
    const Rect t = getTableRect();
    const float x = t.origin.x, y = t.origin.y, w = t.size.width;
    const float cx = x + w / 2;

    const TextHAlignment align = edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
    // The text wraps at the table width less 140, and the height of 0 lets the label grow with its
    // lines.
    _messageLabel = LabelFactory::create(32, row->getMsg(), Size(w - 140, 0), align, TextVAlignment::CENTER);
    if (_messageLabel) {
        _messageLabel->setPosition(Vec2(x + w * 0.5f, y + 460));
        addChild(_messageLabel);
    }
    // The cast drops the fraction, so 59.9 seconds left are shown as 59.
    _remainTimeLabel = LabelFactory::create(32, getRemainTimeString(static_cast<int>(_remainTime)),
                                            Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_remainTimeLabel) {
        _remainTimeLabel->setPosition(Vec2(x + w * 0.5f, y + 242));
        addChild(_remainTimeLabel);
    }

    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    _okButton = popupart::frameButton("popup_btn_ok.png", [this](Ref* s) { okCallback(s); });
    if (_okButton) {
        // OK starts right of the centre to leave the left place for the skip button, and centreOk
        // moves it when that place stays empty.
        _okButton->setPosition(Vec2(cx + 200, y + 86));
        menu->addChild(_okButton);
    }
    // No ruby skip for a wait that is over.
    if (skipCost >= 1 && _remainTime > 0) {
        // A cost below 1 offers no skip either, however long the wait is.
        _skipButton = popupart::frameButton("btn_help_instantly.png", [this](Ref* s) { skipCallback(s); });
        if (_skipButton) {
            _skipButton->setPosition(Vec2(cx - 200, y + 86));
            menu->addChild(_skipButton);
            // The cost bar is a child of the button, so it is placed by the button's size and
            // disappears with it when the wait ends.
            if (CostInfoBar* bar = CostInfoBar::create(CostInfo(4, -1, skipCost))) {
                FitNodeByHeight(bar, 44);
                bar->setAnchorPoint(Vec2(0.5f, 0.5f));
                const Size bs = _skipButton->getContentSize();
                bar->setPosition(Vec2(bs.width / 2, bs.height - 34));
                _skipButton->addChild(bar);
            }
        }
    }
    // Testing the pointer covers every way to have no skip button: no cost, no wait left, or a
    // button that could not be made.
    if (!_skipButton) centreOk();
    // Started last, because the step works on the label and the buttons built above.
    if (_remainTime > 0) dinner::startCountdown(this, kCoolTimeKey, [this](float dt) { remainTimeStep(dt); });
    return true;
}

// Only x changes in effect, since 86 above the table's bottom is also where init puts the button.
void JpEventDinnerHelpSendCoolTimeLimitLayer::centreOk() {
    const Rect t = getTableRect();
    if (_okButton) _okButton->setPosition(Vec2(t.origin.x + t.size.width / 2, t.origin.y + 86));
}

void JpEventDinnerHelpSendCoolTimeLimitLayer::remainTimeStep(float dt) {
    _remainTime = countdownLeft(_remainTime, dt);
    // Set before the test for 0, so the final tick updates the text too.
    if (_remainTimeLabel) _remainTimeLabel->setString(getRemainTimeString(static_cast<int>(_remainTime)));
    if (_remainTime > 0) return;
    dinner::stopCountdown(this, kCoolTimeKey);
    // The pointer is cleared because removal can free the button, and getSkipButton would
    // otherwise hand out a dead one.
    if (_skipButton) {
        _skipButton->removeFromParent();
        _skipButton = nullptr;
    }
    centreOk();
}

// Joins the dictionary's caption and the long form of the time with a colon.
std::string JpEventDinnerHelpSendCoolTimeLimitLayer::getRemainTimeString(int seconds) {
    return fmtChecked("%s : %s", DownDic::getInstance()->get("remain_time"),
                      dinner::remainText(static_cast<float>(seconds), false));
}

// The caller's skip action starts before the window closes. The window does not wait for its
// outcome.
void JpEventDinnerHelpSendCoolTimeLimitLayer::skipCallback(Ref*) {
    dinner::playSound();
    if (_skipCallback) _skipCallback();
    closeWithAnim();
}

// Leaves the wait running for the caller: the skip callback is not called here.
void JpEventDinnerHelpSendCoolTimeLimitLayer::okCallback(Ref*) {
    dinner::playSound();
    closeWithAnim();
}
