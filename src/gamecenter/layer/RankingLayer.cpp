/*
 * Builds the ranking tab and turns server replies into rows. The current choice lives in the
 * controls themselves: the period and target buttons carry their value as a tag, and the more
 * button's tag holds the chosen tab. A changed choice goes through requestRankingList, which
 * empties the list, sets _resetScroll and asks for page 0, while the more button calls requestPage
 * directly and leaves the flag alone. setJsonData uses that flag to decide between starting afresh
 * and appending. The reward button has a request of its own, answered in setJsonRankingRewardData.
 */
#include "gamecenter/layer/RankingLayer.h"

#include <string>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "base/util/OutsideUrl.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCSocialTabParts.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCPickerPopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

using engine::Size;
using engine::Vec2;
using namespace gcsocialtab;

namespace {

constexpr const char* kSwitchSound = "gamecenter/sound/fx_ui_switch_02_1depth.ogg";

// The six ranking kinds in tab order; "rank_type" is the index + 1.
struct Kind {
    // The number of the caption's text, looked up with text() when the tabs are built.
    int caption;
    const char* icon;
    int score;  // tab 0: the score of this and last week; the total takes 140
};
// The index is what clickTap stores as the tab and what requestPage sends plus one, so moving an
// entry changes both the tab order and the kind asked for: the help entry at index 3 is requested
// as 4.
const Kind kKinds[] = {
    {133, "icon_rank_career.png", 139},     {134, "icon_rank_salesgold.png", 141},
    {135, "icon_rank_albaaccept.png", 142}, {136, "icon_rank_help.png", 142},
    {67, "icon_rank_follower.png", 143},    {137, "icon_rank_visitor.png", 143},
};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);

void report(const char* event) {
    AdjustManager::getInstance()->retention(event);
    IgawManager::getInstance()->retention(event);
}

// Popups hang on the running scene instead of this layer, so hiding the tab does not hide them.
// With a null node or no running scene nothing is added.
void addToScene(engine::Node* node) {
    if (!node) return;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(node);
}

}  // namespace

RankingLayer* RankingLayer::create() {
    return engine::createWithInit<RankingLayer>();
}

bool RankingLayer::init() {
    if (!LayerColor::init()) return false;
    setImage();
    setIgnoreAnchorPointForPosition(false);
    // Counted once when the layer is made; setRankingVisible reports nothing when the tab is shown
    // again.
    report("rank_visit");
    return true;
}

// The layer holds its own reference to these two nodes, because both are taken out of their
// parents while it lives on. The other controls stay attached and are not released here.
RankingLayer::~RankingLayer() {
    if (_addListButton) _addListButton->release();
    if (_myRankNode) _myRankNode->release();
}

void RankingLayer::setRankingVisible(bool visible) {
    setVisible(visible);
    _scrollView->setVisible(visible);
}

void RankingLayer::setImage() {
    const float e = extraWidth();
    setContentSize(Size(1920 + e, 918));
    addInnerFrame(this, Size(1587 + e, 744), Vec2(e / 2 + 1088, 406), "bg_ranking.png");
    _scrollView = gcsocialtab::addList(this, Size(1587 + e, 540), 20, Vec2(e / 2 + 1088, 312));

    _tapLayer = GCTapLayer::create([this](engine::Ref* sender) { clickTap(sender); }, 0, 0);
    for (int i = 0; i < kKindCount; ++i) {
        GCToggleLayer* tab = GCToggleLayer::create(text(kKinds[i].caption), image("sidetab_inactive.png"),
                                                   image("sidetab_active.png"), preset(8), preset(8), i < 2);
        if (!tab) continue;  // its pictures are missing
        addSprite(tab, kKinds[i].icon, Vec2(35, 48));
        _tapLayer->addToggleLayer(tab);
    }
    _tapLayer->setIgnoreAnchorPointForPosition(false);
    _tapLayer->setAnchorPoint(Vec2(0.5f, 1));
    _tapLayer->setPosition(Vec2(167, 735));
    _tapLayer->setNewPosition(Vec2(7, 90));
    _tapLayer->setToggleLabelAnchorPosition(Vec2(0, 0.5f));
    // Reading the height of one tab is enough, since all of them are made from the same two
    // pictures.
    if (GCToggleLayer* last = _tapLayer->getToggleLayerIndex(_tapLayer->getToggleCount() - 1))
        _tapLayer->setToggleLabelPosition(Vec2(70, last->getContentSize().height / 2));
    _tapLayer->reverseToggleItem();
    _tapLayer->setSelectToggleItem(0);
    addChild(_tapLayer);

    _infoLabel = makeLabel("", 52, engine::TextHAlignment::CENTER);
    _infoLabel->setPosition(Vec2(e / 2 + 1091, 430));
    addChild(_infoLabel);

    _periodButton = addChooser(this, 147, 144, this, cccontrol_selector(RankingLayer::clickRankingPeriod),
                               Vec2(e + 1272, 835), 1);
    _targetButton = addChooser(this, 149, 145, this, cccontrol_selector(RankingLayer::clickRankingTarget),
                               Vec2(e + 1625, 835), 0);
    if (GCInfo::getInstance()->isRankingRewardInfoButton())
        _rewardButton =
            addButton(this, "btn_rect_small_normal.png", 150, 8, this,
                      cccontrol_selector(RankingLayer::clickRankingRewardView), Vec2(e + 917, 835));
    engine::Label* header = makeLabel(text(153), 42, engine::TextHAlignment::LEFT);
    header->setAnchorPoint(Vec2(0, 0.5f));
    header->setPosition(Vec2(208, 835));
    addChild(header);
    createAddListButton();
}

void RankingLayer::createAddListButton() {
    _addListButton = makeMoreItem([this](engine::Ref* sender) { clickAddList(sender); });
}

// The more button doubles as the store of the chosen tab; before it exists, tab 0 is assumed.
int RankingLayer::currentTab() const {
    return _addListButton ? _addListButton->getTag() : 0;
}

// Reads the choice at the moment of the call. A missing button counts as period 1 or target 0, and
// a period other than 1 and 3 asks for the total. Tab 2 with period 3 and target 1, for example,
// becomes requestLastWeekRank(this, 3, 1, pageNo).
void RankingLayer::requestPage(int pageNo) {
    const int period = _periodButton ? _periodButton->getTag() : 1;
    const int kind = currentTab() + 1;
    const int target = _targetButton ? _targetButton->getTag() : 0;
    GCPacketUtil* packets = GCPacketUtil::getInstance();
    if (period == 1)
        packets->requestWeekRank(this, kind, target, pageNo);
    else if (period == 3)
        packets->requestLastWeekRank(this, kind, target, pageNo);
    else
        packets->requestAccumulateRank(this, kind, target, pageNo);
}

void RankingLayer::requestRankingList() {
    _scrollView->removeAllItem();
    // Set before the request because setJsonData reads it when the reply comes; without it the
    // first page would be handled as a continuation and the old scroll offset would be restored.
    _resetScroll = true;
    requestPage(0);
}

void RankingLayer::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // _resetScroll is not set here, so the reply's rows are added below those already listed.
    requestPage(_scrollView->getLastIndex());
}

void RankingLayer::clickTap(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The tag later indexes kKinds in addList, so a value outside 0 to 5 must not get past this
    // point.
    if (!node || node->getTag() < 0 || node->getTag() >= kKindCount) return;
    GameAdaptor::playEffectSound(kSwitchSound);
    _scrollView->removeAllItem();
    // Has to precede requestRankingList: currentTab reads this tag for the request and again, when
    // the reply comes, for the score format.
    _addListButton->setTag(node->getTag());
    _infoLabel->setString("");
    requestRankingList();
}

void RankingLayer::clickRankingPeriod(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    addToScene(GCRankingPeriod::create([this](int period) { requestPeriod(period); }));
}

void RankingLayer::clickRankingTarget(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    addToScene(GCRankingTarget::create([this](int target) { requestTarget(target); }));
}

void RankingLayer::requestPeriod(int period) {
    resetPeriod(period);
    requestRankingList();
}

// Changes only the buttons; requestPeriod is the call that also reloads the list.
void RankingLayer::resetPeriod(int period) {
    if (!_periodButton) return;
    _periodButton->setTag(period);
    // 1 is this week, 2 the total and 3 last week. For another value the caption stays as it was,
    // though the tag has already changed.
    const int caption = period == 1 ? 147 : period == 3 ? 570 : period == 2 ? 146 : 0;
    if (caption) GCCommonUtil::setControlButtonLabelName(_periodButton, text(caption));
    // Last week's ranking offers no target choice. The hidden button keeps its tag, and
    // requestPage still passes it on.
    if (_targetButton) _targetButton->setVisible(period != 3);
}

void RankingLayer::requestTarget(int target) {
    resetTarget(target);
    requestRankingList();
}

void RankingLayer::resetTarget(int target) {
    if (!_targetButton) return;
    _targetButton->setTag(target);
    if (target == 0 || target == 1)
        GCCommonUtil::setControlButtonLabelName(_targetButton, text(target ? 148 : 149));
}

// Handles a first page and a further page alike: the old pinned row is replaced, the rows are
// added, and the scroll position is either reset or restored. The rows are drawn for the tab and
// period chosen when the reply arrives.
void RankingLayer::setJsonData(const Json::Value& reply) {
    engine::extension::ScrollView* view = _scrollView;
    // Taken before the list is touched, while the more button is still in it, so that the growth
    // worked out at the end matches this offset.
    const Vec2 offset = view->getContentOffset();
    const float height = view->getContainer() ? view->getContainer()->getContentSize().height : 0;
    if (_resetScroll)
        _scrollView->removeAllItem();
    else
        unlist(_scrollView, _addListButton);
    _infoLabel->setString("");
    // addMyRank overwrites the pointer, so the previous row must be detached and its reference
    // given back first; otherwise it would stay on screen under the new one and leak.
    if (_myRankNode) {
        _myRankNode->removeFromParent();
        _myRankNode->release();
        _myRankNode = nullptr;
    }

    // The player's own figures stand at the top level of the reply, beside the list. The ID comes
    // from GCInfo, and myRank = 1 makes addList draw the player's style.
    RankNodeData own;
    own.myRank = 1;
    own.rank = replyval::intOf(reply, "rank");
    own.id = GCInfo::getInstance()->getUserId();
    own.nick = replyval::textOf(reply, "nick");
    own.level = replyval::intOf(reply, "level");
    own.point = replyval::int64Of(reply, "point");
    addMyRank(own);

    const Json::Value& rows = jsonval::member(reply, "rank_list");
    const Json::ArrayIndex n = rows.isArray() ? rows.size() : 0;
    {
        // The inner block ends the batch before the item count and the container height are read
        // below.
        GCScrollView::Batch batch(_scrollView);
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            RankNodeData data;
            data.setJsonData(rows[i]);
            _scrollView->addItem(addList(data));
        }
    }
    // Tested before the more button goes in, since that is an item too. It looks at the whole list
    // instead of n, so an empty further page does not put the message over earlier rows.
    if (_scrollView->getItemSize() == 0) _infoLabel->setString(text(123));
    // 20 rows or more bring the button back for another page; 19 or fewer end the list, and the
    // button stays out.
    if (n > 19 && _addListButton) _scrollView->addItem(_addListButton);
    if (_resetScroll) {
        _scrollView->scrollTop();
        _resetScroll = false;
    } else {
        // The vertical offset counts from the container's bottom, so rows added below push the old
        // ones up by the growth. If the height goes from 2000 to 3800, an offset of -500 becomes
        // -2300 and the same rows stay in view.
        const float grown =
            (view->getContainer() ? view->getContainer()->getContentSize().height : 0) - height;
        view->setContentOffset(Vec2(offset.x, offset.y - grown), false);
    }
}

// Expects any earlier pinned row to have been released already, as setJsonData does. The reference
// taken here is given back there or in the destructor.
void RankingLayer::addMyRank(const RankNodeData& data) {
    _myRankNode = addList(data);
    _myRankNode->retain();
    _myRankNode->setPosition(Vec2(extraWidth() / 2 + 1088, 661));
    addChild(_myRankNode);
}

// Builds one row, for the list as well as for the pinned place. The layout follows the slot
// picture's size plus the extra screen width, and the score format depends on the current tab and
// period, so both must be set before the call.
engine::Node* RankingLayer::addList(const RankNodeData& data) {
    const float e = extraWidth();
    const bool own = data.myRank == 1;
    engine::Node* row = engine::Node::create();
    row->setAnchorPoint(Vec2(0.5f, 0.5f));
    engine::Scale9Sprite* slot =
        engine::Scale9Sprite::create(image(own ? "rank_slot_player.png" : "rank_slot.png"));
    // Without the slot picture the row still gets a size, so the parts placed relative to its
    // height keep their positions.
    const Size base = slot ? slot->getContentSize() : Size(1500, 170);
    const Size size(base.width + e, base.height);
    row->setContentSize(size);
    if (slot) {
        slot->setContentSize(size);
        slot->setPosition(Vec2(size.width / 2, size.height / 2));
        slot->setName("slot");
        row->addChild(slot);
    }

    engine::Sprite* mark = nullptr;
    // The player's row shows the "you" mark even when its rank is 1 to 5; other rows get a
    // numbered mark for those ranks and none from 6 on.
    if (own) {
        mark = addSprite(row, "icon_you.png", Vec2(36, size.height - 18));
    } else if (data.rank >= 1 && data.rank <= 5) {
        mark =
            addSprite(row, "buddyitem_rankmark_" + std::to_string(data.rank) + ".png", Vec2(0, size.height));
        if (mark) mark->setAnchorPoint(Vec2(0, 1));
    }
    if (mark) mark->setName("mark");

    // Rank 0 has a text of its own instead of being printed as a number.
    engine::Label* rank = makeLabel(data.rank == 0 ? text(152) : fmtChecked(text(138), data.rank), 54,
                                    engine::TextHAlignment::RIGHT);
    rank->setAnchorPoint(Vec2(1, 0.5f));
    rank->setPosition(Vec2(200, size.height / 2));
    rank->setName("rank");
    row->addChild(rank);

    if (GCPictureButtonLayer* picture = GCPictureButtonLayer::create(data.id, nullptr)) {
        picture->fitSize(Size(135, 135));
        picture->setIgnoreAnchorPointForPosition(false);
        picture->setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setPosition(Vec2(319, size.height / 2));
        picture->requestGetPicture(true);
        row->addChild(picture);
    }
    if (GCLevelLayer* badge = GCLevelLayer::create()) {
        badge->setLevel(data.level);
        badge->setIgnoreAnchorPointForPosition(false);
        badge->setAnchorPoint(Vec2(0, 0.5f));
        badge->setPosition(Vec2(429, 44));
        row->addChild(badge);
    }
    engine::Label* nick = makeLabel(data.nick, 54, engine::TextHAlignment::LEFT);
    nick->setAnchorPoint(Vec2(0, 0.5f));
    nick->setPosition(Vec2(429, 117));
    nick->setName("nick");
    row->addChild(nick);

    const int tab = currentTab();
    const int period = _periodButton ? _periodButton->getTag() : 1;
    // Only tab 0 changes its format with the period: period 2 takes text 140, periods 1 and 3 take
    // 139. Tab 1 uses 141 whatever the period.
    const int format = tab == 0 && period != 1 && period != 3 ? 140 : kKinds[tab].score;
    engine::Label* score = makeLabel(fmtChecked(text(format), static_cast<long long>(data.point)), 8,
                                     engine::TextHAlignment::RIGHT);
    score->setAnchorPoint(Vec2(1, 0.5f));
    score->setPosition(Vec2(e + 1431, size.height / 2));
    score->setName("score");
    row->addChild(score);
    return row;
}

void RankingLayer::clickRankingRewardView(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestRankingRewardView(this);
    report("rank_reward_visit");
}

// Keeps the entries of "notify" that are strings and web addresses, in the server's order. If none
// qualifies, the view is still requested with an empty list.
void RankingLayer::setJsonRankingRewardData(const Json::Value& reply) {
    std::vector<std::string> pages;
    const Json::Value& notify = jsonval::member(reply, "notify");
    if (notify.isArray())
        for (const Json::Value& page : notify)
            if (page.isString() && outsideurl::isWebAddress(page.asString()))
                pages.push_back(page.asString());
    addToScene(GCRankingRewardViewLayer::create(pages));
}
