/*
 * Celebrates a new level: shows its rewards and the products it unlocks, sets off fireworks while
 * on stage, and may bring up another popup or an ad when it leaves. init lays everything out from
 * the database and keeps the level, which editionFollowUp needs at the end. onEnter starts a
 * one-key timer whose step draws a new wait and schedules itself again. Each product tile carries
 * its number as a tag, and a tap on an object tile uses it to open the shop.
 */
#include "game/ui/popup/LevelUpPopupLayer.h"

#include <cstdlib>

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "factory/ParticleFactory.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/popup/EvaluatePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/ReviewLeadPopupLayer.h"
#include "game/ui/shop/MiniShopLayer.h"
#include "platform/AdManager.h"

using namespace engine;

namespace {

constexpr const char* kFireworkKey = "LevelUpPopupLayer::effectStep";
const Size kTableSize(1314, 1029);
constexpr float kRowHeight = 458;
constexpr float kRewardScale = 2.0f;
constexpr float kRewardSpread = 240;
constexpr int kSoundButton = 32;

// The product tables in their row order, kind 0 to 3.
constexpr const char* kProductTables[] = {"t_product_expand", "t_product_object", "t_product_background",
                                          "t_product_costume"};
// This is the position of t_product_object in the table list above, so the two have to change
// together.
constexpr int kKindObject = 1;

// Gives between 0.2 and 0.5 seconds; a random value of 0.5 gives 0.35.
float nextWait() {
    return rand_0_1() * 0.3f + 0.2f;
}

Label* centred(int style, const std::string& text, const Vec2& at) {
    Label* label = LabelFactory::create(style, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP);
    if (label) label->setPosition(at);
    return label;
}

}  // namespace

LevelUpPopupLayer* LevelUpPopupLayer::create(int level) {
    return createWithInit<LevelUpPopupLayer>(level);
}

bool LevelUpPopupLayer::init(int level) {
    if (!initWithStyle(1, kTableSize, DownDic::getInstance()->get("level_up"), true)) return false;
    _level = level;
    // The reward stands in the row of the level below: reaching level 5 shows the amounts of row
    // 4. Without such a row both amounts are 0 and no reward bar appears. The amounts are only
    // displayed here, not paid.
    LevelData* row = DataDB::getInstance()->getLevelData(level - 1);
    const int gold = row ? row->getRewardGold() : 0;
    const int ruby = row ? row->getRewardRuby() : 0;
    const Rect t = getTableRect();
    const float mx = t.origin.x + t.size.width * 0.5f;

    if (Label* l = centred(52, fmtStr("Level %s", commifyStr(level).c_str()), Vec2(mx, t.origin.y + 811)))
        addChild(l);

    if (gold > 0) _rewardBars.push_back(RewardInfoBar::create(RewardInfo(2, 0, gold)));
    if (ruby > 0) _rewardBars.push_back(RewardInfoBar::create(RewardInfo(4, 0, ruby)));
    for (size_t i = 0; i < _rewardBars.size(); ++i) {
        Node* bar = _rewardBars[i];
        if (!bar) continue;
        // A single bar is centred, be it gold or ruby; with two, gold goes 240 to the left and
        // ruby 240 to the right. A bar that could not be made still counts in the size, so the
        // other one keeps its side.
        const float dx = _rewardBars.size() == 1 ? 0 : (i == 0 ? -kRewardSpread : kRewardSpread);
        bar->setScale(kRewardScale);
        bar->setAnchorPoint(Vec2(0.5f, 0.5f));
        bar->setPosition(Vec2(mx + dx, t.origin.y + 685));
        addChild(bar);
    }

    if (Label* l = centred(43, DownDic::getInstance()->get("product_new"), Vec2(mx, t.origin.y + 569)))
        addChild(l);

    Scale9Sprite* list = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png");
    if (!list) list = Scale9Sprite::createOrPlaceholder("popup_listtable9.png");
    if (list) {
        list->setContentSize(Size(t.size.width - 42, 508));
        list->setAnchorPoint(Vec2(0.5f, 0));
        list->setPosition(Vec2(mx, t.origin.y + 27));
        addChild(list);
    }

    for (int kind = 0; kind < 4; ++kind) {
        // Takes the products that unlock at exactly this level and have is_purchase above 0. Kind
        // 1 at level 7 asks t_product_object for unlock_level=7. Going through the kinds in turn
        // also groups the tiles by table, ordered by number within each.
        const std::vector<int> numbers = DataDB::getInstance()->getDataNoList(
            fmtStr("SELECT no FROM %s WHERE unlock_level=%d AND is_purchase>0 ORDER BY no",
                   kProductTables[kind], level));
        for (int number : numbers) {
            // Stays empty for the other three kinds, so tapping their tiles opens nothing.
            ccMenuCallback callback;
            if (kind == kKindObject) callback = [this](Ref* s) { objectBuyCallback(s); };
            LevelUpListItem* tile = LevelUpListItem::create(kind, number, callback);
            if (tile) _tiles.pushBack(tile);
        }
    }
    extension::ScrollView* scroll = popupkit::cardRow(Size(t.size.width - 96, kRowHeight), _tiles, 0);
    scroll->setPosition(Vec2(t.origin.x + 48, t.origin.y + 49));
    addChild(scroll);
    return true;
}

void LevelUpPopupLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(kSoundOpen, false);
    scheduleFirework();
}

void LevelUpPopupLayer::scheduleFirework() {
    schedule([this](float dt) { effectStep(dt); }, nextWait(), kFireworkKey);
}

void LevelUpPopupLayer::effectStep(float) {
    const Size win = Director::getInstance()->getWinSize();
    if (ParticleSystemQuad* p = ParticleFactory::create(kParticleFirework)) {
        p->setPosition(Vec2(rand_0_1() * win.width, rand_0_1() * win.height));
        // Without an effect layer the particle gets no parent and is not seen, though the sound
        // below still plays.
        if (_effectLayer) {
            _effectLayer->addChild(p);
            // Each firework removes itself after two seconds. At an average wait of 0.35 seconds
            // about six are alive at once, instead of piling up for as long as the popup is open.
            p->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create()));
        }
    }
    SoundManager::getInstance()->playSoundByNo(kSoundFirework, false);
    // A timer keeps the interval it was scheduled with, so it is replaced after every step to make
    // the rhythm irregular. The key is reused, which is why the old timer has to go before the new
    // one is set.
    unschedule(kFireworkKey);
    scheduleFirework();
}

void LevelUpPopupLayer::onExit() {
    PopupLayer::onExit();
    // Called from onExit rather than from a button, so the follow-up does not depend on how the
    // popup was closed.
    editionFollowUp();
}

void LevelUpPopupLayer::editionFollowUp() {
    // Each edition has its own follow-up, and editions other than these two get none. In the
    // global one, the first target equal to the level puts up the popup and returns, so a level
    // listed twice still asks once.
    if (edition::is(edition::Global)) {
        for (int i = 1; i <= 5; ++i) {
            if (std::atoi(DownDic::getInstance()->get(fmtStr("gl_evaluate_targetlevel_%d", i))) != _level)
                continue;
            objmenu::addToRunningScene(EvaluatePopupLayerNoReward::create());
            return;
        }
    } else if (edition::is(edition::KoreaFree)) {
        // ReviewLeadPopupLayer refuses levels that are not a target and players who have already
        // pressed its review button. The ad takes its place then, so the player never gets both.
        if (!objmenu::addToRunningScene(ReviewLeadPopupLayer::create(_level)))
            AdManager::getInstance()->showInterstitialAd(AdManager::LEVEL_UP_POPUP);
    }
}

void LevelUpPopupLayer::objectBuyCallback(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    // The tag is the product number that LevelUpListItem::init stored on the tile.
    objmenu::addToRunningScene(MiniShopLayer::createByProduct(node->getTag()));
}

// ---- LevelUpListItem ----

LevelUpListItem* LevelUpListItem::create(int kind, int number, const ccMenuCallback& callback) {
    return createWithInit<LevelUpListItem>(kind, number, callback);
}

bool LevelUpListItem::init(int, int number, const ccMenuCallback& callback) {
    Sprite* picture = Sprite::createWithSpriteFrameName("shop_producttable.png");
    if (!picture || !initWithNormalSprite(picture, nullptr, nullptr, callback)) return false;
    NamedButton(this, "shop_producttable.png", std::to_string(number));
    const Size s = getContentSize();
    // Set before the product is looked up, so the tile can be identified even when its data is
    // missing.
    setTag(number);
    ProductData* product = DataDB::getInstance()->getProductData(number);
    // A product without data is not a failure: the tile stays in the row with its background only.
    if (!product) return true;
    // The name wraps within the tile's width less 32; the height of 0 sets no limit on its lines.
    if (Label* name = LabelFactory::create(22, product->getName(), Size(s.width - 32, 0),
                                           TextHAlignment::CENTER, TextVAlignment::TOP)) {
        name->setPosition(Vec2(s.width * 0.5f, s.height - 51));
        addChild(name);
    }
    if (Sprite* icon = Sprite::create(product->getIconFullPath())) {
        FitNodeByHeight(icon, 280);
        icon->setPosition(Vec2(s.width * 0.5f, 182));
        addChild(icon);
    }
    return true;
}
