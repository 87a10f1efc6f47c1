/*
 * Runs the chat as a list that polls keep up to date. `create` builds the popup and asks for the
 * first page; its reply goes through `responseDisplayData` and `insertRows`, and then `polling`
 * repeats itself, sending the number of the top row each time. Sending a message or asking for the
 * older page stops the polling, and `startPollingWithSendMsg` or `setJsonData` starts it again.
 * `listed` keeps overlapping replies from showing a row twice, and `alive` lets late callbacks
 * find out that the popup has left the scene.
 */
#include "franchise/FranChiseMessage.h"

#include <algorithm>

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseChatFrame.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "network/HttpClientHelper.h"

using engine::Size;
using engine::Vec2;
using engine::extension::ControlButton;
using franchisechat::makeLabel;
using franchisechat::text;

namespace {

const Size kFrame(1315, 1025);
const Size kPanel(1241, 755);
const Size kList(1237, 740);
const Size kInputBar(1000, 91);
constexpr float kRowWidth = 1189;
constexpr float kRowLeast = 147;
constexpr float kTextLeft = 163;
constexpr const char* kConfirm = "gamecenter/sound/fx_ui_button_06_confirm.ogg";

std::string picture(const char* file) {
    return GCCommonUtil::gcImageFilePath(17, file);
}

// The text a row or a button carries; "" when it carries none.
std::string carriedText(const engine::Node* node) {
    auto* s = node ? dynamic_cast<engine::RefString*>(node->getUserObject()) : nullptr;
    return s ? s->getString() : std::string();
}

// False for a null node and for the "more" row, whose string is "". True also proves that the user
// object is a RefString, which is why callers may static_cast it afterwards.
bool isMessageRow(const engine::Node* node) {
    return !carriedText(node).empty();
}

}  // namespace

FranChiseMessage* FranChiseMessage::create() {
    auto* popup = new FranChiseMessage();
    // A popup that fails to start has not been autoreleased yet, so it is deleted directly.
    if (!popup->start()) {
        delete popup;
        return nullptr;
    }
    popup->requestMessageList();
    popup->autorelease();
    return popup;
}

// The texts and callbacks stay empty because `setImage` supplies the content. It has to have run
// by the time this returns: `requestMessageList` uses `messageList` without a null check.
bool FranChiseMessage::start() {
    return init("", "", "", Callback(), Callback());
}

// The release answers the retain at the end of `setImage`. `moreMenu` is still null if the popup
// was never built that far.
FranChiseMessage::~FranChiseMessage() {
    forgetEntry();
    if (moreMenu) moreMenu->release();
}

// Ignores its three texts and builds the whole chat on one background. Child positions are
// measured from the lower left corner of their parent, so the title strip is placed from the
// frame's height downwards.
void FranChiseMessage::setImage(const std::string&, const std::string&, const std::string&) {
    background = franchisechat::addFrame(this, kFrame);
    const float stripBottom = kFrame.height - franchisechat::kStrip;
    engine::Label* title = makeLabel(text(249), 3);
    title->setPosition(Vec2(kFrame.width / 2, stripBottom + 92));
    background->addChild(title, 1);
    engine::Label* subtitle = makeLabel(text(264), 25);
    subtitle->setPosition(Vec2(kFrame.width / 2, stripBottom + 38));
    background->addChild(subtitle, 1);

    engine::Node* panel = franchisepopup::stretchable("bg_user9.png", kPanel);
    panel->setPosition(Vec2(kFrame.width / 2, 415));
    background->addChild(panel);
    if (engine::Sprite* mark = engine::Sprite::create(picture("message.png"))) {
        mark->setPosition(Vec2(kPanel.width / 2, kPanel.height / 2));
        panel->addChild(mark);
    }
    messageList = GCBigPopUp::makeList(panel, kList, Vec2(kPanel.width / 2, kPanel.height / 2));

    // The bar is a button whose label doubles as storage: `complete` writes the typed text into it
    // and `clickSendMessage` reads the message back from it.
    inputBar = GCCommonUtil::makeControlButtonLabelSprite(picture("bar_input.png"), text(251), kInputBar,
                                                          LabelTypeManager::getInstance()->preset(14), this,
                                                          cccontrol_selector(FranChiseMessage::clickMessage));
    if (inputBar) {
        GCCommonUtil::setControlButtonLabelAnchorPosition(inputBar, Vec2(0, 0.5f));
        GCCommonUtil::setControlButtonLabelPosition(inputBar, Vec2(30, kInputBar.height / 2));
        inputBar->setPosition(Vec2(565, 843));
        background->addChild(inputBar);
    }
    if (ControlButton* send =
            franchisechat::makeButton("btn_rect_mini_normal.png", text(252), this,
                                      cccontrol_selector(FranChiseMessage::clickSendMessage))) {
        send->setPosition(Vec2(1170, 843));
        background->addChild(send);
    }
    franchisechat::addCloseButton(background, this, cccontrol_selector(FranChiseMessage::clickClosePopUp));

    // Set aside until a first page of 20 rows.
    moreMenu = GCScrollMenu::create();
    moreMenu->setContentSize(Size(1730, 158));
    moreMenu->setIgnoreAnchorPointForPosition(false);
    moreMenu->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The empty string marks this as a row without a message, so `isMessageRow` turns it down and
    // its number is never used for a request.
    moreMenu->setUserObject(engine::RefString::create(""));
    if (engine::MenuItemSprite* more = GCCommonUtil::makeMenuItemLabelSprite(
            picture("btn_rect_small_normal.png"), picture("btn_rect_small_touch.png"), text(89),
            LabelTypeManager::getInstance()->preset(8),
            [this](engine::Ref* sender) { clickAddList(sender); })) {
        more->setPosition(Vec2(865, 79));
        moreMenu->addChild(more);
    }
    // The menu spends time outside the list, before it is added and after `setJsonData` removes
    // it. This reference keeps the pointer valid until the destructor.
    moreMenu->retain();
}

// Builds the row without adding it to the list. The texts are made and measured first, because the
// row's height depends on them and the children are placed down from its top edge.
engine::Node* FranChiseMessage::addMessageListNode(const Json::Value& row) {
    engine::Node* node = franchisepopup::stretchable("blank_article.png", Size(kRowWidth, kRowLeast));
    node->setUserObject(engine::RefString::create(replyval::textOf(row, "no")));
    const std::string userId = replyval::textOf(row, "user_id");

    engine::Label* nickname = makeLabel(replyval::textOf(row, "nickname"), 43, engine::TextHAlignment::LEFT);
    nickname->setAnchorPoint(Vec2(0, 0.5f));
    // A message is a label text, never a format.
    engine::Label* message = makeLabel(replyval::textOf(row, "msg"), 14, engine::TextHAlignment::LEFT, 770);
    message->setAnchorPoint(Vec2(0, 0.5f));
    const float nickH = nickname->getContentSize().height;
    const float messageH = message->getContentSize().height;
    // A nickname 50 high over a message 40 high needs 25 + 50 + 50 + 40 = 165, which leaves 35
    // under the message. With a message only 20 high the sum is 145 and the least height, 147, is
    // used.
    const float h = std::max(kRowLeast, nickH / 2 + 50 + nickH + messageH);
    node->setContentSize(Size(kRowWidth, h));

    if (GCPictureButtonLayer* photo = GCPictureButtonLayer::create(userId, nullptr)) {
        photo->fitSize(Size(127, 128));
        photo->setAnchorPoint(Vec2(0.5f, 0.5f));
        photo->setPosition(Vec2(83, h - 10 - 64));
        photo->requestGetPicture(true);
        node->addChild(photo);
    }
    nickname->setPosition(Vec2(kTextLeft, h - 30 - nickH / 2));
    node->addChild(nickname);
    message->setPosition(Vec2(kTextLeft, h - 30 - nickH - 10 - messageH / 2));
    node->addChild(message);

    if (ControlButton* join = franchisechat::makeButton(
            "btn_tiny_normal.png", text(253), this, cccontrol_selector(FranChiseMessage::clickAcceptPopUp))) {
        // The tag is how `completeAccepte` finds the button again, and the user object gives
        // `clickAcceptPopUp` the writer's id. A row with a nonzero "button_flag" has the button
        // too, but hidden.
        join->setTag(kAcceptButtonTag);
        join->setUserObject(engine::RefString::create(userId));
        join->setVisible(replyval::intOf(row, "button_flag") == 0);
        join->setPosition(Vec2(840, h - 10 - join->getContentSize().height / 2));
        node->addChild(join);
    }

    std::string when = text(88);
    GCCommonUtil::splitTimeData(replyval::textOf(row, "regdate"), when);
    engine::Label* time = makeLabel(when, 38, engine::TextHAlignment::RIGHT);
    time->setAnchorPoint(Vec2(1, 0.5f));
    time->setPosition(Vec2(kRowWidth - 23, time->getContentSize().height / 2 + 10));
    node->addChild(time);
    return node;
}

// Returns the number of rows in the reply, not the number inserted: a reply of 20 rows of which 5
// are already listed still gives 20. A reply without a "msg_list" array gives 0 and leaves the
// list alone.
int FranChiseMessage::insertRows(const Json::Value& reply, bool append) {
    const Json::Value& rows = jsonval::member(reply, "msg_list");
    if (!rows.isArray()) return 0;
    const int count = static_cast<int>(rows.size());
    // The list's relayout counts from the offset it set last, which its scroll to the top leaves
    // as it was; counted from the offset shown, the list's top edge stays where it is on screen.
    const Vec2 shown = messageList->getContentOffset();
    const float height = messageList->getScrollContainer()->getContentSize().height;
    // A poll's rows go above the old top in the reply's order: the last one is inserted first.
    {
        // The inner block destroys the batch before the new height is read below.
        GCScrollView::Batch batch(messageList);
        for (int k = 0; k < count; ++k) {
            // With 6 on top and a reply of 9, 8, 7, the rows go in at index 0 as 7, 8, 9 and the
            // list reads 9, 8, 7, 6. An older page is walked forwards, since each row goes to the
            // end.
            const Json::Value& row = rows[static_cast<Json::ArrayIndex>(append ? k : count - 1 - k)];
            const std::string no = replyval::textOf(row, "no");
            // Two replies can carry the same row, for instance when a second poll is sent before
            // the first is answered. The number is recorded here, before the row is built, so a
            // repeat costs no nodes.
            if (!listed.insert(no).second) continue;
            engine::Node* node = addMessageListNode(row);
            if (append)
                messageList->addItem(node);
            else
                messageList->addItem(node, 0);
        }
    }
    // If the content grows from 1000 to 1300 while the offset is -260, the new offset is -560. The
    // top edge stays at 740 in both cases.
    const float growth = messageList->getScrollContainer()->getContentSize().height - height;
    if (growth != 0) messageList->setContentOffset(Vec2(shown.x, shown.y - growth), false);
    return count;
}

// The list and `listed` must be emptied together, or the rows of the new reply would be skipped as
// already shown. `isFirstLoad` keeps the close button idle until the reply comes.
void FranChiseMessage::requestMessageList() {
    isFirstLoad = true;
    isAfterSend = false;
    messageList->removeAllItem();
    listed.clear();
    std::weak_ptr<FranChiseMessage*> self = alive;
    GCPacketUtil::getInstance()->requestFranChiseNewMsg(
        0, [self](engine::HttpClient* client, engine::HttpResponse* response) {
            // `lock` gives null once `onExit` has reset `alive`, and the reply is then dropped.
            if (auto chat = self.lock()) (*chat)->responseDisplayData(client, response, true);
        });
}

void FranChiseMessage::responseDisplayData(engine::HttpClient*, engine::HttpResponse* response,
                                           bool firstPage) {
    int code = 0;
    Json::Value reply;
    // The checks run in this order so that the result code is read only from a parsed object.
    const bool read = GCHttpClientHelper::parseData(response, code, reply) && reply.isObject() &&
                      replyval::resultOf(reply) == 0;
    if (!read) {
        // A failed first page still leaves a chat that polls and closes.
        if (firstPage && isFirstLoad) {
            startPolling();
            isFirstLoad = false;
        }
        // Any other failed reply changes nothing here. `isAfterSend` stays set, so the scroll to
        // the top waits for the next reply that can be read.
        return;
    }
    const int count = insertRows(reply, false);
    if (firstPage) {
        // More than 19 rows means a full page, so older messages may exist. Polls sent on an empty
        // list also count as first pages, hence the check that the menu is not in the list
        // already.
        if (count > 19 && !morePageTaken && !messageList->getItems().contains(moreMenu))
            messageList->addItem(moreMenu);
        if (count > 0) messageList->scrollTop();
        // `firstPage` can be true again for a later poll, but `isFirstLoad` is true only until the
        // first answer, so the polling is started from here once per load.
        if (isFirstLoad) {
            startPolling();
            isFirstLoad = false;
        }
    }
    if (isAfterSend) {
        if (count > 0) messageList->scrollTop();
        isAfterSend = false;
    }
}

// Sends a poll at once instead of waiting for the delay. Calling it while polling runs does not
// make a second chain, because `polling` replaces the pending action.
void FranChiseMessage::startPolling() {
    isPollingStopped = false;
    polling();
}

void FranChiseMessage::startPollingWithSendMsg() {
    isAfterSend = true;
    startPolling();
}

// Removing the action cancels the poll that is waiting, and the flag turns away a direct call of
// `polling`. A request already sent is not called back: its reply still adds rows.
void FranChiseMessage::stopPolling() {
    isPollingStopped = true;
    stopActionByTag(kPollingTag);
}

// Asks for what follows the top row: with "57" on top it sends 57, and without a message row it
// sends 0, as the first request does.
void FranChiseMessage::polling() {
    if (isPollingStopped) return;
    engine::Node* top = messageList->getItemIndex(0);
    const bool empty = !isMessageRow(top);
    const int idx = empty ? 0 : static_cast<engine::RefString*>(top->getUserObject())->intValue();
    std::weak_ptr<FranChiseMessage*> self = alive;
    // `empty` is captured as it was when the request went out, since the list may have been filled
    // by the time the reply comes.
    GCPacketUtil::getInstance()->requestFranChiseNewMsg(
        idx, [self, empty](engine::HttpClient* client, engine::HttpResponse* response) {
            if (auto chat = self.lock()) (*chat)->responseDisplayData(client, response, empty);
        });
    // One chain of polls: the next one 3 s after this one was sent, whether or not it was answered.
    stopActionByTag(kPollingTag);
    engine::Action* next = runAction(engine::Sequence::create(
        engine::DelayTime::create(kPollingDelay), engine::CallFunc::create([this] { polling(); })));
    if (next) next->setTag(kPollingTag);
}

// The "more" row goes first so that the older messages are appended directly after the last
// message. `morePageTaken` is set before polling resumes, so no later first page can bring the row
// back.
void FranChiseMessage::setJsonData(const Json::Value& reply) {
    messageList->removeItem(moreMenu);
    morePageTaken = true;
    insertRows(reply, true);
    startPolling();
}

void FranChiseMessage::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirm);
    const int last = messageList->getLastIndex();
    engine::log("click add list %d ", last);
    // The "more" row closes the list, so the oldest message is the item before it: with 20 as the
    // last index, item 19 is taken. Without a message there, the return below comes before
    // `stopPolling` and the chat goes on polling.
    engine::Node* oldest = messageList->getItemIndex(last < 2 ? 0 : last - 1);
    if (!isMessageRow(oldest)) return;
    stopPolling();
    GCPacketUtil::getInstance()->requestFranChiseAddMsg(
        this, static_cast<engine::RefString*>(oldest->getUserObject())->intValue());
}

// Opens the text entry and then looks for its layer among the running scene's children; if there
// are several, the last one is kept. The previous entry is let go first, so at most one is held.
void FranChiseMessage::clickMessage(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    forgetEntry();
    GCEditBoxLayer::createEditBox(this, "", 0);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    for (engine::Node* child : scene->getChildren())
        if (auto* box = dynamic_cast<GCEditBoxLayer*>(child)) entry = box;
    // Our own reference keeps the box alive after it leaves the scene, so `forgetEntry` can still
    // clear its delegate.
    if (entry) entry->retain();
}

// The delegate is cleared before the release, because the box may live on in the scene and must
// not report to a popup that has gone. A second call does nothing.
void FranChiseMessage::forgetEntry() {
    if (!entry) return;
    entry->setDelegate(nullptr);
    entry->release();
    entry = nullptr;
}

// Text that fails the length check leaves both the bar and an earlier entry as they were.
void FranChiseMessage::complete(int, const std::string& typed) {
    if (!GCBigPopUp::checkTypedTextLength(typed)) return;
    hasEntry = true;
    if (inputBar) GCCommonUtil::setControlButtonLabelName(inputBar, typed);
}

void FranChiseMessage::cancel(int) {}

void FranChiseMessage::clickSendMessage(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // The hint is no message.
    if (!hasEntry || !inputBar) return;
    // Polling rests until `startPollingWithSendMsg` is called. That sets `isAfterSend` and polls
    // at once, so the list scrolls up to the new message.
    stopPolling();
    GCPacketUtil::getInstance()->requestFranChiseSendMsg(this,
                                                         GCCommonUtil::getControlButtonLabelName(inputBar));
}

// The writer's id comes from the button and the message number from the row that holds it. The
// callback goes through `alive`, as the join popup may answer after the chat has gone.
void FranChiseMessage::clickAcceptPopUp(engine::Ref* sender, EventType) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* row = button ? button->getParent() : nullptr;
    if (!row) return;
    auto* no = dynamic_cast<engine::RefString*>(row->getUserObject());
    std::weak_ptr<FranChiseMessage*> self = alive;
    gcShowPopUp(FranChiseAccept::create(carriedText(button), no ? no->intValue() : 0, [self](int value) {
        if (auto chat = self.lock()) (*chat)->completeAccepte(value);
    }));
}

// Hides the join button on the row with this number. "More" rows are passed over before the cast,
// and a number that is not listed changes nothing.
void FranChiseMessage::completeAccepte(int no) {
    for (engine::Node* item : messageList->getItems()) {
        if (!isMessageRow(item)) continue;
        if (static_cast<engine::RefString*>(item->getUserObject())->intValue() != no) continue;
        if (engine::Node* join = item->getChildByTag(kAcceptButtonTag)) join->setVisible(false);
    }
}

void FranChiseMessage::clickClosePopUp(engine::Ref* sender, EventType event) {
    // A failed first reply clears the flag as well, so the button works again after either
    // outcome.
    if (isFirstLoad) return;
    clickClose(sender, event);
}

void FranChiseMessage::close() {
    stopPolling();
    HttpClientHelper::getInstance()->clear();
    GCPopUp::close();
}

// Repeats the clean-up of `close` for a popup that leaves the scene another way. After the reset,
// handles taken from `alive` are empty for good, so one popup object serves one stay in a scene.
void FranChiseMessage::onExit() {
    stopPolling();
    alive.reset();
    forgetEntry();
    GCPopUp::onExit();
}
