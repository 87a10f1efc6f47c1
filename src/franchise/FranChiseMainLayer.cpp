/*
 * Assembles the tabbed franchise window and switches between its content layers. create runs init,
 * then setImage, which builds the frame, the tab bar and the four contents and puts the window on
 * the back-key stack. A tab tap arrives in clickTap, where the sender's tag decides which content
 * is visible and which one requests its data. The close button, the back key, leaving the scene
 * and destruction all end in leaveKeyBackStack, whose flag lets the entry be popped only once.
 */
#include "franchise/FranChiseMainLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseRankingLayer.h"
#include "franchise/FranChiseRecommendLayer.h"
#include "franchise/FranChiseSearchLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/ProgressManager.h"

using engine::Size;
using engine::Vec2;

namespace {
std::string picture(const char* file) {
    return GCCommonUtil::gcImageFilePath(17, file);
}
// A missing picture is replaced by a plain node of the same size, so whatever is placed relative
// to it keeps its position.
engine::Node* stretchable(const char* file, const Size& size) {
    engine::Scale9Sprite* s = engine::Scale9Sprite::create(picture(file));
    engine::Node* node = s ? static_cast<engine::Node*>(s) : engine::Node::create();
    node->setContentSize(size);
    return node;
}
}  // namespace

FranChiseMainLayer* FranChiseMainLayer::create(const std::string& userId) {
    auto* layer = new FranChiseMainLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    // The user id is set before setImage runs, and the visit is reported further down only for a
    // window whose init succeeded.
    layer->_userId = userId;
    layer->setImage();
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->autorelease();
    AdjustManager::getInstance()->retention("frn_visit");
    IgawManager::getInstance()->retention("frn_visit");
    return layer;
}

FranChiseMainLayer::~FranChiseMainLayer() {
    leaveKeyBackStack();
}

bool FranChiseMainLayer::init() {
    return engine::LayerColor::init();
}

// Meant to run once per window: a second call would add every child again and register a second
// back-key entry, while the flag allows only one pop.
void FranChiseMainLayer::setImage() {
    ProgressManager::getInstance()->showProgressWheel();
    const Size win = getContentSize();
    const float extra = GCInfo::getInstance()->getAdditionalWidth();

    engine::Sprite* banner = engine::Sprite::create(picture("bg_franchise_top.png"));
    if (banner) {
        FitNodeByWidth(banner, win.width);
        // Anchored at its top edge, so the banner hangs from the top of the window whatever height
        // the scaling gives it.
        banner->setAnchorPoint(Vec2(0.5f, 1));
        banner->setPosition(Vec2(win.width / 2, win.height));
        addChild(banner);
    }
    engine::Node* table = stretchable("bg_table.png", Size(1920 + extra, 918));
    table->setAnchorPoint(Vec2(0.5f, 0));
    table->setPosition(Vec2(win.width / 2, 0));
    addChild(table);
    const Size tableSize = table->getContentSize();
    const Vec2 tableCentre(tableSize.width / 2, tableSize.height / 2);
    engine::Node* inner = stretchable("bg_innertable.png", Size(1790 + extra, 742));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(tableCentre);
    table->addChild(inner);

    // The title starts 20 to the right of the cut-in picture: a cut-in 300 wide puts it at 320.
    // Without the picture it starts at 40.
    float titleX = 40;
    if (engine::Sprite* cutin = engine::Sprite::create(picture("franchise_cutin.png"))) {
        cutin->setAnchorPoint(Vec2(0, 1));
        cutin->setPosition(Vec2(0, win.height));
        addChild(cutin);
        titleX = cutin->getContentSize().width + 20;
    }
    _title =
        engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(36), "fonts/GodoB.ttf", 60);
    _title->setAnchorPoint(Vec2(0, 0.5f));
    _title->setPosition(Vec2(titleX, win.height - 78));
    addChild(_title);

    if (engine::Node* exit = GCCommonUtil::makeControlButtonLabelSprite(
            picture("btn_exit_normal.png"), "", LabelTypeManager::getInstance()->preset(1), this,
            cccontrol_selector(FranChiseMainLayer::clickClose))) {
        exit->setPosition(Vec2(win.width - 78, win.height - 78));
        addChild(exit);
    }

    // Tabs in tag order: ranking, recommendations, search, own franchise.
    const struct {
        int text;
        bool clickNew;
    } tabs[] = {{37, true}, {38, true}, {39, false}, {41, false}};
    // The callback reaches clickTap, which checks each content layer for null, as those layers are
    // created only after the bar.
    _tapLayer = GCTapLayer::create([this](engine::Ref* sender) { clickTap(sender); }, 1, 0);
    for (const auto& tab : tabs) {
        _tapLayer->addToggleLayer(GCToggleLayer::create(
            GCTextDb::getInstance()->getGameCenterText(tab.text), picture("tab_inactive_normal.png"),
            picture("tab_active_normal.png"), LabelTypeManager::getInstance()->preset(1),
            LabelTypeManager::getInstance()->preset(1), tab.clickNew));
    }
    // Standing on the table's top edge (22 over it), its right end at 1741 + extra width.
    const Size bar = _tapLayer->getContentSize();
    _tapLayer->setIgnoreAnchorPointForPosition(false);
    _tapLayer->setAnchorPoint(Vec2(1, 0));
    // The bar is a child of the window, not of the table. The table stands at the window's bottom,
    // so its height serves as a window height as well: 918 - 22 = 896.
    _tapLayer->setPosition(Vec2(1741 + extra, tableSize.height - 22));
    _tapLayer->setNewNormalPosition(Vec2(bar.width / 4 - 20, bar.height - 20));
    _tapLayer->setNewSelectPosition(Vec2(bar.width / 4 - 20, bar.height - 10));
    addChild(_tapLayer, 1);

    _rankingLayer = FranChiseRankingLayer::create();
    _recommendLayer = FranChiseRecommendLayer::create();
    _searchLayer = FranChiseSearchLayer::create();
    _infoLayer = FranChiseInfoLayer::create();
    engine::Node* contents[] = {_rankingLayer, _recommendLayer, _searchLayer, _infoLayer};
    // A content layer that could not be created is skipped, and its tab then shows nothing. The
    // others become children of the table, so tableCentre is in the right coordinates, and the
    // ranking is the one visible at first.
    for (engine::Node* content : contents) {
        if (!content) continue;
        content->setIgnoreAnchorPointForPosition(false);
        content->setAnchorPoint(Vec2(0.5f, 0.5f));
        content->setPosition(tableCentre);
        content->setVisible(content == _rankingLayer);
        table->addChild(content);
    }

    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    _onKeyBackStack = true;
    ProgressManager::getInstance()->hideProgressWheel();
}

void FranChiseMainLayer::clickClose(engine::Ref*, engine::extension::Control::EventType) {
    close();
}

// The tags 0 to 3 follow the order of the tab table, so a tab moved there has to be moved here
// too. A sender that is no node counts as -1 and changes nothing, though the sound has already
// played.
void FranChiseMainLayer::clickTap(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_switch_02_1depth.ogg");
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    if (tag < 0 || tag > 3) return;
    if (_rankingLayer) _rankingLayer->setFranChiseVisible(tag == 0);
    if (_recommendLayer) _recommendLayer->setFranChiseVisible(tag == 1);
    if (_searchLayer) _searchLayer->setFranChiseVisible(tag == 2);
    if (_infoLayer) _infoLayer->setVisible(tag == 3);
    // Requests come after the switch and are repeated on each call, so reopening a tab asks for
    // fresh data. The search tab requests nothing here.
    if (tag == 0 && _rankingLayer) _rankingLayer->requestRankData();
    if (tag == 1 && _recommendLayer) _recommendLayer->requestRecommendListdata();
    if (tag == 3 && _infoLayer) _infoLayer->requestFranChiseInfo();
}

// removeFromParent comes last because it may release the final reference to the window; no member
// may be touched after it.
void FranChiseMainLayer::close() {
    leaveKeyBackStack();
    removeFromParent();
}

void FranChiseMainLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    // Compared as plain numbers: 6 and 47 close the window, other keys are ignored.
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) close();
}

// Covers a window that leaves the scene without close, for instance when the scene itself is
// replaced. After close the flag is already down and this pops nothing.
void FranChiseMainLayer::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

void FranChiseMainLayer::leaveKeyBackStack() {
    if (!_onKeyBackStack) return;
    // Lowered before the pop, so a nested call returns at once. The hasInstance test keeps a late
    // destructor from calling getInstance when there is no manager.
    _onKeyBackStack = false;
    if (GCKeyBackManager::hasInstance()) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}
