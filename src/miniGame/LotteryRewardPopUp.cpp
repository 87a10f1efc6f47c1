/*
 * Builds two popups that show prizes in a horizontal strip: one lists the rewards handed to it,
 * the other looks up the list for a gift box and swaps it when another tab is tapped. Each create
 * function stores its data before calling init, so the data are in place when setImage reads them.
 * Both layouts share the local helpers, which tolerate missing pictures, and place their children
 * in the coordinates of the background.
 */
#include "miniGame/LotteryRewardPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "gamecenter/layerUtil/GCPopUpLabel.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCTextDb.h"
#include "miniGame/LotteryPictures.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string text(int number) {
    return GCTextDb::getInstance()->getGameCenterText(number);
}

// The popup frame of the size as the popup's background, at its centre.
engine::Node* addFrame(engine::Node* popup, const Size& size) {
    // Without the frame picture a plain node takes the same size, because the layouts work out
    // their positions from the background's content size.
    engine::Scale9Sprite* frame = GCCommonUtil::makeBackgroundPopUpImage(size, "", false);
    engine::Node* background = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    if (!frame) background->setContentSize(size);
    background->setPosition(popup->getContentSize().width / 2, popup->getContentSize().height / 2);
    popup->addChild(background);
    return background;
}

// A null child is passed through as null, so a factory call that may fail can be nested straight
// in the arguments. Callers that need the child afterwards test the result.
engine::Node* addAt(engine::Node* parent, engine::Node* child, const Vec2& at) {
    if (!child) return nullptr;
    child->setPosition(at);
    parent->addChild(child);
    return child;
}

engine::Node* addPicture(engine::Node* parent, const std::string& name, const Vec2& at) {
    return addAt(parent, engine::Sprite::create(lottery::picture(name)), at);
}

// A label in a style numbered from 0.
engine::Node* addLabel(engine::Node* parent, const std::string& caption, int style, const Vec2& at) {
    return addAt(parent, gcPresetLabel(caption, style + 1), at);
}

// The blank panel at (W / 2, y) of the background and the horizontal prize strip centred on it,
// 50 narrower and 25 lower than the panel.
GCScrollView* addPrizeStrip(engine::Node* background, const Size& blank, float y) {
    // A missing panel picture still leaves a holder of the same size, centred like the panel, for
    // the strip to sit in. A null result means that there is no strip, though the panel has
    // already been added.
    engine::Scale9Sprite* panel =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(3, "bg_blank1_popup.png"));
    engine::Node* holder = panel ? static_cast<engine::Node*>(panel) : engine::Node::create();
    holder->setContentSize(blank);
    if (!panel) holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    addAt(background, holder, Vec2(background->getContentSize().width / 2, y));
    // A panel of 928 x 427 gives a strip of 878 x 402.
    const Size view(blank.width - 50, blank.height - 25);
    GCScrollView* strip = GCScrollView::create(view, 5, false);
    if (!strip) return nullptr;
    strip->setBounceable(true);
    strip->setDirection(engine::extension::ScrollView::Direction::HORIZONTAL);
    // The anchor has to count here, so that the position set below is that of the strip's centre
    // and not of its lower left corner.
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setAnchorPoint(Vec2(0.5f, 0.5f));
    addAt(holder, strip, Vec2(blank.width / 2, blank.height / 2));
    return strip;
}

}  // namespace

// Returns null when allocation or init fails; otherwise the popup is autoreleased and lives on
// only once something retains it, such as a parent node. The onOk callback is handed to init, and
// the OK button built in setImage leads to GCPopUp::clickOk.
LotteryRewardPopUp* LotteryRewardPopUp::create(const std::vector<LotteryRewardData>& rewards,
                                               const std::function<void()>& onOk) {
    auto* popup = new (std::nothrow) LotteryRewardPopUp();
    if (!popup) return nullptr;
    popup->_rewards = rewards;
    if (!popup->init("", text(3), "", onOk, nullptr)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void LotteryRewardPopUp::setImage(const std::string&, const std::string& label1, const std::string&) {
    background = addFrame(this, Size(1000, 765));
    // Hidden while the children are added; popAnimation, the last call here, shows it.
    background->setVisible(false);
    const float mid = background->getContentSize().width / 2;
    addPicture(background, "reward_top.png", Vec2(mid, 747));
    addLabel(background, text(179), 65, Vec2(504, 777));
    engine::Node* ok = addAt(background,
                             GCCommonUtil::makeControlButtonLabelSprite(
                                 GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png"), label1,
                                 lottery::preset(0), this, cccontrol_selector(GCPopUp::clickOk)),
                             Vec2(mid, 84));
    if (ok)
        if (engine::Sprite* line = engine::Sprite::create(lottery::picture("bg_dashline_popup_regular.png")))
            addAt(background, line,
                  Vec2(mid, 84 + ok->getContentSize().height / 2 + line->getContentSize().height / 2 + 20));
    _scrollView = addPrizeStrip(background, Size(928, 427), 417);
    if (_scrollView) {
        // The batch lasts until the end of this block, so the items are added and scrollLeft is
        // called while it is open.
        GCScrollView::Batch batch(_scrollView);
        for (const LotteryRewardData& r : _rewards)
            _scrollView->addItem(
                GCCommonUtil::getRewardPan(lottery::picture("shop_itemtable.png"), r.type, r.qty, r.object));
        _scrollView->scrollLeft();
    }
    popAnimation();
}

// Only the background is scaled, not the popup itself. It starts at a fifth of its size and
// reaches full size in one second, swinging past it before it settles.
void LotteryRewardPopUp::popAnimation() {
    background->setVisible(true);
    background->setScale(0.2f);
    background->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(1.0f, 1.0f)));
}

// The box type counts from 1, and 1 to 3 match the three tabs built in setImage. It decides both
// the tab selected at the start and the first list shown.
LotteryRewardInfoPopUp* LotteryRewardInfoPopUp::create(int giftboxType) {
    auto* popup = new (std::nothrow) LotteryRewardInfoPopUp();
    if (!popup) return nullptr;
    popup->_giftboxType = giftboxType;
    if (!popup->init("", "", "", nullptr, nullptr)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void LotteryRewardInfoPopUp::setImage(const std::string&, const std::string&, const std::string&) {
    background = addFrame(this, Size(1314, 1029));
    const float mid = background->getContentSize().width / 2;
    addPicture(background, "reward_info.png", Vec2(mid, 986));
    addLabel(background, text(180), 66, Vec2(659, 1007));
    addLabel(background, text(181), 67, Vec2(679, 678));
    addAt(background,
          GCCommonUtil::makeControlButtonLabelSprite(lottery::picture("btn_exit_normal.png"), "",
                                                     lottery::preset(0), this,
                                                     cccontrol_selector(GCPopUp::clickClose)),
          Vec2(1272, 986));

    _tapLayer = GCTapLayer::create([this](engine::Ref* tab) { clickTap(tab); }, 1, 80);
    // Each tab carries its box picture, boxes 1 and 3 a little off the centre.
    const Vec2 offsets[] = {Vec2(10, 10), Vec2(0, 0), Vec2(15, 10)};
    for (int box = 1; box <= 3; ++box) {
        GCToggleLayer* tab =
            GCToggleLayer::create("", lottery::picture("tap_1.png"), lottery::picture("tap_2.png"),
                                  lottery::preset(65), lottery::preset(65), true);
        if (!tab) continue;
        const Size t = tab->getContentSize();
        // The picture is a child of the tab, so its position is relative to the tab's lower left
        // corner. On a tab of 300 x 160, box 1 with offset (10, 10) lands at (160, 90).
        addPicture(tab, "gift_" + std::to_string(box) + ".png",
                   Vec2(t.width / 2, t.height / 2) + offsets[box - 1]);
        if (_tapLayer) _tapLayer->addToggleLayer(tab);
    }
    addAt(background, _tapLayer, Vec2(659, 806));
    _scrollView = addPrizeStrip(background, Size(1247, 599), 342);
    // Tabs are selected by an index from 0, so box type 2 selects index 1. The strip already
    // exists at this point, and changeInfos is then called directly, so the first list does not
    // depend on the selection calling clickTap. Should it be filled twice, the second pass
    // replaces the first.
    if (_tapLayer) _tapLayer->setSelectToggleItem(_giftboxType - 1);
    changeInfos();
}

void LotteryRewardInfoPopUp::clickTap(engine::Ref* tab) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_switch_02_1depth.ogg");
    // Tags count from 0 and box types from 1, so tag 2 means box 3. If the sender is not a node,
    // the current type stays and its list is built again.
    if (auto* node = dynamic_cast<engine::Node*>(tab)) _giftboxType = node->getTag() + 1;
    changeInfos();
}

// The old items go first, so that a tab switch replaces the list and does not append to it. A box
// with no entries leaves the strip empty. Scrolling back to the left shows the new list from its
// beginning, wherever the previous one had been dragged.
void LotteryRewardInfoPopUp::changeInfos() {
    if (!_scrollView) return;
    _scrollView->removeAllItem();
    GCScrollView::Batch batch(_scrollView);
    for (const LotteryDBData& entry : GCTextDb::getInstance()->getLotteryList(_giftboxType))
        _scrollView->addItem(GCCommonUtil::getRewardPan(
            lottery::picture("shop_itemtable_2.png"), entry.reward_type, entry.reward_qty, entry.reward_no));
    _scrollView->scrollLeft();
}
