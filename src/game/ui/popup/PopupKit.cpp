/*
 * Supplies the parts from which popups are assembled: row frames, labels, the mute line, card rows
 * and lists. Most positions pass through Spot::in, which turns a fraction of a table rectangle
 * plus an offset into a point, and place, which applies name, anchor and point to a node. MuteLine
 * keeps the state of one check toggle and writes it to ConfigManager at the moment its store rule
 * sets. SharedFile counts holders around an engine cache, and replyAccepted decides whether a
 * popup goes on after its request.
 */
#include "game/ui/popup/PopupKit.h"

#include <algorithm>

#include "base/ui/ModalLayer.h"
#include "base/ui/ScrollMenu.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureData.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/RequestHandler.h"

using namespace engine;

namespace popupkit {

// ---- the frame of a row ----

TextHAlignment textAlign() {
    return edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
}

Label* wrappedLabel(int style, const std::string& text, const Rect& table, float margin) {
    // Clamped because the margin may exceed the table: 100 wide with a margin of 140 gives 0 and
    // not -40.
    Label* label = LabelFactory::create(style, text, Size(std::max(0.0f, table.size.width - margin), 0),
                                        textAlign(), TextVAlignment::CENTER);
    if (label) label->setAnchorPoint(Vec2(0.5f, 0.5f));
    return label;
}

PopupData* rowOf(int number, const char* where) {
    PopupData* row = DataDB::getInstance()->getPopupData(number);
    if (!row) log("%s: no popup row %d", where, number);
    return row;
}

Node* addRowIcon(Node* popup, const Rect& table, const std::string& icon) {
    if (!popup || icon.empty()) return nullptr;
    Sprite* picture = Sprite::create(icon);
    if (!picture) return nullptr;
    picture->setName("row_icon");
    picture->setAnchorPoint(Vec2(1, 0.5f));
    // Anchored at its middle right, the icon ends flush with the table's right edge, its centre 61
    // below the top.
    picture->setPosition(Vec2(table.origin.x + table.size.width, table.origin.y + table.size.height - 61));
    popup->addChild(picture);
    return picture;
}

Label* addRowFrame(PopupLayer* popup, PopupData& row, const RowFrameStyle& style) {
    if (!popup) return nullptr;
    // The popup must already be initialised, as its table rectangle is read here. A null result
    // does not always mean an untouched popup: the title is set even when the label cannot be
    // made.
    const Rect t = popup->getTableRect();
    popup->setTitle(row.getTitle());
    Label* message = wrappedLabel(style.messageStyle, row.getMsg(), t, style.margin);
    if (message) {
        message->setName("row_message");
        message->setPosition(Vec2(t.origin.x + t.size.width / 2, t.origin.y + style.messageY));
        popup->addChild(message);
    }
    return message;
}

Label* iconFontLabel(const std::string& text) {
    if (Label* l =
            Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"), text))
        return l;
    // Without the font the text still shows, on the plain font.
    return LabelFactory::create(0, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

// ---- the mute line ----

bool MuteLine::isMuted(int notice) {
    // Notices of 0 or below stand for nothing to mute and never reach the stored settings.
    return notice > 0 && ConfigManager::getInstance()->isNotSeeAgain(notice);
}

MenuItemToggle* MuteLine::add(Node* popup, const Rect& table, const ccMenuCallback& onToggle, float y) {
    // The label comes first because the toggle is placed from its width. With midX 500 and a label
    // 200 wide, the toggle's right edge is at 500 - (100 + 16) = 384. The label alone is centred,
    // so the pair as a whole leans left.
    const float midX = table.origin.x + table.size.width / 2;
    const char* text = DownDic::getInstance()->get("not_see_again");
    Label* label = LabelFactory::create(kLabelStyle, text ? text : "", Size::ZERO, TextHAlignment::LEFT,
                                        TextVAlignment::TOP);
    label->setName("not_see_again");
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(Vec2(midX, table.origin.y + y));
    popup->addChild(label);

    _toggle = ToggleMenuItem("btn_check", "btn_check_p", onToggle);
    _toggle->setName("btn_check");
    _toggle->setAnchorPoint(Vec2(1, 0.5f));
    _toggle->setPosition(Vec2(midX - (label->getContentSize().width * label->getScaleX() / 2 + kToggleGap),
                              table.origin.y + y));
    Menu* menu = Menu::createWithItem(_toggle);
    menu->setPosition(Vec2::ZERO);
    popup->addChild(menu);
    return _toggle;
}

void MuteLine::toggled(Ref* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    // A sender that is no toggle counts as unticked. Under EachToggle an untick is stored as well,
    // which lifts an earlier mute.
    _checked = toggle && toggle->getSelectedIndex() != 0;
    if (_store == MuteStore::EachToggle && _notice > 0)
        ConfigManager::getInstance()->setNotSeeAgain(_notice, _checked);
}

void MuteLine::confirmed() {
    if (_notice <= 0) return;
    // On an unticked confirm, OnConfirm writes false over the stored value while OnConfirmTicked
    // leaves it as it was. EachToggle has already stored its state in toggled, and None stores
    // nothing. The popup has to call this itself when the player confirms.
    if (_store == MuteStore::OnConfirm || (_store == MuteStore::OnConfirmTicked && _checked))
        ConfigManager::getInstance()->setNotSeeAgain(_notice, _checked);
}

// ---- placing elements ----

Vec2 Spot::in(const Rect& table) const {
    // For a table at (140, 20) of 1000 x 600, fromTopMid(0, 30) gives (140 + 500, 20 + 600 - 30) =
    // (640, 590).
    return Vec2(table.origin.x + frac.x * table.size.width + offset.x,
                table.origin.y + frac.y * table.size.height + offset.y);
}

// A null popup is allowed: the node is named and positioned but not added, which suits a button
// whose parent will be a menu. The z-order then has no effect.
Node* place(Node* popup, const Rect& table, const Placement& p, Node* node, int zOrder) {
    if (!node) {
        log("popupkit: no node for the element %s", p.element);
        return nullptr;
    }
    node->setName(p.element);
    node->setAnchorPoint(p.anchorPoint);
    node->setPosition(p.spot.in(table));
    if (popup) popup->addChild(node, zOrder);
    return node;
}

Label* placeLabel(Node* popup, const Rect& table, const Placement& p, const std::string& text, float width) {
    // The alignment by edition matters only for wrapped text; a single line is positioned by the
    // placement's anchor.
    Label* label =
        width > 0
            ? LabelFactory::create(p.style, text, Size(width, 0), textAlign(), TextVAlignment::CENTER)
            : LabelFactory::create(p.style, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    place(popup, table, p, label);
    return label;
}

Node* placeFrame(Node* popup, const Rect& table, const Placement& p, const std::string& frame,
                 const Size& placeholder) {
    // Looks among the loaded sheet frames first, then passes the same name to createOrPlaceholder,
    // so the element keeps a node even while its sheet is not loaded.
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = Sprite::createOrPlaceholder(frame, placeholder);
    return place(popup, table, p, sprite);
}

Node* placeFile(Node* popup, const Rect& table, const Placement& p, const std::string& file,
                const Size& placeholder) {
    return place(popup, table, p, Sprite::createOrPlaceholder(file, placeholder));
}

// ---- the card row ----

extension::ScrollView* cardRow(const Size& view, const Vector<MenuItem*>& cards, float gap) {
    float x = 0;
    float height = view.height;
    // The tallest card sets the row height before any card is placed, since each is centred on
    // half of it. The view's height is the minimum.
    for (MenuItem* card : cards) height = std::max(height, card->getContentSize().height);
    for (MenuItem* card : cards) {
        const Size s = card->getContentSize();
        card->setAnchorPoint(Vec2(0, 0.5f));
        card->setPosition(Vec2(x, height / 2));
        x += s.width + gap;
    }
    // Takes off the gap after the last card: widths 200 and 300 with a gap of 20 start at 0 and
    // 220 and end at 540 - 20 = 520. An empty row skips this, or its width would be negative.
    if (!cards.empty()) x -= gap;

    Layer* container = Layer::create();
    // At least as wide as the view, so cards that all fit leave nothing to scroll.
    container->setContentSize(Size(std::max(x, view.width), height));
    // The view's offset limits read the container's anchor: bottom-left, or the row starts half a
    // view up and to the right.
    container->setAnchorPoint(Vec2::ZERO);
    container->setPosition(Vec2::ZERO);
    ScrollMenu* menu = ScrollMenu::createWithArray(cards);
    menu->setName("card_menu");
    menu->setPosition(Vec2::ZERO);
    container->addChild(menu);

    extension::ScrollView* scroll = extension::ScrollView::create(view, container);
    scroll->setDirection(extension::ScrollView::Direction::HORIZONTAL);
    scroll->setBounceable(false);
    scroll->setAnchorPoint(Vec2::ZERO);
    scroll->setContentOffset(Vec2::ZERO);
    return scroll;
}

// ---- resources held while a popup exists ----

std::string SharedFile::path() const {
    return DownFileUtils::getInstance()->getUiPath(_uiPath);
}

void SharedFile::hold() {
    // Each hold needs one matching release by the same holder.
    ++_holders;
    if (_kind == Kind::Armature)
        ArmatureDataManager::getInstance()->addArmatureFileInfo(path());
    else
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path());
}

void SharedFile::release() {
    // A release too many is ignored, so the count stays at 0 or above. After two holds, the first
    // release only lowers the count to 1, the second unloads the file and a third does nothing.
    if (_holders <= 0) return;
    if (--_holders > 0) return;
    if (_kind == Kind::Armature)
        ArmatureDataManager::getInstance()->removeArmatureFileInfo(path());
    else
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(path());
}

// ---- the reply path ----

bool replyAccepted(RequestHandler* handler, ModalLayer* popup, std::initializer_list<int> closing) {
    // No handler counts as failure code 1, so the player gets the failure popup instead of the
    // caller carrying on as if the request had succeeded.
    const int code = handler ? replyval::resultOf(handler->getResponseData()) : 1;
    if (code == 0) return true;
    netFailPopup(code);
    // With closing {3, 7}, code 7 shows the failure popup and closes this one, while code 5 leaves
    // it open for another try. A null popup just skips the closing.
    if (popup && std::find(closing.begin(), closing.end(), code) != closing.end()) popup->closeWithAnim();
    return false;
}

// ---- lists ----

ui::ListView* horizontalList(const Rect& list, float margin,
                             const ui::ListView::ccListViewCallback& onEvent) {
    ui::ListView* view = ui::ListView::create();
    view->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    view->setTouchEnabled(true);
    view->setBounceEnabled(true);
    view->setContentSize(list.size);
    // Anchored at its lower left, the view covers exactly the given rectangle in its parent's
    // coordinates. The caller adds it to that parent and fills in the items.
    view->setAnchorPoint(Vec2::ZERO);
    view->setPosition(list.origin);
    view->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    view->setItemsMargin(margin);
    view->addEventListener(onEvent);
    return view;
}

}  // namespace popupkit
