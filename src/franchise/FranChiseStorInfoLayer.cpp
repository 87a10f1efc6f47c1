/*
 * Builds a modal card for one quest, read from the franchise database at creation, and takes it
 * down again. After the colour layer is initialised, setImage adds the touch listener, the card
 * and its rows, and last puts the layer on the back-key stack. A flag remembers that stack entry,
 * so close, onExit and the destructor can each ask to leave and only the first request has an
 * effect. Rows sit in the card's own coordinates, the upper ones measured from its top edge and
 * the lower ones from its bottom.
 */
#include "franchise/FranChiseStorInfoLayer.h"

#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "franchise/FranChiseStoreText.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/util/GCKeyBackManager.h"

using engine::Size;
using engine::Vec2;

FranChiseStorInfoLayer* FranChiseStorInfoLayer::create(int questNo) {
    auto* layer = new FranChiseStorInfoLayer();
    if (!layer->initWithColor(engine::Color4B(0, 0, 0, 128))) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->setImage(questNo);
    return layer;
}

FranChiseStorInfoLayer::~FranChiseStorInfoLayer() {
    leaveKeyBackStack();
}

void FranChiseStorInfoLayer::setImage(int questNo) {
    // Swallowing takes effect because onTouchBegan claims the touch; together they keep taps from
    // reaching what lies under the card.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);

    FranChiseQuest quest;
    GCFranChiseDb::getInstance()->getFranChiseQuest(quest, questNo);

    const Size win = getContentSize();
    // The layer itself already has alpha 128, so with this one about a quarter of the light behind
    // gets through: (1 - 128/255) squared is roughly 0.25.
    engine::LayerColor* dim =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), win.width, win.height);
    dim->setPosition(Vec2(0, 0));
    addChild(dim);

    // Without the picture an empty 300 by 540 node stands in, so the rows still have a size to be
    // placed by: mid is 150 and the name lands at 540 - 61 = 479.
    engine::Sprite* picture = engine::Sprite::create(storetext::questImage("difficulty_card.png"));
    card = picture ? static_cast<engine::Node*>(picture) : engine::Node::create();
    if (!picture) card->setContentSize(Size(300, 540));
    card->setIgnoreAnchorPointForPosition(false);
    card->setAnchorPoint(Vec2(0.5f, 0.5f));
    card->setPosition(Vec2(win.width / 2, win.height / 2));
    addChild(card);
    const Size c = card->getContentSize();
    const float mid = c.width / 2;

    auto put = [this](engine::Node* node, float x, float y) {
        node->setPosition(Vec2(x, y));
        card->addChild(node);
    };
    // Falls back to an empty sprite of zero width, which is why the licence icon is measured
    // before it is scaled to fit.
    auto picture18 = [](const char* file) {
        engine::Sprite* s = engine::Sprite::create(storetext::questImage(file));
        return s ? s : engine::Sprite::create();
    };
    put(storetext::label(quest.name, 40, 14), mid, c.height - 61);
    engine::Sprite* licence = picture18("icon_ui_license.png");
    if (licence->getContentSize().width > 0) GCCommonUtil::fitNode(licence, Size(42, 42));
    // Icon and number are anchored on their facing sides, so the gap of 8 around the middle stays
    // the same however many digits the number has.
    licence->setAnchorPoint(Vec2(1, 0.5f));
    put(licence, mid - 4, c.height - 119);
    engine::Label* licences = storetext::label(fmtStr("%d", quest.license), 40, 14);
    licences->setAnchorPoint(Vec2(0, 0.5f));
    put(licences, mid + 4, c.height - 119);
    put(storetext::label(storetext::text(502), 30, 14), mid, 352);
    engine::Sprite* point = picture18("icon_ui_point.png");
    point->setScale(0.8f);
    put(point, mid - 88, 298);
    put(storetext::label(fmtStr("%d", quest.point), 40, 14), mid + 45, 298);
    put(storetext::label(storetext::text(503), 30, 14), mid, 212);
    const struct {
        const char* star;
        int bonus;
        float y;
    } stars[] = {{"icon_ui_star_bronze.png", quest.bronzeBonus, 169},
                 {"icon_ui_star_silver.png", quest.silverBonus, 119},
                 {"icon_ui_star_gold.png", quest.goldBonus, 69}};
    for (const auto& s : stars) {
        put(picture18(s.star), mid - 60, s.y);
        put(storetext::label(fmtStr("+%d", s.bonus), 32, 14), mid + 22, s.y);
    }

    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
}

// Removal can drop the last reference to the layer, so it comes last and no member is touched
// after it.
void FranChiseStorInfoLayer::close() {
    leaveKeyBackStack();
    removeFromParent();
}

bool FranChiseStorInfoLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void FranChiseStorInfoLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

// The touch position is not looked at, so a tap on the card closes it as well.
void FranChiseStorInfoLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    close();
}

void FranChiseStorInfoLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

void FranChiseStorInfoLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) close();
}

// Covers removal by another route than close, such as the whole scene going away.
void FranChiseStorInfoLayer::onExit() {
    leaveKeyBackStack();
    engine::LayerColor::onExit();
}

// The flag is cleared before the pop, so a nested or repeated call returns at once. The manager is
// asked for only while it exists, since the destructor also comes through here.
void FranChiseStorInfoLayer::leaveKeyBackStack() {
    if (!onKeyBackStack) return;
    onKeyBackStack = false;
    if (GCKeyBackManager::hasInstance()) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}
