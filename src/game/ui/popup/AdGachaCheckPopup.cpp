/*
 * Lays out a fixed-size table in the middle of the screen and wires two buttons to it. The named
 * placements give each part's anchor and its offset from a point of the table, and init turns them
 * into layer positions through popupkit, using the rectangle it computes first. The stored
 * callback runs only from the advertisement button; the back key goes straight to close().
 */
#include "game/ui/popup/AdGachaCheckPopup.h"

#include "base/util/NodeHelper.h"
#include "base/util/OutsideUrl.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/PopupLayer.h"

using namespace engine;
using popupkit::fromMid;
using popupkit::fromOrigin;
using popupkit::fromTopMid;
using popupkit::Placement;
namespace anchor = popupkit::anchor;

const Size AdGachaCheckPopup::kTable(1000, 767);

namespace {

const Color4B kBackdrop(0, 0, 0, 192);
// Taken off the table's width for wrapping, so the lines break at 1000 - 168 = 832.
constexpr float kTextMargin = 168;
constexpr int kSoundOk = 32;

const Placement kTitleBar{"title_bar", 0, anchor::kMidBottom, fromTopMid(0, 129)};
const Placement kTitle{"title", 33, anchor::kCentre, fromTopMid(0, 27)};
const Placement kLine1{"line_1", 32, anchor::kCentre, fromTopMid(0, 233)};
const Placement kLine2{"line_2", 32, anchor::kCentre, fromTopMid(0, 364)};
const Placement kLine3{"line_3", 4, anchor::kCentre, fromMid(0, 63)};
const Placement kAdButton{"popup_btn_ad", 0, anchor::kCentre, fromMid(0, 195)};
// Measured from the table's top left corner: 45 to the right and 169 down, which is (45, 598) in a
// table 767 high.
const Placement kInfoButton{"popup_info", 0, anchor::kCentre, {Vec2(0, 1), Vec2(45, -169)}};

// Falls back to a placeholder when the frame is missing, because init sets the table's size
// without a null check.
Scale9Sprite* table9(const std::string& frame) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName(frame);
    return s ? s : Scale9Sprite::createOrPlaceholder(frame);
}

// The width is fixed and the height 0, so the text wraps and the label grows as tall as the
// translation needs.
Label* line(const Placement& p, const char* key, const Rect& table, TextHAlignment align) {
    return LabelFactory::create(p.style, DownDic::getInstance()->get(key),
                                Size(table.size.width - kTextMargin, 0), align, TextVAlignment::CENTER);
}

}  // namespace

AdGachaCheckPopup* AdGachaCheckPopup::create(const ccMenuCallback& callback) {
    return createWithInit<AdGachaCheckPopup>(callback);
}

bool AdGachaCheckPopup::init(const ccMenuCallback& callback) {
    if (!initWithColor(kBackdrop)) return false;
    _callback = callback;
    const Size win = Director::getInstance()->getWinSize();
    _tableRect =
        Rect((win.width - kTable.width) / 2, (win.height - kTable.height) / 2, kTable.width, kTable.height);
    const Rect& t = _tableRect;

    Scale9Sprite* table = table9("popup_table9.png");
    table->setContentSize(t.size);
    // Placed first, so that the title bar and the texts added after it are drawn on top.
    popupkit::place(this, t, {"table", 0, anchor::kBottomLeft, fromOrigin(0, 0)}, table);
    popupkit::place(this, t, kTitleBar, table9("popup_titletable_green_1000.png"));
    popupkit::placeLabel(this, t, kTitle, DownDic::getInstance()->get("jp_adgacha_title"));
    popupkit::place(this, t, kLine1, line(kLine1, "jp_adgacha_desc_1", t, TextHAlignment::CENTER));
    // The longer alignment choice is left to popupkit here, while the lines above and below are
    // always centred.
    popupkit::place(this, t, kLine2, line(kLine2, "jp_adgacha_desc_2", t, popupkit::textAlign()));
    popupkit::place(this, t, kLine3, line(kLine3, "jp_adgacha_desc_3", t, TextHAlignment::CENTER));

    MenuItemSprite* ad = popupart::frameButton("popup_btn_ad.png", [this](Ref* s) { menuOkCallback(s); });
    // No parent is given: the button is only positioned here, and the menu below takes it as its
    // child.
    popupkit::place(nullptr, t, kAdButton, ad);
    Sprite* infoPicture = Sprite::createWithSpriteFrameName("popup_info.png");
    if (!infoPicture) infoPicture = Sprite::createOrPlaceholder("popup_info.png", Size(90, 90));
    MenuItemSprite* info =
        NamedButton(MenuItemSprite::create(infoPicture, nullptr, [this](Ref* s) { menuInfoCallback(s); }),
                    "popup_info.png");
    popupkit::place(nullptr, t, kInfoButton, info);
    Menu* menu = Menu::create(ad, info, nullptr);
    // With the menu at zero, the positions worked out for the layer hold for the buttons inside
    // it.
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void AdGachaCheckPopup::menuOkCallback(Ref* sender) {
    SoundManager::getInstance()->playSoundByNo(kSoundOk, false);
    // A copy: the callback may replace or release what holds it.
    const ccMenuCallback callback = _callback;
    // The callback may remove this window and drop its last reference; the extra one keeps the
    // object alive until close() has run.
    retain();
    if (callback) callback(sender);
    close();
    release();
}

void AdGachaCheckPopup::menuInfoCallback(Ref*) {
    outsideurl::open(DownDic::getInstance()->get("jp_adgacha_info_url"));
}

void AdGachaCheckPopup::close() {
    removeFromParent();
}

void AdGachaCheckPopup::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) close();
}
