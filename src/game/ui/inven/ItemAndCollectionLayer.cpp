/*
 * Shows the collections as a scrolling list of rows, each with its reward and three item cells,
 * and lets the player trade one of each item for the reward. Rows and cells register with the item
 * manager and refresh themselves from its notices. A tap on a claim button sends a request; only
 * an accepted reply takes the items, flies the reward icons and credits the player. Tags carry the
 * collection and product numbers from the buttons to the callbacks. The outer window supplies the
 * close button and the back key, and is the parent on which the icons fly.
 */
#include "game/ui/inven/ItemAndCollectionLayer.h"

#include <cstdlib>
#include <string>

#include "base/ui/Bar.h"
#include "base/ui/ScrollMenu.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "factory/ParticleFactory.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/shop/ProductSelectLayerItem.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "network/requests/ItemRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "scene/RewardDropFlight.h"
#include "scene/UserGame.h"

using namespace engine;
using namespace engine::extension;

namespace {
constexpr int kNameStyle = 24;
constexpr int kItemNameStyle = 9;
constexpr int kCountStyle = 3;
constexpr int kClaimParticle = 305;
constexpr int kRewardSound = 37;
constexpr int kTapSound = 32;
constexpr float kCellPitch = 203;
constexpr float kDropBelow = 64;
constexpr float kViewWidthLess = 198;
constexpr float kViewHeight = 692;

float extraWidth() {
    return GCInfo::getInstance()->getAdditionalWidth();
}

InvenItemManager* items() {
    return InvenItemManager::getInstance();
}

// The one unit of a notice; only untimed units count for the collection window.
InvenItem* untimedUnit(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    // An added unit is preferred, then a modified one, then a removed one; a notice with none of
    // them gives null.
    InvenItem* unit = added ? added : (modified ? modified : removed);
    return unit && unit->getEndTime() == 0 ? unit : nullptr;
}

// `world` in `node`'s space.
Vec2 inSpaceOf(Node* node, const Vec2& world) {
    return node ? node->convertToNodeSpace(world) : world;
}

// Adds the node to `parent` with its anchor at the point; null passes through.
template <class T>
T* place(T* node, const Vec2& anchor, const Vec2& at, Node* parent) {
    if (!node) return nullptr;
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent->addChild(node);
    return node;
}
}  // namespace

// ---- the item cell ----

CollectionLayerItemItem::CollectionLayerItemItem() {
    // Registered from construction to destruction, whether or not init succeeds. Without the
    // matching detach the manager would go on notifying a destroyed cell.
    items()->attach(this);
}

CollectionLayerItemItem::~CollectionLayerItemItem() {
    items()->detach(this);
}

CollectionLayerItemItem* CollectionLayerItemItem::create(int itemNo, int productNo,
                                                         const ccMenuCallback& callback) {
    return controlrow::create<CollectionLayerItemItem>(itemNo, productNo, callback);
}

// The product number is not used here; the row stores it as the cell's tag.
bool CollectionLayerItemItem::init(int no, int, const ccMenuCallback& callback) {
    Sprite* normal = Sprite::createWithSpriteFrameName("collection_icontable_item.png");
    Sprite* selected = Sprite::createWithSpriteFrameName("collection_icontable_item.png");
    // Checked before the tint, which would otherwise be set on a null sprite.
    if (!normal || !selected) return false;
    selected->setColor(Color3B(166, 166, 166));
    if (!initWithNormalSprite(normal, selected, nullptr, callback)) return false;
    NamedButton(this, "collection_icontable_item.png", std::to_string(no));
    const Size size = getContentSize();
    itemNo = no;
    // The 0 is the end time of untimed units, the same ones untimedUnit lets through, so the first
    // count and later updates agree.
    const int held = items()->getNum(itemNo, 0);
    ItemData* data = DataDB::getInstance()->getItemData(itemNo);
    // An unknown item number is not a failure: the cell lacks its name and picture but still gets
    // a count.
    if (data) {
        place(LabelFactory::create(kItemNameStyle, data->getName(), Size::ZERO, TextHAlignment::LEFT,
                                   TextVAlignment::TOP),
              Vec2(0.5f, 0), Vec2(size.width / 2, size.height + 4), this);
        if (Sprite* icon = Sprite::create(data->getIconFullPath())) {
            icon->setPosition(Vec2(size.width / 2, size.height - 65));
            addChild(icon);
        }
    } else {
        log("[CollectionLayerItemItem] no item %d", itemNo);
    }
    // place hands back the label, or null if none was made, which is why onInvenItemUpdate tests
    // it.
    countLabel = place(LabelFactory::create(kCountStyle, commifyStr(held), Size::ZERO, TextHAlignment::CENTER,
                                            TextVAlignment::CENTER),
                       Vec2(0.5f, 0.5f), Vec2(size.width / 2, 21), this);
    return true;
}

void CollectionLayerItemItem::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    InvenItem* unit = untimedUnit(added, removed, modified);
    // The notice reaches every attached cell, so a cell first drops those about other items.
    if (!unit || unit->getNo() != itemNo || !countLabel) return;
    // The removed unit is still listed while its removal is told: its count is not read.
    countLabel->setString(removed ? "0" : commifyStr(unit->getNum()));
}

// ---- the row ----

CollectionLayerItem::CollectionLayerItem() {
    // Same pairing as in the cell: attached for the whole life of the row, so that no notice goes
    // to a destroyed one.
    items()->attach(this);
}

CollectionLayerItem::~CollectionLayerItem() {
    items()->detach(this);
}

Size CollectionLayerItem::GetSize() {
    return Size(1726 + extraWidth(), kHeight);
}

CollectionLayerItem* CollectionLayerItem::create(int no, const ccMenuCallback& claim,
                                                 const ccMenuCallback& item) {
    return controlrow::create<CollectionLayerItem>(no, claim, item);
}

bool CollectionLayerItem::init(int no, const ccMenuCallback& claim, const ccMenuCallback& item) {
    if (!Node::init()) return false;
    CollectionData* data = DataDB::getInstance()->getCollectionData(no);
    // An unknown collection number fails the row before anything is built; CollectionLayer then
    // logs it and leaves it out.
    if (!data) return false;
    const Size size = GetSize();
    const float e = extraWidth();
    const float midY = kHeight / 2;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    // Must be set before claimable() is asked further down, since that looks up the collection by
    // this number.
    collectionNo = no;

    // The first table spans the whole row. The second is added after it and so lies over its left
    // part; it takes up the extra screen width too.
    const struct {
        const char* frame;
        float width;
    } tables[] = {{"share_itemtable9.png", size.width}, {"share_itemtable9_left.png", 1021 + e}};
    for (const auto& t : tables)
        if (Scale9Sprite* table = Scale9Sprite::createWithSpriteFrameName(t.frame)) {
            table->setContentSize(Size(t.width, kHeight));
            place(table, Vec2::ZERO, Vec2::ZERO, this);
        }
    const bool japan = edition::is(edition::Japan);
    place(LabelFactory::create(kNameStyle, data->getName(), Size(192, 0),
                               japan ? TextHAlignment::LEFT : TextHAlignment::CENTER, TextVAlignment::CENTER),
          Vec2(0.5f, 0.5f), Vec2(138, midY), this);
    // The order matters: the frame is added first so that the collection's own picture is drawn
    // over it.
    for (Sprite* picture : {Sprite::createWithSpriteFrameName("collection_icontable_collection.png"),
                            Sprite::create(data->getIconFullPath())})
        place(picture, Vec2(0.5f, 0.5f), Vec2(352, midY), this);
    // Title and reward bar share the right edge at e / 2 + 732. One stands 8 above the middle and
    // the other hangs 8 below, which leaves a gap of 16 between them.
    place(Sprite::createWithSpriteFrameName("collection_rewardtitle.png"), Vec2(1, 0),
          Vec2(e / 2 + 732, midY + 8), this);
    place(RewardInfoBar::create(data->getRewardInfo()), Vec2(1, 1), Vec2(e / 2 + 732, midY - 8), this);

    if ((_rewardButton = SpriteMenuItem("collection_btn_getreward", claim))) {
        _rewardButton->setPosition(Vec2(e / 2 + 879, midY));
        // collectionRewardCallback reads the collection number back from this tag.
        _rewardButton->setTag(no);
        rewardMenu = Menu::createWithItem(_rewardButton);
    } else {
        // Without a button image an empty menu takes its place, so the calls below have a node to
        // work on.
        rewardMenu = Menu::create();
    }
    rewardMenu->setPosition(Vec2::ZERO);
    addChild(rewardMenu);
    // Sets the state on opening; from then on onInvenItemUpdate keeps it current.
    setRewardMenuVisible(claimable());

    const int itemNos[] = {data->getItemNo1(), data->getItemNo2(), data->getItemNo3()};
    const int productNos[] = {data->getItemProductNo1(), data->getItemProductNo2(),
                              data->getItemProductNo3()};
    // The vector retains the cells until the menu has taken them.
    Vector<MenuItem*> cells;
    for (int k = 0; k < 3; ++k) {
        CollectionLayerItemItem* cell = CollectionLayerItemItem::create(itemNos[k], productNos[k], item);
        if (!cell) continue;
        cell->setAnchorPoint(Vec2(1, 0));
        // Cells run from right to left. With no extra width the row is 1726 wide, so their right
        // edges are at 1664, 1461 and 1258. The place depends on k, so a cell that could not be
        // made leaves its gap and the others do not shift.
        cell->setPosition(Vec2(size.width - 62 - static_cast<float>(k) * kCellPitch, 16));
        // itemCallback opens the product with this number.
        cell->setTag(productNos[k]);
        cells.pushBack(cell);
        _cells.push_back(cell);
    }
    ScrollMenu* menu = ScrollMenu::createWithArray(cells);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

// True when at least one untimed unit of each of the three items is held: counts of 3, 1 and 2
// pass, while 3, 0 and 2 do not. An unknown collection cannot be claimed.
bool CollectionLayerItem::claimable() const {
    CollectionData* data = DataDB::getInstance()->getCollectionData(collectionNo);
    if (!data) return false;
    for (int no : {data->getItemNo1(), data->getItemNo2(), data->getItemNo3()})
        if (items()->getNum(no, 0) < 1) return false;
    return true;
}

// Acts on the menu rather than the button, which also covers a row whose menu is empty.
void CollectionLayerItem::setRewardMenuVisible(bool visible) {
    if (rewardMenu) rewardMenu->setVisible(visible);
}

void CollectionLayerItem::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    InvenItem* unit = untimedUnit(added, removed, modified);
    // The collection is looked up only when there is a unit, and the row ignores items that are
    // not part of it.
    CollectionData* data = unit ? DataDB::getInstance()->getCollectionData(collectionNo) : nullptr;
    if (!data || !data->containsItem(unit->getNo())) return;
    // The removed unit is still listed while its removal is told: the counts are not read again.
    setRewardMenuVisible(removed ? false : claimable());
}

// ---- the list ----

CollectionLayer* CollectionLayer::create() {
    return controlrow::create<CollectionLayer>();
}

bool CollectionLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Director::getInstance()->getVisibleSize();
    const fullscreen::FrameRow& row = fullscreen::row(fullscreen::Kind::Collection);
    _frame = fullscreen::build(this, row, nullptr);

    // Rows come in the database's show order, hidden collections left out. A row that fails is
    // logged and skipped, and since positions follow the index in _rows, the rows after it close
    // up.
    for (int no : DataDB::getInstance()->getDataNoList(
             "SELECT no FROM t_collection WHERE is_show=1 ORDER BY show_order")) {
        if (CollectionLayerItem* item = CollectionLayerItem::create(
                no, [this](Ref* sender) { collectionRewardCallback(sender); },
                [this](Ref* sender) { itemCallback(sender); }))
            _rows.push_back(item);
        else
            log("[CollectionLayer] no row for collection %d", no);
    }
    const Size rowSize = CollectionLayerItem::GetSize();
    const float pitch = CollectionLayerItem::kHeight + kRowGap;
    // The gap after the last row is taken off, so three rows give three heights and two gaps. With
    // no rows the height is 0, as the formula would give a negative one.
    const float height = _rows.empty() ? 0 : static_cast<float>(_rows.size()) * pitch - kRowGap;
    Node* container = Node::create();
    container->setContentSize(Size(rowSize.width, height));
    for (size_t i = 0; i < _rows.size(); ++i) {
        // y counts upwards, so the first row hangs from the top of the container and later ones go
        // down by one pitch each. The half height is there because a row is anchored at its
        // middle.
        _rows[i]->setPosition(Vec2(
            rowSize.width / 2, height - CollectionLayerItem::kHeight / 2 - static_cast<float>(i) * pitch));
        container->addChild(_rows[i]);
    }
    const Size view(win.width - kViewWidthLess, kViewHeight);
    const Rect& inner = _frame.innerRect;
    _scrollView = ScrollView::create(view, container);
    _scrollView->setDirection(ScrollView::Direction::VERTICAL);
    _scrollView->setPosition(Vec2(win.width / 2 - view.width / 2, inner.getMidY() - view.height / 2));
    // The minimum offset lines up the top of the container with the top of the view, so the list
    // opens at its first row.
    _scrollView->setContentOffset(_scrollView->minContainerOffset(), false);
    addChild(_scrollView);

    _bars = fullscreen::addBars(this, row);
    // The bars come back as plain nodes; the casts pick out the three that dropReward uses as
    // targets.
    for (Node* bar : _bars) {
        if (auto* xp = dynamic_cast<PlayerXpBar*>(bar)) xpBar = xp;
        if (auto* gold = dynamic_cast<PlayerGoldBar*>(bar)) goldBar = gold;
        if (auto* ruby = dynamic_cast<PlayerRubyBar*>(bar)) rubyBar = ruby;
    }
    return true;
}

// Null when the collection has no row in the list.
CollectionLayerItem* CollectionLayer::getRow(int collectionNo) const {
    for (CollectionLayerItem* r : _rows)
        if (r->getCollectionNo() == collectionNo) return r;
    return nullptr;
}

void CollectionLayer::collectionRewardCallback(Ref* sender) {
    auto* button = dynamic_cast<MenuItem*>(sender);
    if (!button) return;
    const int collectionNo = button->getTag();
    // The event, particle and sound below follow the tap at once and do not wait for the server's
    // answer.
    sendDataCollectionRewardData(collectionNo, button);
    const std::string event = fmtStr("item_exchange_%d", collectionNo);
    AdjustManager::getInstance()->retention(event);
    IgawManager::getInstance()->retention(event);
    if (ParticleSystemQuad* particle = ParticleFactory::create(kClaimParticle)) {
        const Size s = button->getContentSize();
        // The button's centre goes through world space because the button sits deep inside the
        // scrolled container while the particle belongs to this layer.
        particle->setPosition(
            convertToNodeSpace(button->convertToWorldSpace(Vec2(s.width / 2, s.height / 2))));
        addChild(particle);
    }
    SoundManager::getInstance()->playSoundByNo(kRewardSound, false);
}

void CollectionLayer::sendDataCollectionRewardData(int collectionNo, MenuItem* button) {
    // The reply carries only the request, so the button is kept here as the start point of the
    // flying icons; each way out of the reply handler clears it again.
    pendingRewardButton = button;
    if (auto* handler = CollectionRewardHandler::create(
            collectionNo, controlrow::replyTo(this, &CollectionLayer::onRecvDataCollectionRewardData)))
        handler->requestWithBlock();
}

void CollectionLayer::onRecvDataCollectionRewardData(CollectionRewardHandler* request) {
    // A refused reply leaves items and player as they were.
    if (!controlrow::accepted(request)) {
        pendingRewardButton = nullptr;
        return;
    }
    const Json::Value& reply = request->getResponseData();
    CollectionData* data = DataDB::getInstance()->getCollectionData(request->getNo());
    if (!data) {
        log("[CollectionLayer] reply for collection %d without a row", request->getNo());
        pendingRewardButton = nullptr;
        return;
    }
    // atol gives 0 for text without a number; the server's time is then converted by
    // ServerManager.
    const long endTime =
        ServerManager::getInstance()->getTime(std::atol(replyval::textOf(reply, "reward_time").c_str()));
    // Takes one untimed unit of each item: 3, 1 and 2 become 2, 0 and 1. The rows and cells follow
    // through onInvenItemUpdate, so this row's claim button goes away with the last unit of the
    // second item.
    for (int no : {data->getItemNo1(), data->getItemNo2(), data->getItemNo3()}) items()->addNum(no, 0, -1);
    const RewardInfo reward = data->getRewardInfo();
    // The claim button may have been hidden by now, but it keeps its parent and position, which is
    // what dropReward needs.
    dropReward(reward, pendingRewardButton);
    bool levelledUp = false;
    PlayerUser::getInstance()->plusReward(reward, endTime, &levelledUp);
    // The popup goes on the running scene rather than this layer, so it lies outside the list and
    // its window.
    if (levelledUp)
        if (Scene* scene = Director::getInstance()->getRunningScene())
            if (LevelUpPopupLayer* popup = LevelUpPopupLayer::create(PlayerUser::getInstance()->getLevel()))
                scene->addChild(popup);
    pendingRewardButton = nullptr;
}

void CollectionLayer::dropReward(const RewardInfo& reward, Node* source) {
    Node* host = getParent();
    // Without a parent on either side there is no space to convert from or to, so nothing flies;
    // the reward is still credited by the caller.
    if (!source || !source->getParent() || !host) return;
    // The icons fly above the list, on the window; positions are in the window's space.
    const Vec2 startWorld = source->getParent()->convertToWorldSpace(source->getPosition());
    ValueBar* bar = nullptr;
    // Type 1 flies to the experience bar, 2 and 3 to gold, 4 and 5 to ruby. Other types, or a bar
    // that is absent, leave the target null, and the icons then drop 64 straight down: from (500,
    // 400) to (500, 336).
    if (reward.type == 1) bar = xpBar;
    if (reward.type == 2 || reward.type == 3) bar = goldBar;
    if (reward.type == 4 || reward.type == 5) bar = rubyBar;
    const Vec2 endWorld =
        bar ? bar->convertToWorldSpace(bar->getDropPosition()) : startWorld - Vec2(0, kDropBelow);
    flyDropIcons(host, reward, UserGame::dropIconCount(reward), inSpaceOf(host, startWorld),
                 inSpaceOf(host, endWorld));
}

// The tag is the product number set by the row. The tap sound plays even if no popup could be
// made.
void CollectionLayer::itemCallback(Ref* sender) {
    auto* cell = dynamic_cast<Node*>(sender);
    if (!cell) return;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        if (ProductSelectLayerItem* popup = ProductSelectLayerItem::create(cell->getTag()))
            scene->addChild(popup);
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

// ---- the window ----

ItemAndCollectionLayer::ItemAndCollectionLayer()
    : _sheets(fullscreen::row(fullscreen::Kind::ItemAndCollection)) {}

ItemAndCollectionLayer* ItemAndCollectionLayer::create() {
    return controlrow::create<ItemAndCollectionLayer>();
}

bool ItemAndCollectionLayer::init() {
    if (!fullscreen::initBlack(this)) return false;
    // This frame gets the close callback, while CollectionLayer passes null for its own, so
    // closing is left to the window.
    _frame = fullscreen::build(this, fullscreen::row(fullscreen::Kind::ItemAndCollection),
                               [this](Ref* sender) { menuCloseCallback(sender); });
    if (!(_collection = CollectionLayer::create())) return false;
    _collection->setPosition(Vec2::ZERO);
    // Makes this window the parent of the list, and so the host that dropReward flies its icons
    // on.
    addChild(_collection);
    return true;
}

void ItemAndCollectionLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // Takes the same way out as the close button; the null sender is fine because
    // menuCloseCallback does not read it.
    if (code == EventKeyboard::KeyCode::KEY_BACK) menuCloseCallback(nullptr);
}

void ItemAndCollectionLayer::menuCloseCallback(Ref*) {
    fullscreen::close(this, fullscreen::row(fullscreen::Kind::ItemAndCollection));
}
