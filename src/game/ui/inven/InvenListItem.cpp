/*
 * Builds the nodes of an inventory card, runs its countdown and orders cards by level. The large
 * and small cards go through one helper that makes the two images and then runs the shared base
 * init; the small card moves its nodes afterwards. Entering the scene schedules the countdown for
 * a unit with an end time above 0, and leaving stops it. The countdown, or init when the time is
 * already up, turns the card time-over through setTimeOver.
 */
#include "game/ui/inven/InvenListItem.h"

#include <algorithm>

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "factory/LabelFactory.h"

using namespace engine;

namespace {

constexpr const char* kLargeTable = "shop_itemtable.png";
constexpr const char* kSmallTable = "shop_itemtable_small.png";
constexpr const char* kStateTable = "shop_itemstatetable.png";
constexpr const char* kTimeOverMark = "shop_itemstatemark_timeover.png";
constexpr const char* kNumFont = "bmfonticon_b43.fnt";
constexpr const char* kTimeFont = "bmfonticon_w43.fnt";
constexpr const char* kCountdownKey = "inven_list_item_time_over";
constexpr int kNameStyle = 22;
constexpr float kIconScale = 1.5f;

Sprite* frameOrPlaceholder(const std::string& frame, const Size& size) {
    if (Sprite* s = Sprite::createWithSpriteFrameName(frame)) return s;
    return Sprite::createOrPlaceholder(frame, size);
}

// For example 1234 becomes "*1,234".
std::string numText(int num) {
    return "*" + commifyStr(num);
}

Label* iconFontLabel(const char* font, const std::string& text) {
    return Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath(font), text,
                                   TextHAlignment::LEFT);
}

// The level is read from the entry's first child. A null or empty entry, or one whose first child
// is no card, counts as level 0 and sorts among the level 0 cards.
int sortLevelOf(ui::Widget* entry) {
    if (!entry || entry->getChildrenCount() == 0) return 0;
    auto* card = dynamic_cast<InvenListItem*>(entry->getChildren().at(0));
    return card ? card->getSortLevel() : 0;
}

// The normal image and its selected copy tinted the engine's grey.
bool initOnFrame(InvenListItem* card, const char* frame, const Size& size, int type, int no, long endTime,
                 const std::string& name, Sprite* icon, int num, bool numVisible,
                 const ccMenuCallback& callback) {
    // Two sprites are needed because a node can have only one parent, and the grey tint must not
    // reach the normal image.
    Sprite* normal = frameOrPlaceholder(frame, size);
    Sprite* selected = frameOrPlaceholder(frame, size);
    if (selected) selected->setColor(Color3B::GRAY);
    // The qualified name runs the base body directly, without virtual dispatch, so a subclass's
    // init cannot be entered again from here.
    return card->InvenListItem::init(normal, selected, type, no, endTime, name, icon, num, numVisible,
                                     callback);
}

}  // namespace

bool InvenListItem::init(Node* normal, Node* selected, int type, int no, long endTime,
                         const std::string& name, Sprite* icon, int num, bool numVisible,
                         const ccMenuCallback& callback) {
    // Comes first because the content size read next is that of the images, and the positions
    // below are worked out from it.
    if (!normal || !MenuItemSprite::initWithNormalSprite(normal, selected, nullptr, callback)) return false;
    const Size size = getContentSize();
    const float w = size.width, h = size.height;
    // Number and end time together tell apart units of the same number: number 12 without a limit
    // gives "12:0". The tag holds the number alone.
    _id = fmtStr("%d:%ld", no, endTime);
    _type = type;
    _no = no;
    _endTime = endTime;
    _num = num;
    _numVisible = numVisible;
    setName(_id);
    setTag(no);

    // The text gets the card width less 32, so 308 on a card 340 wide; the height of 0 leaves the
    // number of lines open.
    _nameLabel =
        LabelFactory::create(kNameStyle, name, Size(w - 32, 0), TextHAlignment::CENTER, TextVAlignment::TOP);
    if (_nameLabel) {
        _nameLabel->setPosition(Vec2(w / 2, h - 51));
        addChild(_nameLabel);
    }
    _icon = icon;
    if (_icon) {
        _icon->setScale(kIconScale);
        _icon->setAnchorPoint(Vec2(0.5f, 0.5f));
        _icon->setPosition(Vec2(w / 2, h / 2));
        addChild(_icon);
    }
    // Made even when the count is hidden, so that setNum has a label to update.
    _numLabel = iconFontLabel(kNumFont, numText(num));
    if (_numLabel) {
        _numLabel->setPosition(Vec2(w / 2, 65));
        _numLabel->setVisible(numVisible);
        addChild(_numLabel);
    }
    // An end time of 0 or less means no limit; onEnter and onExit use the same test.
    if (_endTime > 0) {
        _timeLabel = iconFontLabel(kTimeFont, "");
        if (_timeLabel) {
            _timeLabel->setAnchorPoint(Vec2(1, 0.5f));
            _timeLabel->setPosition(Vec2(w - 30, 121));
            addChild(_timeLabel);
        }
        const long remaining = static_cast<long>(_endTime - Clock::now());
        // A unit that has already run out shows time 0 and the overlay at once, without waiting
        // for the first countdown step.
        if (remaining < 1) {
            if (_timeLabel) _timeLabel->setString(timeStrBM(0));
            setTimeOver(true);
        } else if (_timeLabel) {
            _timeLabel->setString(timeStrBM(remaining));
        }
    }
    return true;
}

void InvenListItem::setNum(int n) {
    _num = n;
    if (_numLabel) _numLabel->setString(numText(n));
}

// Goes through the virtual setNum so that the label, and an override in a subclass, follow the
// change; d may be negative.
void InvenListItem::addNum(int d) {
    setNum(_num + d);
}

// The early return makes repeated calls harmless: no second overlay is stacked on the first.
void InvenListItem::setTimeOver(bool b) {
    if (b == _timeOver) return;
    _timeOver = b;
    if (_timeOverNode) {
        _timeOverNode->removeFromParent();
        // Removal can destroy the node, so the pointer must not outlive it.
        _timeOverNode = nullptr;
    }
    if (!b) return;
    const Size size = getContentSize();
    Sprite* overlay = frameOrPlaceholder(kStateTable, size);
    if (!overlay) return;
    overlay->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(overlay);
    if (Sprite* mark = frameOrPlaceholder(kTimeOverMark, Size(240, 90))) {
        mark->setPosition(Vec2(size.width / 2, size.height / 2));
        // A child of the overlay, so removing the overlay takes the mark away as well.
        overlay->addChild(mark);
    }
    _timeOverNode = overlay;
}

void InvenListItem::setMenuVisible(bool) {}

MenuItem* InvenListItem::addInfoButton(float fromTop, const ccMenuCallback& callback) {
    const Size box(120, 120);
    const Size picture(48, 48);
    Node* holder = Node::create();
    // The box, not the picture, is the button's image: the touch area is 120 wide while the
    // picture stays 48.
    holder->setContentSize(box);
    Sprite* image = frameOrPlaceholder("shop_iteminfo.png", picture);
    FitNodeRelative(image, picture);
    image->setPosition(Vec2(box.width / 2, box.height / 2));
    holder->addChild(image);
    MenuItem* button = MenuItemSprite::create(holder, nullptr, callback);
    button->setName("info");
    button->setAnchorPoint(Vec2(1, 0.5f));
    const Size s = getContentSize();
    // On a card 340 x 535 a fromTop of 60 puts the button's right middle at (340, 475).
    button->setPosition(Vec2(s.width, s.height - fromTop));
    Menu* menu = Menu::createWithItem(button);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return button;
}

// menuNode refers to the caller's own pointer, so the new node is remembered there and make is not
// run again. If make returns null, the next call tries once more.
void InvenListItem::showMenuNode(Node*& menuNode, const std::function<Node*()>& make, bool visible) {
    if (!menuNode) {
        menuNode = make();
        if (!menuNode) return;
        menuNode->setName("menu_node");
        menuNode->setAnchorPoint(Vec2(0.5f, 0));
        menuNode->setPosition(Vec2(getContentSize().width / 2, 0));
        addChild(menuNode);
    }
    menuNode->setVisible(visible);
}

void InvenListItem::timeOverStep(float) {
    const long remaining = static_cast<long>(_endTime - Clock::now());
    // With an end time of 1000, clock 999 still shows 1 left; clock 1000 gives 0 and falls through
    // to the time-over steps.
    if (remaining >= 1) {
        if (_timeLabel) _timeLabel->setString(timeStrBM(remaining));
        return;
    }
    if (_timeLabel) _timeLabel->setString(timeStrBM(0));
    setTimeOver(true);
    setMenuVisible(false);
    unschedule(kCountdownKey);
}

void InvenListItem::onEnter() {
    MenuItemSprite::onEnter();
    // A card already time-over is scheduled too on entering; its first step hides the menu again
    // and unschedules itself.
    if (_endTime > 0) schedule([this](float dt) { timeOverStep(dt); }, kCountdownKey);
}

void InvenListItem::onExit() {
    if (_endTime > 0) unschedule(kCountdownKey);
    MenuItemSprite::onExit();
}

// Strict comparison, as std::sort requires: equal levels give false both ways round.
bool compareInvenLevelHigh(ui::Widget* a, ui::Widget* b) {
    return sortLevelOf(a) > sortLevelOf(b);
}

bool compareInvenLevelLow(ui::Widget* a, ui::Widget* b) {
    return sortLevelOf(a) < sortLevelOf(b);
}

// std::sort is not stable, so entries of equal level may change places.
void InvenListItem::SortLevelHigh(std::vector<ui::Widget*>& entries) {
    std::sort(entries.begin(), entries.end(), compareInvenLevelHigh);
}

void InvenListItem::SortLevelLow(std::vector<ui::Widget*>& entries) {
    std::sort(entries.begin(), entries.end(), compareInvenLevelLow);
}

bool InvenListItemLarge::init(int type, int no, long endTime, const std::string& name, Sprite* icon, int num,
                              bool numVisible, const ccMenuCallback& callback) {
    return initOnFrame(this, kLargeTable, GetSize(), type, no, endTime, name, icon, num, numVisible,
                       callback);
}

bool InvenListItemSmall::init(int type, int no, long endTime, const std::string& name, Sprite* icon, int num,
                              bool numVisible, const ccMenuCallback& callback) {
    if (!initOnFrame(this, kSmallTable, GetSize(), type, no, endTime, name, icon, num, numVisible, callback))
        return false;
    // Runs after the base init, which has placed the nodes for the large card. At a height of 356
    // the name is at 305, the icon at 159 instead of 178, and the count at 41 instead of 65.
    const Size size = getContentSize();
    if (_nameLabel) _nameLabel->setPosition(Vec2(size.width / 2, size.height - 51));
    if (_icon) _icon->setPosition(Vec2(size.width / 2, size.height / 2 - 19));
    if (_numLabel) _numLabel->setPosition(Vec2(size.width / 2, 41));
    return true;
}
