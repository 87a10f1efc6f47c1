/*
 * Offers three join ways as stacked buttons and hands the tapped one's number to the opener. Each
 * button's tag is its option number, which click passes to the inherited choose.
 */
#include "franchise/FranChiseSignWayPopUp.h"

#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Vec2;

FranChiseSignWayPopUp* FranChiseSignWayPopUp::create(const Selected& selected) {
    return make<FranChiseSignWayPopUp>(selected);
}

void FranChiseSignWayPopUp::setImage(const std::string&, const std::string&, const std::string&) {
    const float width = 545;
    engine::Node* frame = makeFrame(width, 681, 210);
    // Option 2 at the bottom, each next one above the one before.
    float y = 181;
    // Height of the button placed last, needed for the step to the next one. With buttons 100
    // high, option 2 sits at 181, option 1 at 301 and option 0 at 421.
    float previousHeight = 0;
    for (int k = 2; k >= 0; --k) {
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_rect2_normal.png"),
            GCTextDb::getInstance()->getGameCenterText(203 + k), LabelTypeManager::getInstance()->preset(1),
            this, cccontrol_selector(FranChiseSignWayPopUp::click));
        if (!button) continue;
        button->setTag(k);
        if (k < 2) y += previousHeight + 20;
        button->setPosition(Vec2(width / 2, y));
        frame->addChild(button);
        previousHeight = button->getContentSize().height;
    }
}

void FranChiseSignWayPopUp::click(engine::Ref* sender, EventType) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node counts as option 0.
    choose(node ? node->getTag() : 0);
}
