/*
 * Builds the level list and hands the chosen level to the opener. optionCount decides how many
 * rows the edition gets, and getLevelText supplies the text from which each level is read. The
 * level is stored as the button's tag, which clickSelect passes to the inherited choose. Value 0
 * stands for "no minimum".
 */
#include "franchise/FranChiseSignConditionPopUp.h"

#include <cstdlib>

#include "base/util/Edition.h"
#include "engine/2d/MenuItem.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
const float kWidth = 545;
const float kHeight = 1011;
const float kTitleBar = 129;
const float kListHeight = 830;
}  // namespace

FranChiseSignConditionPopUp* FranChiseSignConditionPopUp::create(const Selected& selected) {
    return make<FranChiseSignConditionPopUp>(selected);
}

std::string FranChiseSignConditionPopUp::getLevelText(int option) {
    // Indexed by option less 1. The numbers are not continuous: option 6 reads text 558 and option
    // 7 reads text 562, so the table cannot be replaced by adding an offset.
    static const int texts[] = {553, 554, 555, 556, 557, 558, 562, 563, 564, 565};
    if (option < 1 || option > 10) return std::string();
    return GCTextDb::getInstance()->getGameCenterText(texts[option - 1]);
}

int FranChiseSignConditionPopUp::optionCount(int localeType) {
    // The count includes option 0, so 11 reaches level option 10, 8 reaches option 7 and 6 reaches
    // option 5. A count above 11 would ask getLevelText for options it answers with an empty
    // string. An edition not named here gets 0 and an empty list.
    switch (localeType) {
        case edition::Korea:
        case edition::KoreaFree:
            return 11;
        case edition::Japan:
            return 8;
        case edition::Global:
            return 6;
        default:
            return 0;
    }
}

void FranChiseSignConditionPopUp::setImage(const std::string&, const std::string&, const std::string&) {
    engine::Node* frame = makeFrame(kWidth, kHeight, 209);
    GCScrollView* list = GCScrollView::create(Size(kWidth - 40, kListHeight), 20, false);
    list->setAnchorPoint(Vec2(0, 0));  // placed by its bottom-left corner
    list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    list->setBounceable(true);
    // Centres the list in the space below the title bar: (1011 - 129 - 830) / 2 leaves 26 under it
    // and 26 above.
    list->setPosition(Vec2(20, (kHeight - kTitleBar - kListHeight) / 2));
    frame->addChild(list);

    const int count = optionCount(edition::current());
    GCScrollView::Batch batch(list);
    for (int i = 0; i < count; ++i) {
        // The level comes from the text itself, not from the row number: a text of "30" gives the
        // value 30 and the caption "Lv 30".
        const int value = i == 0 ? 0 : std::atoi(getLevelText(i).c_str());
        const std::string caption =
            i == 0 ? GCTextDb::getInstance()->getGameCenterText(202) : GCCommonUtil::fmtStr("Lv %d", value);
        engine::MenuItemImage* item =
            GCCommonUtil::makeMenuItemImage(GCCommonUtil::gcImageFilePath(17, "btn_rect2_normal.png"),
                                            GCCommonUtil::gcImageFilePath(17, "btn_rect2_touch.png"),
                                            [this](engine::Ref* sender) { clickSelect(sender); });
        if (!item) continue;
        // Holds the level, not the row index, so clickSelect needs no lookup.
        item->setTag(value);
        const Size itemSize = item->getContentSize();
        engine::Label* label = engine::Label::createWithTTF(caption, "fonts/GodoB.ttf", 48);
        GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(1));
        label->setPosition(Vec2(itemSize.width / 2, itemSize.height / 2));
        item->addChild(label);
        item->setPosition(Vec2(itemSize.width / 2, itemSize.height / 2));
        // Each button gets a menu of its own size, and that menu is the list's row.
        GCScrollMenu* menu = GCScrollMenu::create();
        menu->setIgnoreAnchorPointForPosition(false);
        menu->setAnchorPoint(Vec2(0.5f, 0.5f));
        menu->setContentSize(itemSize);
        menu->addChild(item);
        list->addItem(menu);
    }
    list->scrollTop();
}

void FranChiseSignConditionPopUp::clickSelect(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node counts as 0, the same value as "no minimum".
    choose(node ? node->getTag() : 0);
}
