/*
 * Lays out one friend row and runs the scrolling list that pages through such rows. A page needs
 * initPage, then createList and createAddListButton, before appendPage can take its first reply;
 * appendPage keeps the more item behind the last row. The number of rows in the list doubles as
 * the cursor of the next request, so there is no separate page counter. A tap on a row's button
 * reaches the page through the row's callback, and succeedRow later marks the row the page
 * remembered for that request.
 */
#include "gamecenter/layer/RidivFriendsListPage.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/ToastManager.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kCategory = 15;

std::string image(const std::string& name) {
    return GCCommonUtil::gcImageFilePath(kCategory, name);
}

// Only a web address is handed to the picture download; anything else keeps the placeholder.
bool isWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// With the menu at (0, 0) the item's position reads directly as a point in the parent's
// coordinates.
GCScrollMenu* menuAtOrigin(engine::Node* parent, engine::Node* item) {
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setPosition(Vec2(0, 0));
    menu->addChild(item);
    parent->addChild(menu);
    return menu;
}

}  // namespace

// The callback is stored before make() calls setImage(), so it is in place by the time the button
// exists. False makes make() delete the row.
bool RidivFriendsListRow::initRow(const Callback& callback) {
    if (!engine::Node::init()) return false;
    _callback = callback;
    return true;
}

// Children are added back to front: background, picture, nickname, button, check mark. The button
// and the check mark share one spot, and the flags at the end decide which of them shows.
void RidivFriendsListRow::build(const Look& look) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(kWidth, kHeight));
    if (engine::Scale9Sprite* back = engine::Scale9Sprite::create(image("list_table.png"))) {
        back->setAnchorPoint(Vec2(0, 0));
        back->setContentSize(Size(kWidth, kHeight));
        back->setPosition(Vec2(0, 0));
        addChild(back);
    }
    _picture = GCPictureLayer::create(look.uuid);
    if (_picture) {
        _picture->setPosition(Vec2(88, kHeight / 2));
        _picture->fitSize(Size(115, 115));
        if (isWebAddress(look.thumbnail)) _picture->requestGetPictureByUrl(look.thumbnail);
        addChild(_picture);
        if (look.pictureButton) {
            // An empty button as large as the picture catches taps on it and runs clickPicture,
            // which does nothing unless a subclass overrides it.
            engine::MenuItemSprite* tap =
                NamedButton(GCCommonUtil::makeEmptyButton(
                                Size(115, 115), [this](engine::Ref* sender) { clickPicture(sender); }, false),
                            "list_table", "picture");
            if (tap) {
                // The button becomes a child of the picture, so its centre is taken from the
                // picture's size and not from the row's.
                const Size p = _picture->getContentSize();
                tap->setPosition(Vec2(p.width / 2, p.height / 2));
                menuAtOrigin(_picture, tap);
            }
        }
    }
    engine::Label* nick = engine::Label::createWithTTF(look.nickname, "fonts/GodoB.ttf", 48);
    nick->setAnchorPoint(Vec2(0, 0.5f));
    nick->setPosition(Vec2(171, 111));
    GCCommonUtil::setLabelFontDefinition(nick, LabelTypeManager::getInstance()->preset(132));
    addChild(nick);

    // Building a std::string from a null pointer is undefined, so a null button name is turned
    // into an empty one first.
    const std::string b = look.button ? look.button : "";
    if (!b.empty())
        _button = NamedButton(
            engine::MenuItemImage::create(image(b + ".png"), image(b + "_p.png"), image(b + "_d.png"),
                                          [this](engine::Ref* sender) { clickButton(sender); }),
            b);
    else
        _button = GCCommonUtil::makeEmptyButton(Size(221, 65), nullptr, false);
    // When the picture button could not be made, a bare menu item stands in, so the calls below
    // always have an object to work on.
    if (!_button) _button = engine::MenuItem::create();
    _button->setPosition(Vec2(404, 49));
    _button->setVisible(false);
    menuAtOrigin(this, _button);

    _checkMark = engine::Sprite::create(image("mark_check.png"));
    if (!_checkMark) _checkMark = engine::Sprite::create();
    _checkMark->setPosition(Vec2(404, 49));
    _checkMark->setVisible(false);
    addChild(_checkMark);

    // Three outcomes: allowedMsg false shows the button disabled, whatever isMsg says; allowedMsg
    // and isMsg both true show a live button; allowedMsg true with isMsg false shows the check
    // mark, meaning there is nothing left to send.
    if (!look.allowedMsg) {
        _button->setVisible(true);
        _button->setEnabled(false);
    } else if (look.isMsg) {
        _button->setVisible(true);
    } else {
        _checkMark->setVisible(true);
    }
}

// Passes the row in place of the menu item, so one page handler can serve all rows and still know
// which friend was tapped.
void RidivFriendsListRow::clickButton(engine::Ref*) {
    if (_callback) _callback(this);
}

// Switches visibility only. A button that build() disabled stays disabled when done is false. The
// null checks cover a call before build().
void RidivFriendsListRow::setComplete(bool done) {
    if (_button) _button->setVisible(!done);
    if (_checkMark) _checkMark->setVisible(done);
}

// Gives back the reference taken in createAddListButton. The pointer is null when the page never
// made a more item.
RidivFriendsListPage::~RidivFriendsListPage() {
    if (_addListButton) _addListButton->release();
}

// A layer ignores its anchor point by default; turning that off makes setPosition place the page's
// centre, which is how the window positions it.
bool RidivFriendsListPage::initPage() {
    if (!engine::LayerColor::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(1315, 919));
    return true;
}

// Must run before appendPage, rowCount or nextIndex, which use _scrollView without a null check.
// List and background are centred on the same point: 540 by 792 inside 584 by 809 leaves a border
// of 22 at the sides and 8.5 above and below.
void RidivFriendsListPage::createList() {
    const Vec2 at(995, 437);
    if (engine::Scale9Sprite* back = engine::Scale9Sprite::create(image("bg_listtable.png"))) {
        back->setContentSize(Size(584, 809));
        back->setPosition(at);
        addChild(back);
    }
    _scrollView = GCScrollView::create(Size(540, 792), 15, false);
    _scrollView->setBounceable(true);
    _scrollView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    _scrollView->setIgnoreAnchorPointForPosition(false);
    _scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    _scrollView->setPosition(at);
    addChild(_scrollView);
}

// Call it once per page, because the destructor releases a single item. Creating the item does not
// put it in the list; appendPage does that.
void RidivFriendsListPage::createAddListButton(const std::function<void(engine::Ref*)>& handler) {
    engine::MenuItemSprite* more = GCCommonUtil::makeMenuItemLabelSprite(
        GCCommonUtil::gcImageFilePath(13, "btn_rect_small_normal.png"),
        GCCommonUtil::gcImageFilePath(13, "btn_rect_small_touch.png"), text(89),
        LabelTypeManager::getInstance()->preset(8), Size::ZERO, handler);
    _addListButton = GCScrollMenu::create();
    // Given a row's size, the more item takes up the same space in the list as a friend.
    _addListButton->setContentSize(Size(RidivFriendsListRow::kWidth, RidivFriendsListRow::kHeight));
    _addListButton->setIgnoreAnchorPointForPosition(false);
    _addListButton->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (more) {
        more->setPosition(Vec2(RidivFriendsListRow::kWidth / 2, RidivFriendsListRow::kHeight / 2));
        _addListButton->addChild(more);
    }
    // appendPage takes the item out of the list and puts it back later, and a last page leaves it
    // out for good. Without this reference it could be destroyed while _addListButton still points
    // to it.
    _addListButton->retain();
}

// The more item leaves first, or the new rows would land behind it. With 20 rows and the more item
// in the list, a page of 20 with more to come gives 41 items, of which 40 are rows. A value that
// is not an array adds no rows, yet the more item still follows when `more` is true. Entries for
// which makeRow returns null are skipped.
void RidivFriendsListPage::appendPage(const Json::Value& rows, bool more, const MakeRow& makeRow) {
    if (_scrollView->getItems().contains(_addListButton)) _scrollView->removeItem(_addListButton);
    GCScrollView::Batch batch(_scrollView);
    if (rows.isArray())
        for (const Json::Value& entry : rows)
            if (engine::Node* row = makeRow(entry)) _scrollView->addItem(row);
    if (more) _scrollView->addItem(_addListButton);
}

// The more item is in the list only while further pages exist, so it is subtracted only when
// found: 21 items with it count as 20 rows, 20 items without it also as 20.
int RidivFriendsListPage::rowCount() const {
    int n = _scrollView->getItemSize();
    if (_scrollView->getItems().contains(_addListButton)) --n;
    return n;
}

int RidivFriendsListPage::nextIndex() const {
    return rowCount();
}

// The member pointer lets each page choose its own request. With 20 rows listed the request
// carries 20; the page itself goes along as the node.
void RidivFriendsListPage::askNextPage(void (GCPacketUtil::*request)(engine::Node*, int)) {
    playConfirm();
    (GCPacketUtil::getInstance()->*request)(this, nextIndex());
}

// A key that holds JSON null counts as absent too, which lets a caller tell "not sent" from a real
// 0.
int RidivFriendsListPage::countOf(const Json::Value& reply, const char* key, int absent) {
    const Json::Value& v = jsonval::member(reply, key);
    return v.isNull() ? absent : replyval::toInt(v);
}

void RidivFriendsListPage::showCount(engine::Label* label, int textNo, int n) {
    label->setString(fmtChecked(text(textNo).c_str(), n));
}

// _selected holds no reference, so the row must still be in the list here. It is cleared
// afterwards so that a later success cannot mark the same row again. The toast appears even when
// no row is remembered.
void RidivFriendsListPage::succeedRow(int toastText) {
    if (_selected) _selected->setComplete(true);
    _selected = nullptr;
    ToastManager::getInstance()->showToast("", text(toastText));
}

std::string RidivFriendsListPage::text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

void RidivFriendsListPage::playConfirm() {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
}
