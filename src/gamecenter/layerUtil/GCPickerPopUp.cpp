/*
 * Builds pop-ups that offer a list of options and report the one tapped. The framed pickers differ
 * only in a static table and share one builder, while the recommendation list makes its own
 * scrolled rows, because its options depend on the edition. In both, the value travels as the
 * button's tag and ends in choose.
 */
#include "gamecenter/layerUtil/GCPickerPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "gamecenter/layerUtil/GCPopUpLabel.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
std::string text(int number) {
    return GCTextDb::getInstance()->getGameCenterText(number);
}
}  // namespace

void GCPickerBase::choose(int value) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // The callback runs while the picker is still open and must not destroy it, since close is
    // called on it afterwards. Without a callback the tap just closes.
    if (selectCallback) selectCallback(value);
    close();
}

void GCPickerBase::clickSelect(engine::Ref* sender, EventType) {
    // A sender that is not a node is ignored and the picker stays open.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) choose(node->getTag());
}

void GCPickerBase::clickClose(engine::Ref*, EventType) {
    close();
}

// background is the picker's own pointer, passed by reference and filled in here. The two handlers
// are called on the picker, which is the target of the buttons.
void gcBuildFramedPicker(GCPickerBase* picker, engine::Node*& background, const GCPickerTable& table,
                         engine::extension::Control::Handler select,
                         engine::extension::Control::Handler close) {
    engine::Scale9Sprite* image = GCCommonUtil::makeBackgroundPopUpImage(
        Size(545, table.frameHeight), GCCommonUtil::gcImageFilePath(5, "bg_tab_popup_small.png"), true);
    // A plain node of the same size replaces a missing picture, so the layout below is unchanged.
    background = image ? static_cast<engine::Node*>(image) : engine::Node::create();
    if (!image) background->setContentSize(Size(545, table.frameHeight));
    background->setPosition(picker->getContentSize().width / 2, picker->getContentSize().height / 2);
    picker->addChild(background);
    const Size f = background->getContentSize();
    engine::Label* title = gcPresetLabel(text(table.title), 3);
    title->setPosition(f.width / 2, f.height - 2);
    background->addChild(title);
    engine::LayerColor* list =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), f.width, table.listHeight);
    list->setIgnoreAnchorPointForPosition(false);
    // Option heights count from the list's lower edge. In a frame of 960 with a list of 792, the
    // list is centred at 450 and spans 54 to 846, so an option at 700 sits at 754 in the frame.
    list->setPosition(f.width / 2, f.height / 2 - 30);
    background->addChild(list);
    for (const GCPickerTable::Option& option : table.options) {
        engine::Node* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(5, "btn_rect2_normal.png"), text(option.text),
            LabelTypeManager::getInstance()->preset(11), picker, select);
        // Positions are fixed by the table, so an option without a button leaves a gap and the
        // others do not move up.
        if (!button) continue;
        button->setTag(option.value);
        button->setPosition(f.width / 2, option.y);
        list->addChild(button);
    }
    GCPopUp::addFrameCloseButton(background, picker, close);
}

const GCPickerTable& GCFriendsManagerSortPopUp::table() {
    // Each option is text number, value, height. In these tables the list height is 132 per
    // option, here 6 * 132 = 792, and the rows are 130 apart, so a new row means moving the
    // heights and the list height together.
    static const GCPickerTable t{
        960,
        114,
        792,
        {{118, 1, 700}, {119, 2, 570}, {117, 3, 440}, {115, 4, 310}, {120, 5, 180}, {121, 6, 50}}};
    return t;
}

const GCPickerTable& GCRankingPeriod::table() {
    // The values run 1, 3, 2 down the screen. They are what the callback receives, so reorder rows
    // by height and leave the values alone.
    static const GCPickerTable t{632, 144, 396, {{147, 1, 320}, {570, 3, 190}, {146, 2, 60}}};
    return t;
}

const GCPickerTable& GCRankingTarget::table() {
    // Zero is a real choice here, so a callback cannot take it to mean that nothing was picked.
    static const GCPickerTable t{500, 145, 264, {{149, 0, 190}, {148, 1, 60}}};
    return t;
}

const GCPickerTable& GCBoardFillter::table() {
    static const GCPickerTable t{700, 165, 396, {{162, 0, 320}, {163, 1, 190}, {164, 2, 60}}};
    return t;
}

GCRecommendButtonListPopUp* GCRecommendButtonListPopUp::create(const SelectCallback& callback) {
    return make<GCRecommendButtonListPopUp>(callback);
}

std::string GCRecommendButtonListPopUp::getRecommendTypeString(int type) {
    static const int kTexts[] = {112, 125, 126, 127, 128, 129, 130, 131, 132, 299};
    // Types count from 1 and the array from 0, so type 10 reads the last entry, 299. Anything
    // outside 1 to 10 gets text 125, the same as type 2. The upper bound must follow the array's
    // length.
    if (type < 1 || type > 10) return text(125);
    return text(kTexts[type - 1]);
}

void GCRecommendButtonListPopUp::setImage() {
    engine::Scale9Sprite* image =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(0, "popup_regular.png"));
    background = image ? static_cast<engine::Node*>(image) : engine::Node::create();
    background->setContentSize(Size(653, 994));
    background->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(background);
    const Size f = background->getContentSize();
    if (engine::Scale9Sprite* band =
            engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(0, "bg_tab_popup_regular.png"))) {
        band->setContentSize(Size(653, 129));
        band->setPosition(f.width / 2, f.height - 129 / 2.0f);
        background->addChild(band);
    }
    engine::Label* title = gcPresetLabel(text(114), 3);
    title->setPosition(f.width / 2, 978);
    background->addChild(title);

    scrollView = GCScrollView::create(Size(653, 813), 20, false);
    scrollView->setBounceable(true);
    scrollView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The view of 813 centred at 443.5 spans 37 to 850, which keeps it 15 below the band that
    // starts at 994 - 129 = 865.
    scrollView->setPosition(f.width / 2, 443.5f);
    background->addChild(scrollView);

    const bool japan = edition::is(edition::Japan);
    // An edition not named below keeps 0 and gets an empty list.
    int last = 0;
    if (edition::is(edition::Korea) || edition::is(edition::KoreaFree))
        last = 10;
    else if (japan)
        last = 9;
    else if (edition::is(edition::Global))
        last = 8;
    GCScrollView::Batch batch(scrollView);
    for (int type = 1; type <= last; ++type) {
        // Types are skipped, not renumbered, so a number means the same in every edition. Japan
        // shows 1 and 4 to 9, seven rows.
        if (japan && (type == 2 || type == 3)) continue;
        engine::MenuItemImage* item =
            GCCommonUtil::makeMenuItemImage(GCCommonUtil::gcImageFilePath(13, "pb_defalt_normal.png"),
                                            GCCommonUtil::gcImageFilePath(13, "pb_defalt_touch.png"),
                                            [this](engine::Ref* sender) { clickSelect(sender); });
        if (!item) continue;
        item->setTag(type);
        const Size s = item->getContentSize();
        // Puts the item's centre at half its size, so it exactly fills the menu, which is given
        // the same size below.
        item->setPosition(s.width / 2, s.height / 2);
        engine::Label* label = gcPresetLabel(getRecommendTypeString(type), 11);
        label->setPosition(s.width / 2, s.height / 2);
        item->addChild(label);
        GCScrollMenu* menu = GCScrollMenu::create();
        // Centred on the position the list gives it, like the list's other rows.
        menu->setIgnoreAnchorPointForPosition(false);
        menu->setAnchorPoint(Vec2(0.5f, 0.5f));
        menu->setContentSize(s);
        menu->addChild(item);
        scrollView->addItem(menu);
    }
    scrollView->scrollTop();
    addFrameCloseButton(background, this, cccontrol_selector(GCPickerBase::clickClose));
}

// Menu items pass only the sender, so they need this form without an event. It hides the base
// class's two-argument clickSelect for calls made through this class.
void GCRecommendButtonListPopUp::clickSelect(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) choose(node->getTag());
}
