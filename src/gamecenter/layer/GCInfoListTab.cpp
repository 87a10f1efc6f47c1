/*
 * Builds and runs a paged list of entries for two screens, with the differences held in a constant
 * table of captions and functions. A factory calls start, which stores the id and builds the list
 * and buttons. A reset or a tap on the more row sends a request through the packet singleton, and
 * setJsonDataList turns the reply into rows. Row buttons find their row by climbing the node tree,
 * then send a delete or block request from that row's data. The resetPending flag links a reset to
 * the reply that follows it.
 */
#include "gamecenter/layer/GCInfoListTab.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCListLayer.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;
using namespace gcprofilecard;

// What sets the guestbook and the inbox apart: captions, requests, the block list and the row tap.
struct GCInfoListTab::Kind {
    // Numbers handed to text(). The blocked and unblocked captions serve twice, on the rows of the
    // list and again in the block-list popup.
    int blockedCaption, unblockedCaption;
    int blockListTitle;
    const char* blockListPicture;
    // These are plain function pointers, so the lambdas that fill them cannot capture anything;
    // the tab and its owner id come in as arguments instead.
    void (*list)(GCInfoListTab* tab, const std::string& owner, int key);
    void (*remove)(GCInfoListTab* tab, const std::string& owner, const InfoListData& row);
    void (*removeAll)(GCInfoListTab* tab);
    void (*block)(engine::Node* target, const std::string& id);
    void (*unblock)(engine::Node* target, const std::string& id);
    void (*blockList)(GCInfoListTab* tab, const std::string& owner);
    // The row tap; null: the row does nothing.
    void (MessageBoxLayer::*tap)(engine::Ref* row);
};

namespace {

GCPacketUtil* packets() {
    return GCPacketUtil::getInstance();
}

const GCInfoListTab::Kind kGuestbook{
    86,
    87,
    92,
    "bg_guestbook_block.png",
    [](GCInfoListTab* t, const std::string& owner, int key) { packets()->requestVisitList(t, owner, key); },
    [](GCInfoListTab* t, const std::string& owner, const InfoListData& row) {
        packets()->requestVisitDelete(t, owner, row.msg_no);
    },
    [](GCInfoListTab* t) { packets()->requestVisitDeleteAll(t); },
    [](engine::Node* target, const std::string& id) { packets()->requestVisitBlock(target, id); },
    [](engine::Node* target, const std::string& id) { packets()->requestVisitUnBlock(target, id); },
    [](GCInfoListTab* t, const std::string& owner) { packets()->requestVisitBlockList(t, owner); },
    nullptr,
};

// The inbox is always the signed-in player's: no owner is sent, and a deletion names only the partner.
const GCInfoListTab::Kind kInbox{
    95,
    94,
    96,
    "bg_massage_block.png",
    [](GCInfoListTab* t, const std::string&, int key) { packets()->requestMessageList(t, key); },
    [](GCInfoListTab* t, const std::string&, const InfoListData& row) {
        // Both the row's id and its msg_no go into the request; the owner parameter is left
        // unnamed because nothing here uses it.
        packets()->requestMessageDelete(t, row.id, row.msg_no);
    },
    [](GCInfoListTab* t) { packets()->requestMessageDeleteAll(t); },
    [](engine::Node* target, const std::string& id) { packets()->requestMessageBlock(target, id); },
    [](engine::Node* target, const std::string& id) { packets()->requestMessageUnBlock(target, id); },
    [](GCInfoListTab* t, const std::string&) { packets()->requestMessageBlockList(t); },
    &MessageBoxLayer::clickMessage,
};

// Height of the button row inside the 918-high layer, shared by both tabs.
constexpr float kButtonRow = 845;

// The sender is usually a button somewhere inside a row, so this walks up the parents until it
// meets a GCListLayer. A sender that is itself a row is returned at once. A null sender, or one
// outside any row, gives null, which callers must check.
GCListLayer* rowOf(engine::Ref* sender) {
    for (auto* node = dynamic_cast<engine::Node*>(sender); node; node = node->getParent())
        if (auto* row = dynamic_cast<GCListLayer*>(node)) return row;
    return nullptr;
}

// Unwraps an id passed as a Ref; null or any other kind of object becomes an empty string.
std::string idOf(engine::Ref* id) {
    auto* text = dynamic_cast<engine::RefString*>(id);
    return text ? text->getString() : std::string();
}

}  // namespace

// The base keeps a reference to the Kind, not a copy, so the table must outlive every tab. The two
// namespace-level constants do.
VisitLayer::VisitLayer() : GCInfoListTab(kGuestbook) {}
MessageBoxLayer::MessageBoxLayer(MessageBoxLayerDelegate* delegate)
    : GCInfoListTab(kInbox), delegate(delegate) {}

// Gives up the tab's own reference to the more row. The row is repeatedly taken out of the list
// and added again, so its life cannot hang on the list alone.
GCInfoListTab::~GCInfoListTab() {
    if (moreItem) moreItem->release();
}

// Runs after construction, not inside it, because setImage calls the virtual setButtonImage and a
// base constructor would not reach the derived version. The id must be stored before setImage,
// since the guestbook compares it to choose its buttons.
bool GCInfoListTab::start(const std::string& id) {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    userId = id;
    setImage();
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void GCInfoListTab::setImage() {
    const float a = GCInfo::getInstance()->getAdditionalWidth();
    setContentSize(Size(1920 + a, 918));
    listView = GCBigPopUp::makeList(this, Size(1740 + a, 710), Vec2((1920 + a) / 2, 415));
    setButtonImage();
    createAddListButton();
}

void GCInfoListTab::createAddListButton() {
    const float a = GCInfo::getInstance()->getAdditionalWidth();
    moreItem = GCBigPopUp::makeMoreItem([this](engine::Ref* sender) { clickAddList(sender); });
    // Without a more row the tab still works but shows a single page; setJsonDataList checks for
    // null before adding it.
    if (!moreItem) return;
    moreItem->setContentSize(Size(1730 + a, 158));
    // Half of 158 is 79, so each child sits in the middle of the resized row.
    for (engine::Node* child : moreItem->getChildren()) child->setPosition(Vec2((1730 + a) / 2, 79));
}

engine::extension::ControlButton* GCInfoListTab::addTabButton(int caption,
                                                              engine::extension::Control::Handler action,
                                                              float x) {
    const float a = GCInfo::getInstance()->getAdditionalWidth();
    // Adding the extra width keeps a button at a fixed distance from the right edge. For x 1598
    // that is 1920 - 1598 = 322; with 200 extra, 2120 - 1798 is 322 again.
    return addButton(this, image(13, "btn_rect_small_normal.png"), caption, 1, this, action,
                     Vec2(x + a, kButtonRow), true);
}

void GCInfoListTab::showTab(bool on) {
    setVisible(on);
    showNode(listView, on);
}

// Starts again from the first page, which is key 0. The list is emptied here because
// setJsonDataList only appends, and the flag makes the next reply scroll to the top.
void GCInfoListTab::requestResetList() {
    resetPending = true;
    listView->removeAllItem();
    kind.list(this, userId, 0);
}

void GCInfoListTab::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // Picks the last entry, just before the more row, and its msg_no becomes the key of the next
    // page. With 20 entries plus the more row the size is 21 and the index 19, the twentieth
    // entry. With a size of 1 the result is -1, raised to 0. If no GCListLayer is found there, the
    // key falls back to 0.
    int index = listView->getItemSize() - 2;
    if (index < 1) index = 0;
    auto* row = dynamic_cast<GCListLayer*>(listView->getItemIndex(index));
    kind.list(this, userId, row ? row->getListData().msg_no : 0);
}

void GCInfoListTab::setJsonDataList(const Json::Value& rows) {
    for (engine::Node* item : listView->getItems())
        if (item == moreItem) {
            // The more row must leave before new entries are appended, or it would end up in the
            // middle of the list. The break follows at once so the loop does not go on over items
            // that have just changed.
            listView->removeItem(moreItem);
            break;
        }
    // A reply that is not an array counts as zero rows: nothing is appended, and the more row is
    // gone.
    const Json::ArrayIndex n = rows.isArray() ? rows.size() : 0;
    GCScrollView::Batch batch(listView);
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        InfoListData data;
        data.setJsonData(rows[i]);
        addList(data);
    }
    // A page of 20 or more may have a successor, so the more row returns; 19 or fewer ends the
    // list. When the last page holds exactly 20, one further tap brings an empty reply and the row
    // disappears.
    if (n > 19 && moreItem) listView->addItem(moreItem);
    // Only the reply after a reset scrolls up; a page loaded through the more row leaves the flag
    // down and the scroll position alone.
    if (resetPending) {
        listView->scrollTop();
        resetPending = false;
    }
}

void GCInfoListTab::addList(const InfoListData& data) {
    engine::ccMenuCallback tap;
    // The tap handler is a MessageBoxLayer member, so the tab is cast before binding. For a Kind
    // without one, the row receives an empty callback.
    if (kind.tap)
        if (auto* inbox = dynamic_cast<MessageBoxLayer*>(this))
            tap = [inbox, m = kind.tap](engine::Ref* row) { (inbox->*m)(row); };
    GCListLayer* row = GCListLayer::create(
        data, text(kind.blockedCaption), text(kind.unblockedCaption),
        [this](engine::Ref* r) { clickBlock(r); }, [this](engine::Ref* r) { removeListLayer(r); }, tap);
    if (row) listView->addItem(row);
}

void GCInfoListTab::removeListLayer(engine::Ref* sender) {
    GCListLayer* row = rowOf(sender);
    if (!row) return;
    GameAdaptor::playEffectSound(kNegativeSound);
    // Only sends the request; the row is not taken out of the list here.
    kind.remove(this, userId, row->getListData());
}

void GCInfoListTab::clickBlock(engine::Ref* sender) {
    GCListLayer* row = rowOf(sender);
    if (!row) return;
    GameAdaptor::playEffectSound(kNegativeSound);
    // The id is wrapped in a Ref because requestBlock and requestUnBlock share their signature
    // with the popup's callbacks. Passing it through "%s" keeps a percent sign in the id from
    // being read as a format.
    engine::RefString* id = engine::RefString::createWithFormat("%s", row->getListData().id.c_str());
    // A nonzero block_flag means the partner is already blocked, so the same button lifts the
    // block.
    if (row->getListData().block_flag != 0)
        requestUnBlock(this, id);
    else
        requestBlock(this, id);
}

void GCInfoListTab::requestBlock(engine::Ref* target, engine::Ref* id) {
    // The target is the node handed to the packet call: the tab itself for a row button, or
    // whatever the popup passes for its own rows.
    kind.block(dynamic_cast<engine::Node*>(target), idOf(id));
}

void GCInfoListTab::requestUnBlock(engine::Ref* target, engine::Ref* id) {
    kind.unblock(dynamic_cast<engine::Node*>(target), idOf(id));
}

void GCInfoListTab::clickRemoveListAll(engine::Ref*, EventType) {
    // An empty list ignores the tap entirely, with neither sound nor request.
    if (listView->getItemSize() == 0) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    kind.removeAll(this);
}

void GCInfoListTab::clickBlockList(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    kind.blockList(this, userId);
}

void GCInfoListTab::createBlockList(const Json::Value& reply) {
    // The popup's callbacks lead back into this tab: one reloads the list, the other two go
    // through the same block and unblock requests as the rows.
    GCInfoBlockListPopUp* popup = GCInfoBlockListPopUp::create(
        text(kind.blockListTitle), engine::Sprite::create(image(13, kind.blockListPicture)),
        text(kind.blockedCaption), text(kind.unblockedCaption), [this] { requestResetList(); },
        [this](engine::Ref* target, engine::Ref* id) { requestBlock(target, id); },
        [this](engine::Ref* target, engine::Ref* id) { requestUnBlock(target, id); }, "", "");
    if (!popup) return;
    // JsonCpp does not allow lookup by name on a value such as an array or a string, so a reply
    // that is no object is replaced by a null value and the popup still opens.
    popup->setData(reply.isObject() ? reply["block_list"] : Json::Value());
    addToScene(popup);
}

void GCInfoListTab::clearList() {
    listView->removeAllItem();
}

void GCInfoListTab::complete(int, const std::string& typed) {
    // Text that fails the length check is dropped and no write request goes out.
    if (!GCBigPopUp::checkTypedTextLength(typed)) return;
    packets()->requestVisitWrite(this, userId, typed);
}

void GCInfoListTab::cancel(int) {}

// The guestbook.

VisitLayer* VisitLayer::create(const std::string& userId) {
    return makeInfoListTab<VisitLayer>(userId);
}

void VisitLayer::setButtonImage() {
    addTabButton(91, cccontrol_selector(VisitLayer::clickWrite), 1598);
    // Visitors to another player's guestbook get the write button only; deleting everything and
    // the block list are for the owner.
    if (userId != GCInfo::getInstance()->getUserId()) return;
    addTabButton(292, cccontrol_selector(GCInfoListTab::clickRemoveListAll), 1266);
    addTabButton(90, cccontrol_selector(GCInfoListTab::clickBlockList), 934);
}

void VisitLayer::setVisitLayerVisible(bool on) {
    showTab(on);
}

void VisitLayer::clickWrite(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // The tab is passed as the delegate, so the typed text comes back through complete.
    GCEditBoxLayer::createEditBox(this, "", 0);
}

void VisitLayer::createVisitBlockList(const Json::Value& reply) {
    createBlockList(reply);
}

// The inbox.

MessageBoxLayer* MessageBoxLayer::create(MessageBoxLayerDelegate* delegate, const std::string& userId) {
    return makeInfoListTab<MessageBoxLayer>(userId, delegate);
}

void MessageBoxLayer::setButtonImage() {
    if (auto* marks = addTabButton(291, cccontrol_selector(MessageBoxLayer::clickRemoveNewMarkAll), 448)) {
        const Size s = marks->getContentSize();
        // Picture and caption share one button: the mark sits 108 left of the centre and the
        // caption moves 29 to the right to make room.
        addPicture(marks, image(13, "share_mark_new.png"), Vec2(s.width / 2 - 108, s.height / 2));
        GCCommonUtil::setControlButtonLabelPosition(marks, Vec2(s.width / 2 + 29, s.height / 2));
    }
    addTabButton(292, cccontrol_selector(GCInfoListTab::clickRemoveListAll), 818);
    addTabButton(93, cccontrol_selector(GCInfoListTab::clickBlockList), 1188);
    addTabButton(100, cccontrol_selector(MessageBoxLayer::clickSendMessageGroup), 1598);
    const float a = GCInfo::getInstance()->getAdditionalWidth();
    // Anchored at its left edge, so the text grows to the right as the count gets longer. The
    // label exists only from here on, so setCount must not run before the buttons are built.
    countLabel = addLabel(this, 1, Vec2(1760 + a, 822), Vec2(0, 0.5f));
    countLabel->setHorizontalAlignment(engine::TextHAlignment::LEFT);
}

void MessageBoxLayer::setMessageBoxVisible(bool on) {
    showTab(on);
}

void MessageBoxLayer::setCount(int count) {
    countLabel->setString(fmtChecked(text(106), count));
}

void MessageBoxLayer::clickMessage(engine::Ref* sender) {
    GCListLayer* row = rowOf(sender);
    if (!row) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    // The popup's owner is the node two levels above this tab, or null while the tab has no
    // parent.
    engine::Node* owner = getParent() ? getParent()->getParent() : nullptr;
    addToScene(GCMessageTalkPopUp::create(owner, row->getListData(), [this] { requestResetList(); }));
}

void MessageBoxLayer::clickRemoveNewMarkAll(engine::Ref*, EventType) {
    if (listView->getItemSize() == 0) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    packets()->requestMessageDeleteNewMarkAll(this);
}

void MessageBoxLayer::clickMessageBlockList(engine::Ref* sender, EventType event) {
    clickBlockList(sender, event);
}

void MessageBoxLayer::clickSendMessageGroup(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // The popup receives a callback that reloads the inbox from its first page.
    addToScene(GCGroupNoteListPopUp::create([this] { requestResetList(); }));
}

void MessageBoxLayer::createMessageBlockList(const Json::Value& reply) {
    createBlockList(reply);
}
