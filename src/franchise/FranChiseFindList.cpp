/*
 * Keeps a growing list of franchises, page by page, and opens the profile of the one tapped.
 * setListImage has to run first, as it creates the list, the empty label and the "more" row that
 * the other methods use without a check. startList clears the list and asks the subclass for page
 * 0, and setJsonData appends each reply. Rows are tagged with their running place, and
 * clickAddList reads the last tag to tell requestPage where to go on.
 */
#include "franchise/FranChiseFindList.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "franchise/FranChiseListRow.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
const char kConfirm[] = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
}

FranChiseFindList::~FranChiseFindList() {
    // Gives back the reference taken in createAddListButton; the pointer is null if that never
    // ran.
    if (moreMenu) moreMenu->release();
}

void FranChiseFindList::setListImage() {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    const Size size = getContentSize();
    if (engine::Sprite* back = engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, background))) {
        back->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(back);
    }
    emptyLabel = franchiselist::label("", 52);
    emptyLabel->setAlignment(engine::TextHAlignment::CENTER);
    emptyLabel->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(emptyLabel);

    listScrollView = GCScrollView::create(Size(1587 + extra, 720), 20, false);
    listScrollView->setBounceable(true);
    listScrollView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    listScrollView->setIgnoreAnchorPointForPosition(false);
    listScrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Half of the extra width goes into the centre, so the left edge stays at 197.5: 991 - 793.5
    // without extra, 1041 - 843.5 with an extra of 100.
    listScrollView->setPosition(Vec2(extra / 2 + 991, 420));
    addChild(listScrollView);
    createAddListButton();
}

void FranChiseFindList::createAddListButton() {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    const Size row(1587 + (moreRowStretches ? extra : 0), 158);
    engine::MenuItemSprite* item = GCCommonUtil::makeMenuItemLabelSprite(
        GCCommonUtil::gcImageFilePath(17, "btn_rect_small_normal.png"),
        GCCommonUtil::gcImageFilePath(17, "btn_rect_small_touch.png"),
        GCTextDb::getInstance()->getGameCenterText(89), LabelTypeManager::getInstance()->preset(8),
        [this](engine::Ref* sender) { clickAddList(sender); });
    moreMenu = GCScrollMenu::create();
    moreMenu->setIgnoreAnchorPointForPosition(false);
    moreMenu->setAnchorPoint(Vec2(0.5f, 0.5f));
    moreMenu->setContentSize(row);
    if (item) {
        item->setPosition(Vec2(row.width / 2, row.height / 2));
        moreMenu->addChild(item);
    }
    // The row leaves the list and comes back with each page. This own reference keeps it alive in
    // between.
    moreMenu->retain();
}

bool FranChiseFindList::showsMore() const {
    const int n = listScrollView->getItemSize();
    return n > 0 && listScrollView->getItemIndex(n - 1) == moreMenu;
}

void FranChiseFindList::startList() {
    listScrollView->removeAllItem();
    needScrollTop = true;
    requestPage(0);
}

void FranChiseFindList::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirm);
    // The last item is the "more" row itself, so the row before it is the last franchise. With 20
    // franchises that one is tagged 20, and the next page is asked for from 20.
    const int last = listScrollView->getLastIndex();
    engine::Node* row = listScrollView->getItemIndex(last - 1 > 0 ? last - 1 : 0);
    // With no franchise row to read, the request starts again from 0.
    requestPage(row && row != moreMenu ? row->getTag() : 0);
}

void FranChiseFindList::setJsonData(const Json::Value& reply) {
    // Has to go before the loop: tags come from the item count, and a "more" row still in the list
    // would shift the new tags by one.
    listScrollView->removeItem(moreMenu);
    emptyLabel->setString("");
    const Json::Value& page = franchiselist::listOf(reply, replyKey);
    GCScrollView::Batch batch(listScrollView);
    for (const Json::Value& entry : page) {
        engine::Node* row = addListNode(entry);
        listScrollView->addItem(row);
        // Set after adding, so the row counts itself: the first is 1, and a second page after 20
        // rows starts at 21.
        row->setTag(listScrollView->getItemSize());
    }
    // Tests the whole list rather than the page, so an empty later page does not bring up the
    // message.
    if (listScrollView->getItemSize() == 0)
        emptyLabel->setString(GCTextDb::getInstance()->getGameCenterText(123));
    if (page.size() > 19) listScrollView->addItem(moreMenu);
    // Taking the "more" row out showed the top, but each append lays the list out again at the
    // place the list kept from before: show the top again once the page is in.
    listScrollView->scrollTop();
    needScrollTop = false;
}

engine::Node* FranChiseFindList::addListNode(const Json::Value& entry) {
    return franchiselist::build(entry, franchiselist::RowKind::Found,
                                [this](engine::Ref* sender) { clickFranChise(sender); });
}

void FranChiseFindList::clickFranChise(engine::Ref* sender) {
    const std::string id = franchiselist::franchiseIdOf(sender);
    GameAdaptor::playEffectSound(kConfirm);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    FranChiseProfileInfo* popup = FranChiseProfileInfo::create(id, FranChiseProfileInfo::Callback());
    if (scene && popup) scene->addChild(popup);
}

void FranChiseFindList::setFranChiseVisible(bool visible) {
    setVisible(visible);
    listScrollView->setVisible(visible);
}
