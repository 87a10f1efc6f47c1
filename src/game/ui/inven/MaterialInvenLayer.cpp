/*
 * Fills a scrolling grid with material cards and reacts to taps on them. init() decides which
 * materials get a card, lays the cards out from the window width, then adds the bars, and asks for
 * the tutorial arrow last because focus() looks its card up in the finished menu. The set of cards
 * is fixed at that point; afterwards each card keeps its own count current as an observer of the
 * material manager. A tap travels by the card's tag, which is the material number, to the sell
 * window placed on the running scene.
 */
#include "game/ui/inven/MaterialInvenLayer.h"

#include <string>

#include "base/ui/ScrollMenu.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "game/user/PlayerUser.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr int kMaterialKind = 8;
constexpr int kTapSound = 32;
constexpr int kDescStyle = 76;
constexpr int kArrowUp = 1;
// Space between two rows; the row pitch already contains it, so the grid height takes it off once
// for the last row.
constexpr float kRowGap = 16;
constexpr float kViewHeight = 725;
// Vertical centre of the scroll view: with a height of 725 it spans y 61.5 to 786.5.
constexpr float kViewMidY = 424;
}  // namespace

// ---- the card ----

MaterialInvenLayerItem::MaterialInvenLayerItem() {
    // Attached before init() runs, so a card whose init() fails is attached too; deleting it in
    // create() detaches it again.
    InvenMaterialManager::getInstance()->attach(this);
}

MaterialInvenLayerItem::~MaterialInvenLayerItem() {
    InvenMaterialManager::getInstance()->detach(this);
}

MaterialInvenLayerItem* MaterialInvenLayerItem::create(int materialNo, const ccMenuCallback& callback) {
    auto* card = new MaterialInvenLayerItem();
    if (!card->init(materialNo, callback)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool MaterialInvenLayerItem::init(int materialNo, const ccMenuCallback& callback) {
    IngredientData* data = DataDB::getInstance()->getIngredientData(materialNo);
    // Without a record there is no name or icon to show. create() then returns null and the window
    // leaves this material out of the grid.
    if (!data) {
        log("[MaterialInvenLayerItem] no ingredient %d", materialNo);
        return false;
    }
    const int num = InvenMaterialManager::getInstance()->getNum(materialNo, 0);
    return InvenListItemSmall::init(kMaterialKind, materialNo, 0, data->getName(),
                                    Sprite::create(data->getIconFullPath()), num, true, callback);
}

void MaterialInvenLayerItem::onInvenMaterialUpdate(InvenMaterial*, InvenMaterial*, InvenMaterial* modified) {
    // The update may concern another material, so the number is compared before the count is
    // taken.
    if (modified && modified->getNo() == getNo()) setNum(modified->getNum());
}

// ---- the window ----

MaterialInvenLayer::MaterialInvenLayer() : _sheets(fullscreen::row(fullscreen::Kind::MaterialInven)) {}

MaterialInvenLayer* MaterialInvenLayer::create() {
    auto* layer = new MaterialInvenLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MaterialInvenLayer::init() {
    const fullscreen::FrameRow& row = fullscreen::row(fullscreen::Kind::MaterialInven);
    if (!fullscreen::initBlack(this)) return false;
    const Size win = Director::getInstance()->getVisibleSize();
    _frame = fullscreen::build(this, row, [this](Ref* sender) { menuCloseCallback(sender); });
    if (Label* desc = LabelFactory::create(kDescStyle, DownDic::getInstance()->get("materialinven_desc"),
                                           Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP)) {
        desc->setPosition(Vec2(win.width / 2, row.panelHeight + 30));
        addChild(desc);
    }

    // Held materials, and those unlocked at the player's level even when none is held.
    const int level = PlayerUser::getInstance()->getLevel();
    Vector<MenuItem*> cards;
    for (InvenUnit* unit : InvenMaterialManager::getInstance()->getList()) {
        IngredientData* data = DataDB::getInstance()->getIngredientData(unit->getNo());
        // A unit with count 0 needs a record and a sufficient level: with unlock level 12 it is
        // skipped at level 10 and shown with 0 at level 12. A held unit passes whatever the level.
        if (unit->getNum() < 1 && (!data || level < data->getUnlockLevel())) continue;
        if (MaterialInvenLayerItem* card = MaterialInvenLayerItem::create(
                unit->getNo(), [this](Ref* sender) { listItemCallback(sender); }))
            cards.pushBack(card);
    }

    const Size card = MaterialInvenLayerItem::GetSize();
    const float innerWidth = win.width - row.inner.widthLess;
    // The cast drops the fraction: an inner width of 1700 / 312 gives 5 columns. The minimum of 1
    // keeps the divisions by columns below valid in a very narrow window.
    const int columns = std::max(1, static_cast<int>(innerWidth / kColumnPitch));
    const int n = static_cast<int>(cards.size());
    // Rounds up so that a partly filled row counts: 11 cards in 5 columns make 2 + 1 = 3 rows, and
    // no cards make 0.
    const int rowsCount = n / columns + (n % columns ? 1 : 0);
    // Pitch times count would include a gap after the last column and row, so both are taken off.
    // Three rows are 3 * 372 - 16 = 1100 high.
    const Size grid(columns * kColumnPitch - (kColumnPitch - card.width),
                    rowsCount > 0 ? rowsCount * kRowPitch - kRowGap : 0);
    _grid = Layer::create();
    _grid->setIgnoreAnchorPointForPosition(false);
    _grid->setAnchorPoint(Vec2::ZERO);
    _grid->setContentSize(grid);
    for (int i = 0; i < n; ++i) {
        MenuItem* item = cards.at(static_cast<size_t>(i));
        // Fills left to right and from the top down, with y measured from the lower edge. With 5
        // columns, card 7 lands in column 2 of row 1: 624 right of the first card and 372 below
        // it.
        item->setPosition(Vec2(card.width / 2 + (i % columns) * kColumnPitch,
                               grid.height - (card.height / 2) - (i / columns) * kRowPitch));
    }
    _scrollMenu = ScrollMenu::createWithArray(cards);
    // The menu sits at the grid's origin, so the card positions computed above hold unchanged
    // inside the grid.
    _scrollMenu->setPosition(Vec2::ZERO);
    _grid->addChild(_scrollMenu);
    _scrollView = ScrollView::create(Size(grid.width, kViewHeight), _grid);
    _scrollView->setDirection(ScrollView::Direction::VERTICAL);
    _scrollView->setPosition(Vec2(win.width / 2 - grid.width / 2, kViewMidY - kViewHeight / 2));
    // Starts at the top of the list: the minimum offset is view height minus grid height, for
    // example 725 - 1100 = -375. At offset 0 the lowest rows would show first.
    _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    addChild(_scrollView);

    _bars = fullscreen::addBars(this, row);
    if ((_materialBar = PlayerMaterialBar::create(false))) {
        PlayerMaterialBar* material = _materialBar;
        // The material bar hangs 6 below the first bar and shares its x; a first bar 60 high puts
        // its top edge 74 below the window's top. Without bars it takes a fixed place.
        const Node* levelBar = _bars.empty() ? nullptr : _bars.front();
        material->setAnchorPoint(Vec2(0, 1));
        material->setPosition(levelBar ? Vec2(levelBar->getPositionX(),
                                              win.height - 8 - (levelBar->getContentSize().height + 6))
                                       : Vec2(235, win.height - 8));
        addChild(material);
    }
    LevelMissionTutorialManager* tutorial = LevelMissionTutorialManager::getInstance();
    if (tutorial->isFocusMaterialInvenItem()) focus(tutorial->getFocusMaterialInvenItemNo());
    return true;
}

void MaterialInvenLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

// The back key passes a null sender, so this must not depend on it.
void MaterialInvenLayer::menuCloseCallback(Ref*) {
    fullscreen::close(this, fullscreen::row(fullscreen::Kind::MaterialInven));
}

void MaterialInvenLayer::listItemCallback(Ref* sender) {
    auto* card = dynamic_cast<Node*>(sender);
    if (!card) return;
    const int no = card->getTag();
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
    LevelMissionTutorialManager* tutorial = LevelMissionTutorialManager::getInstance();
    // The arrow goes away only when the tapped card is the one the tutorial points at; a tap on
    // another card leaves it in place.
    if (tutorial->isFocusMaterialInvenItem() && tutorial->getFocusMaterialInvenItemNo() == no) unfocus();
    if (Scene* scene = Director::getInstance()->getRunningScene())
        if (MaterialSellLayer* sell = MaterialSellLayer::create(no)) scene->addChild(sell);
}

void MaterialInvenLayer::focus(int materialNo) {
    // Clears the old arrow first, so there is at most one, and a material without a card ends with
    // none.
    unfocus();
    Node* card = _scrollMenu ? _scrollMenu->getChildByTag(materialNo) : nullptr;
    if (!card) return;
    if ((_focusArrow = LevelMissionTutorialManager::createFocusArrow(card, card, kArrowUp))) {
        card->addChild(_focusArrow);
        // The arrow hangs into the next row: its card is drawn above the others.
        card->setLocalZOrder(static_cast<int>(_scrollMenu->getChildrenCount()));
    }
}

void MaterialInvenLayer::unfocus() {
    if (_focusArrow) _focusArrow->removeFromParent();
    // Reset because the arrow may be destroyed once removed from its parent; it also makes a
    // second call do nothing.
    _focusArrow = nullptr;
}
