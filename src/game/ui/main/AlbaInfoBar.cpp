/*
 * Shows the part-timer count against its maximum and the number of tickets held, in two layouts
 * that share the helpers at the top. Each bar attaches itself to the player and to the item
 * inventory in its constructor, takes its first values in init, and from then on rewrites its
 * labels when an update callback arrives. The label pointers own nothing, and each write to them
 * tests for null, because a label may not have been built.
 */
#include "game/ui/main/AlbaInfoBar.h"

#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {
// Same number as giftmailbox::kLimitedItem; the two constants are declared apart, so a change to
// one has to be made in the other.
constexpr int kTicketItemNo = 5002;
constexpr int kBarStyle = 19;
constexpr int kCountStyle = 8;
constexpr int kTicketStyle = 5;

std::string countText(int alba, int maxAlba) {
    return fmtStr("%s / %s", commifyStr(alba).c_str(), commifyStr(maxAlba).c_str());
}

int ticketCount() {
    return InvenItemManager::getInstance()->getNum(kTicketItemNo, 0);
}

Label* makeLabel(int style, const std::string& text) {
    return LabelFactory::create(style, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
}

// An added or modified ticket unit shows its count, a removed one 0; other items change nothing.
void applyTicketUpdate(Label* label, InvenItem* added, InvenItem* removed, InvenItem* modified) {
    // The unit's own count replaces the text, nothing is summed. The removed test comes last, so 0
    // wins if one update carries the ticket in more than one role.
    if (!label) return;
    if (added && added->getNo() == kTicketItemNo) label->setString(commifyStr(added->getNum()));
    if (modified && modified->getNo() == kTicketItemNo) label->setString(commifyStr(modified->getNum()));
    if (removed && removed->getNo() == kTicketItemNo) label->setString("0");
}

void attachBoth(IPlayerAlbaObserver* alba, IInvenItemObserver* items) {
    // A bar passes itself twice, once through each observer base, and detachBoth has to get the
    // same two pointers to undo this.
    InvenItemManager::getInstance()->attach(items);
    PlayerUser::getInstance()->attachAlba(alba);
}

void detachBoth(IPlayerAlbaObserver* alba, IInvenItemObserver* items) {
    InvenItemManager::getInstance()->detach(items);
    PlayerUser::getInstance()->detachAlba(alba);
}

// A captioned table of the main bar: the caption on the left, the number label on the right.
Sprite* addTable(Node* parent, const Vec2& anchor, const Vec2& position, int style, const char* captionKey,
                 Label* number) {
    Sprite* table = Sprite::createWithSpriteFrameName("albainfobar_table.png");
    // Without a table the number label stays unparented, which AlbaInfoBarMain::init checks for
    // afterwards.
    if (!table) return nullptr;
    table->setAnchorPoint(anchor);
    table->setPosition(position);
    parent->addChild(table);
    const Size size = table->getContentSize();
    if (Label* caption = makeLabel(style, fmtStr("%s : ", DownDic::getInstance()->get(captionKey)))) {
        caption->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        caption->setPosition(Vec2(24, size.height / 2));
        table->addChild(caption);
    }
    if (number) {
        number->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
        number->setPosition(Vec2(size.width - 24, size.height / 2));
        table->addChild(number);
    }
    return table;
}
}  // namespace

// ----- AlbaInfoBar -----

AlbaInfoBar* AlbaInfoBar::create() {
    return createWithInit<AlbaInfoBar>("albainfo_bar.png");
}

AlbaInfoBar::AlbaInfoBar() {
    attachBoth(this, this);
}

AlbaInfoBar::~AlbaInfoBar() {
    // Undoes the constructor's attach whether or not init succeeded, so neither manager goes on
    // calling a destroyed bar.
    detachBoth(this, this);
}

bool AlbaInfoBar::init(const char* frame) {
    if (!initWithSpriteFrameName(frame)) return false;
    PlayerUser* player = PlayerUser::getInstance();
    // Remembered because setAlbaNum receives only the count.
    _maxAlba = player->getMaxAlba();
    const float midY = getContentSize().height / 2;
    _albaLabel = makeLabel(kBarStyle, countText(player->getAlba(), _maxAlba));
    if (_albaLabel) {
        _albaLabel->setPosition(Vec2(225, midY));
        addChild(_albaLabel);
    }
    _ticketLabel = makeLabel(kBarStyle, commifyStr(ticketCount()));
    if (_ticketLabel) {
        _ticketLabel->setPosition(Vec2(557, midY));
        addChild(_ticketLabel);
    }
    return true;
}

void AlbaInfoBar::setAlbaNum(int alba) {
    if (_albaLabel) _albaLabel->setString(countText(alba, _maxAlba));
}

void AlbaInfoBar::onPlayerAlbaUpdate(int alba, int maxAlba) {
    // Store the maximum first, since setAlbaNum formats with it. When 4 of 5 becomes 4 of 8, the
    // other order would still write "4 / 5".
    _maxAlba = maxAlba;
    setAlbaNum(alba);
}

void AlbaInfoBar::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    applyTicketUpdate(_ticketLabel, added, removed, modified);
}

// ----- AlbaInfoBarMain -----

AlbaInfoBarMain* AlbaInfoBarMain::create() {
    return createWithInit<AlbaInfoBarMain>();
}

AlbaInfoBarMain::AlbaInfoBarMain() {
    attachBoth(this, this);
}

AlbaInfoBarMain::~AlbaInfoBarMain() {
    detachBoth(this, this);
}

bool AlbaInfoBarMain::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The tables are placed against this size: x 121 is half of 242, one table hangs from the top
    // edge at 125 and the other stands on the bottom edge at 0.
    setContentSize(Size(242, 125));
    PlayerUser* player = PlayerUser::getInstance();
    _albaLabel = makeLabel(kCountStyle, countText(player->getAlba(), player->getMaxAlba()));
    _ticketLabel = makeLabel(kTicketStyle, commifyStr(ticketCount()));
    addTable(this, Vec2::ANCHOR_MIDDLE_TOP, Vec2(121, 125), kCountStyle, "alba", _albaLabel);
    addTable(this, Vec2::ANCHOR_MIDDLE_BOTTOM, Vec2(121, 0), kTicketStyle, "alba_ticket", _ticketLabel);
    // Labels left without a table are not shown; keep no pointer to them.
    if (_albaLabel && !_albaLabel->getParent()) _albaLabel = nullptr;
    if (_ticketLabel && !_ticketLabel->getParent()) _ticketLabel = nullptr;
    return true;
}

void AlbaInfoBarMain::onPlayerAlbaUpdate(int alba, int maxAlba) {
    // No maximum is remembered here, since both numbers arrive with each update.
    if (_albaLabel) _albaLabel->setString(countText(alba, maxAlba));
}

void AlbaInfoBarMain::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    applyTicketUpdate(_ticketLabel, added, removed, modified);
}
