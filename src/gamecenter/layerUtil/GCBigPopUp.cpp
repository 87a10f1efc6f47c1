/*
 * Gives the big list popups a length check for typed text, a button to end a paged list and a
 * ready-made scroll list.
 */
#include "gamecenter/layerUtil/GCBigPopUp.h"

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

bool GCBigPopUp::checkTypedTextLength(const std::string& text) {
    const int shortest = edition::is(edition::Japan) ? 1 : 2;
    // Counts characters, not bytes: a single Hangul syllable takes three bytes in UTF-8 but counts
    // as one, so it passes only in the Japanese edition.
    if (textfmt::utf8Count(text.c_str()) >= shortest) return true;
    gcShowPopUp(GCPopUp::create(GCTextDb::getInstance()->getGameCenterText(33), nullptr));
    return false;
}

GCScrollMenu* GCBigPopUp::makeMoreItem(const std::function<void(engine::Ref*)>& callback) {
    engine::MenuItemSprite* more = GCCommonUtil::makeMenuItemLabelSprite(
        GCCommonUtil::gcImageFilePath(13, "btn_rect_small_normal.png"),
        GCCommonUtil::gcImageFilePath(13, "btn_rect_small_touch.png"),
        GCTextDb::getInstance()->getGameCenterText(89), LabelTypeManager::getInstance()->preset(8),
        Size::ZERO, callback);
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setContentSize(Size(1730, 158));
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setAnchorPoint(Vec2(0.5f, 0.5f));
    // When the button cannot be made the menu is still returned, only empty, so the result needs
    // no null test for that.
    if (more) {
        more->setPosition(Vec2(865, 79));
        menu->addChild(more);
    }
    // The caller owns this reference and has to release it; it keeps the menu alive while it is in
    // no list.
    menu->retain();
    return menu;
}

// The list belongs to `parent`; the returned pointer is not retained and is good only as long as
// the list lives there.
GCScrollView* GCBigPopUp::makeList(engine::Node* parent, const Size& view, const Vec2& at) {
    GCScrollView* list = GCScrollView::create(view, 20, false);
    list->setBounceable(true);
    list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    list->setIgnoreAnchorPointForPosition(false);
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->setPosition(at);
    parent->addChild(list);
    return list;
}
