/*
 * Shows the franchise ranking as a bar of size buttons, a slot for the player's own rank and a
 * scrolling list. `init` builds these areas once and sends the first request; `setJsonData` then
 * fills them from each reply. A size button stores its index in `sizeType` and asks again, and so
 * does the callback given to a profile popup, for the size chosen last. The areas are placed with
 * the additional width from `GCInfo`, so the layout and the reply handling must use the same
 * value.
 */
#include "franchise/FranChiseRankingLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "franchise/FranChiseListRow.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
const engine::Color4B kClear(0, 0, 0, 0);
const float kRowWidth = 1587;
const float kTallList = 720;
const float kShortList = 540;
}  // namespace

FranChiseRankingLayer* FranChiseRankingLayer::create() {
    return engine::createWithInit<FranChiseRankingLayer>();
}

// The areas are built before the request goes out, because `setJsonData` uses them without null
// checks.
bool FranChiseRankingLayer::init() {
    if (!LayerColor::init()) return false;
    setImage();
    setIgnoreAnchorPointForPosition(false);
    requestRankData();
    return true;
}

void FranChiseRankingLayer::setImage() {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    setContentSize(Size(1920 + extra, 918));

    // The size bar grows to the left from its right end.
    sizeBarLayer = engine::LayerColor::create(kClear, 0, 109);
    sizeBarLayer->setIgnoreAnchorPointForPosition(false);
    sizeBarLayer->setAnchorPoint(Vec2(1, 0.5f));
    sizeBarLayer->setPosition(Vec2(1733 + extra, 846));
    addChild(sizeBarLayer);

    if (engine::Sprite* background =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "bg_franchise_rank.png"))) {
        background->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(background);
    }

    ownRankLayer = engine::LayerColor::create(kClear, kRowWidth + extra, 159);
    ownRankLayer->setIgnoreAnchorPointForPosition(false);
    ownRankLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
    ownRankLayer->setPosition(Vec2(extra / 2 + 991, 680));
    addChild(ownRankLayer);

    rankScrollView = GCScrollView::create(Size(kRowWidth + extra, kTallList), 20, false);
    rankScrollView->setBounceable(true);
    rankScrollView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    rankScrollView->setIgnoreAnchorPointForPosition(false);
    rankScrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    rankScrollView->setPosition(Vec2(extra / 2 + 991, 420));
    addChild(rankScrollView);
}

void FranChiseRankingLayer::requestRankData() {
    GCPacketUtil::getInstance()->requestFranChiseRankingList(this, sizeType);
}

// Handles the first reply and later ones alike, so what an earlier reply put into the size bar and
// the own-rank slot is cleared first. Only the first element of "own_rank" is shown.
void FranChiseRankingLayer::setJsonData(const Json::Value& reply) {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    refreshFranchiseSizeImage(franchiselist::listOf(reply, "size_list"));

    ownRankLayer->removeAllChildren();
    const Json::Value& own = franchiselist::listOf(reply, "own_rank");
    if (!own.empty()) {
        // The list gives way to the own row. At 720 high around 420 it covers 60 to 780; at 540
        // around 330 it covers 60 to 600, just under the own row, whose slot starts at 600.5. The
        // bottom edge stays at 60.
        rankScrollView->resetViewSize(Size(kRowWidth + extra, kShortList));
        rankScrollView->setPosition(Vec2(extra / 2 + 991, 330));
        engine::Node* row = addRankNode(true, own[0]);
        row->setIgnoreAnchorPointForPosition(false);
        row->setAnchorPoint(Vec2(0.5f, 0.5f));
        row->setPosition(
            Vec2(ownRankLayer->getContentSize().width / 2, ownRankLayer->getContentSize().height / 2));
        ownRankLayer->addChild(row);
    } else {
        rankScrollView->resetViewSize(Size(kRowWidth + extra, kTallList));
        rankScrollView->setPosition(Vec2(extra / 2 + 991, 420));
    }
    GCScrollView::Batch batch(rankScrollView);
    for (const Json::Value& entry : franchiselist::listOf(reply, "rank_list"))
        rankScrollView->addItem(addRankNode(false, entry));
    rankScrollView->scrollTop();
}

// `width` is the right edge of what has been placed so far. A caption 100 wide brings it to 120; a
// first button 80 wide starts at 140 and brings it to 220, and the next starts at 240.
void FranChiseRankingLayer::refreshFranchiseSizeImage(const Json::Value& sizeList) {
    sizeBarLayer->removeAllChildren();
    const float middle = sizeBarLayer->getContentSize().height / 2;
    float width = 0;
    engine::Label* caption = franchiselist::label(GCTextDb::getInstance()->getGameCenterText(185), 42);
    caption->setAnchorPoint(Vec2(0, 0.5f));
    caption->setPosition(Vec2(width, middle));
    sizeBarLayer->addChild(caption);
    width += caption->getContentSize().width + 20;

    int index = 0;
    for (const Json::Value& name : sizeList) {
        const std::string text = replyval::toText(name);
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_rect_mini_normal.png"), text,
            LabelTypeManager::getInstance()->preset(70), this,
            cccontrol_selector(FranChiseRankingLayer::clickSize));
        // An empty button takes the place of one that could not be made, so the later buttons keep
        // the index of their size.
        if (!button) button = engine::extension::ControlButton::create();
        NamedButton(button, "btn_rect_mini_normal.png", std::to_string(index));
        // The tag equals the index in the name set above, as the increment comes after both.
        // `clickSize` reads it, so the request carries the position in "size_list", not the text.
        button->setTag(index++);
        button->setIgnoreAnchorPointForPosition(false);
        button->setAnchorPoint(Vec2(0, 0.5f));
        button->setPosition(Vec2(width + 20, middle));
        sizeBarLayer->addChild(button);
        width += button->getContentSize().width + 20;
    }
    // The width is known only now. The bar is anchored at its right end, so a width of 220 reaches
    // from 1513 to 1733 when there is no additional width.
    sizeBarLayer->setContentSize(Size(width, sizeBarLayer->getContentSize().height));
}

// `sizeType` keeps its value between requests, so a later refresh asks for the same size.
void FranChiseRankingLayer::clickSize(engine::Ref* sender, EventType) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    sizeType = node->getTag();
    requestRankData();
}

// Only builds the row; the caller places it in the own-rank slot or adds it to the list.
engine::Node* FranChiseRankingLayer::addRankNode(bool own, const Json::Value& entry) {
    return franchiselist::build(entry,
                                own ? franchiselist::RowKind::OwnRanked : franchiselist::RowKind::Ranked,
                                [this](engine::Ref* sender) { clickFranChise(sender); });
}

// The profile popup is added to the scene, not to this layer, so it can outlive the ranking. Its
// callback therefore checks `tab` before it touches `this`, and otherwise reloads the ranking.
// Without a running scene the popup is not shown.
void FranChiseRankingLayer::clickFranChise(engine::Ref* sender) {
    const std::string id = franchiselist::franchiseIdOf(sender);
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    std::weak_ptr<int> tab = alive;
    FranChiseProfileInfo* popup = FranChiseProfileInfo::create(id, [this, tab] {
        if (!tab.expired()) requestRankData();
    });
    if (scene && popup) scene->addChild(popup);
}

// The list's own flag follows the layer's, so asking the list alone gives the same answer.
void FranChiseRankingLayer::setFranChiseVisible(bool visible) {
    setVisible(visible);
    rankScrollView->setVisible(visible);
}
