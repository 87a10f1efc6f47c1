/*
 * Builds one shop node: an armature covered by an invisible button, with a panel of labels and a
 * gauge above it. create runs setImage, which makes the children and registers the button menu and
 * the panel with GCZoomDataManager; the destructor takes both out again. Later, refreshBase and
 * refreshStart switch the panel between two sets of visible nodes and restack them, reusing the
 * same labels. A tap reaches clickMapShop, which hands the shop's key to the callback until
 * dontClickShop turns taps off.
 */
#include "franchise/FranChiseMapShop.h"

#include "base/ui/ArmatureEx.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/armature/ArmatureData.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCZoomLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
const float kPanelHeight = 200;

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
}  // namespace

FranChiseMapShop* FranChiseMapShop::create(const std::string& key, const std::string& armatureFile,
                                           const std::string& armatureName, const std::string& animationName,
                                           const Callback& callback) {
    auto* shop = new FranChiseMapShop();
    if (!shop->initWithColor(engine::Color4B(0, 0, 0, 0))) {
        delete shop;
        return nullptr;
    }
    // armatureFile has to be set before setImage, which loads that file, and the destructor uses
    // the same field to unload it. If initWithColor failed above, the field is still empty and
    // nothing is unloaded.
    shop->key = key;
    shop->armatureFile = armatureFile;
    shop->callback = callback;
    shop->setImage(armatureName, animationName);
    // setImage returns no result, so a null armature is the sign that it stopped early. zoomMenu
    // and panel are then still null, and the destructor skips them.
    if (!shop->armature) {
        delete shop;
        return nullptr;
    }
    shop->autorelease();
    return shop;
}

FranChiseMapShop::~FranChiseMapShop() {
    if (!armatureFile.empty())
        engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(armatureFile);
    // The manager was given raw pointers, so both are taken out before the shop's children are
    // released. The check keeps this destructor from calling into a manager that no longer exists.
    if (GCZoomDataManager::hasInstance()) {
        if (zoomMenu) GCZoomDataManager::getInstance()->removeZoomMenu(zoomMenu);
        if (panel) GCZoomDataManager::getInstance()->removeZoomFixedScale(panel);
    }
}

void FranChiseMapShop::setImage(const std::string& armatureName, const std::string& animationName) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armatureFile);
    armature = ArmatureEx::create(armatureName);
    if (!armature) return;
    armature->setAnchorPoint(Vec2(0.5f, 0));
    armature->animationPlay(animationName, -1, -1);
    const Size size = armature->getContentSize();
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    armature->setPosition(Vec2(size.width / 2, 0));
    addChild(armature);

    engine::MenuItemSprite* area =
        NamedButton(GCCommonUtil::makeEmptyButton(
                        size, [this](engine::Ref* sender) { clickMapShop(sender); }, false),
                    armatureName);
    area->setPosition(Vec2(size.width / 2, size.height / 2));
    zoomMenu = GCZoomMenu::create();
    zoomMenu->setIgnoreAnchorPointForPosition(false);
    zoomMenu->setAnchorPoint(Vec2(0.5f, 0.5f));
    zoomMenu->setContentSize(size);
    zoomMenu->setPosition(Vec2(size.width / 2, size.height / 2));
    zoomMenu->addChild(area);
    addChild(zoomMenu, 1);
    GCZoomDataManager::getInstance()->addZoomMenu(zoomMenu);

    panel = engine::Layer::create();
    panel->setContentSize(Size(size.width, kPanelHeight));
    panel->setPosition(Vec2(0, size.height));
    addChild(panel, 2);
    GCZoomDataManager::getInstance()->addZoomFixedScale(panel);

    gaugeBackground = engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "gauge_frn_point_bg.png"));
    if (!gaugeBackground) gaugeBackground = engine::Sprite::create();
    gaugeBackground->setAnchorPoint(Vec2(0.5f, 0));
    gaugeBackground->setPosition(Vec2(size.width / 2, 0));
    gaugeBackground->setVisible(false);
    panel->addChild(gaugeBackground);
    engine::Sprite* bar = engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "gauge_frn_point.png"));
    gauge = engine::ProgressTimer::create(bar ? bar : engine::Sprite::create());
    gauge->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate on x alone make the bar grow from left to
    // right at full height.
    gauge->setMidpoint(Vec2(0, 0.5f));
    gauge->setBarChangeRate(Vec2(1, 0));
    gauge->setPercentage(60);
    const Size back = gaugeBackground->getContentSize();
    gauge->setPosition(Vec2(back.width / 2, back.height / 2));
    gaugeBackground->addChild(gauge);

    engine::Label** labels[] = {&licenseLabel, &pointLabel, &levelLabel, &shopLabel};
    const char* starts[] = {"LISENCE 0 ", "POINT 0 ", "LEVEL 0 ", "SHOP 0 "};
    for (int i = 0; i < 4; ++i) {
        engine::Label* l = engine::Label::createWithTTF(starts[i], "fonts/GodoB.ttf", 32);
        GCCommonUtil::setLabelFontDefinition(l, LabelTypeManager::getInstance()->preset(14));
        l->setAnchorPoint(Vec2(0.5f, 0));
        l->setPositionX(size.width / 2);
        panel->addChild(l, 1);
        *labels[i] = l;
    }
    // Both modes run once with placeholder values: refreshBase fills the name and the captions,
    // then refreshStart keeps that name and leaves the panel in started mode with the gauge at 50
    // percent. The licence and level labels stay hidden until the next refreshBase.
    refreshBase(20, 20, 2, "SHOP NO NAME");
    refreshStart(50, 100);
}

// Reads each height from the bounding box, so a node's scale counts. Heights of 40, 30 and 30 give
// y positions 0, 40 and 70. Visibility is not considered, so callers pass just the nodes of their
// mode, after setting their texts.
void FranChiseMapShop::stack(engine::Node* const* nodes, int count) {
    float y = 0;
    for (int i = 0; i < count; ++i) {
        nodes[i]->setPositionY(y);
        y += nodes[i]->getBoundingBox().size.height;
    }
}

void FranChiseMapShop::refreshBase(int point, int license, int level, const std::string& shopName) {
    gaugeBackground->setVisible(false);
    licenseLabel->setString(fmtChecked(text(236), license));
    pointLabel->setString(fmtChecked(text(235), point));
    // Each level its own caption and style; 1 and 2 share the style.
    const struct {
        int level, text, preset;
    } levels[] = {{1, 240, 26}, {2, 239, 26}, {3, 238, 25}, {4, 237, 1}};
    // Level 3 takes caption 238 and preset 25. A level outside 1 to 4 matches no row and leaves
    // the label's caption and style as they were.
    for (const auto& l : levels) {
        if (l.level != level) continue;
        levelLabel->setString(text(l.text));
        GCCommonUtil::setLabelFontDefinition(levelLabel, LabelTypeManager::getInstance()->preset(l.preset));
    }
    shopLabel->setString(shopName);
    engine::Node* const order[] = {licenseLabel, pointLabel, levelLabel, shopLabel};
    stack(order, 4);
    for (engine::Node* n : order) n->setVisible(true);
}

void FranChiseMapShop::refreshStart(const std::string& shopName, int done, int goal) {
    licenseLabel->setVisible(false);
    levelLabel->setVisible(false);
    shopLabel->setString(shopName);
    pointLabel->setString(fmtChecked(text(235), done));
    engine::Node* const order[] = {gaugeBackground, pointLabel, shopLabel};
    stack(order, 3);
    // The casts avoid integer division, which would turn 30 of 40 into 0 instead of 75 percent. A
    // goal of zero or below gives an empty bar.
    gauge->setPercentage(goal > 0 ? static_cast<float>(done) / static_cast<float>(goal) * 100.0f : 0.0f);
    gaugeBackground->setVisible(true);
}

void FranChiseMapShop::refreshStart(int done, int goal) {
    refreshStart(shopLabel->getString(), done, goal);
}

void FranChiseMapShop::dontClickShop() {
    for (engine::Node* n : {static_cast<engine::Node*>(licenseLabel), static_cast<engine::Node*>(pointLabel),
                            static_cast<engine::Node*>(levelLabel), static_cast<engine::Node*>(shopLabel),
                            static_cast<engine::Node*>(gaugeBackground)})
        n->setVisible(false);
    // Nothing in this class sets this back to true, so taps stay off for the rest of the shop's
    // life, while the armature remains visible.
    clickable = false;
}

void FranChiseMapShop::clickMapShop(engine::Ref*) {
    if (!clickable) return;
    engine::log("CLICK MAP SHOP");
    if (callback) callback(key);
}
