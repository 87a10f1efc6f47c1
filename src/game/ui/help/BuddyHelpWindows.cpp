// The two buddy help windows: their rows of the kinds table, their lists, requests and replies.
#include "base/util/JsonValue.h"
#include "common/RewardInfo.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ServerManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/help/AutoHelpLayer.h"
#include "game/ui/manito/ManitoLayer.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/requests/HelpRequests.h"

using namespace engine;

// BuddyHelpLayer keeps a reference to its row, not a copy, so the row has to outlive each window;
// static storage gives that. The last value, false, leaves out the refresh button.
const BuddyHelpKind AutoHelpLayer::kKind = {fullscreen::Kind::AutoHelp,
                                            "autohelp_deco.png",
                                            "autohelp_desc",
                                            "autohelp_open",
                                            "autohelp_run",
                                            "autohelp_btn_help",
                                            "autohelp_check.png",
                                            false};

// The closing true gives this window the refresh button, which leads to
// ManitoLayer::refreshCallback.
const BuddyHelpKind ManitoLayer::kKind = {
    fullscreen::Kind::Manito, "manito_deco.png",  "manito_desc", "manito_visit", "manito_run",
    "manito_btn_help",        "manito_check.png", true};

namespace {
// Creates a card of the wanted class and runs the shared init with the kind's row. A card whose
// init fails is deleted at once and null is returned. A good one is autoreleased, so the caller
// must retain it, as pushBack into a Vector does.
template <class Card>
Card* makeCard(const BuddyHelpKind& kind, const std::string& userId, const std::string& nickName,
               int userType, int relationType, int level, bool completed, const ccMenuCallback& profile,
               const ccMenuCallback& help) {
    auto* card = new Card();
    if (!card->init(kind, userId, nickName, userType, relationType, level, completed, profile, help)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

// Gives null for a null item as well as for a node of another class, so the reply methods test the
// card before using it.
BuddyHelpLayerItem* cardOf(Node* item) {
    return dynamic_cast<BuddyHelpLayerItem*>(item);
}
}  // namespace

AutoHelpLayerItem* AutoHelpLayerItem::create(const std::string& userId, const std::string& nickName,
                                             int userType, int relationType, int level, bool completed,
                                             const ccMenuCallback& profileCallback,
                                             const ccMenuCallback& helpCallback) {
    return makeCard<AutoHelpLayerItem>(AutoHelpLayer::kKind, userId, nickName, userType, relationType, level,
                                       completed, profileCallback, helpCallback);
}

ManitoLayerItem* ManitoLayerItem::create(const std::string& userId, const std::string& nickName, int userType,
                                         int relationType, int level, bool completed,
                                         const ccMenuCallback& profileCallback,
                                         const ccMenuCallback& helpCallback) {
    return makeCard<ManitoLayerItem>(ManitoLayer::kKind, userId, nickName, userType, relationType, level,
                                     completed, profileCallback, helpCallback);
}

// ---- auto help ----

AutoHelpLayer* AutoHelpLayer::create() {
    return controlrow::create<AutoHelpLayer>();
}

// The list is rebuilt on each entry from the buddy manager's data; no request is needed to fill
// the window.
void AutoHelpLayer::onEnter() {
    BuddyHelpLayer::onEnter();
    const std::vector<BuddyInfo*> buddies = BuddyManager::getInstance()->getList();
    Vector<BuddyHelpLayerItem*> cards;
    for (BuddyInfo* b : buddies) {
        // The help flag tested here is the one clearHelpFlag takes away, so a buddy already helped
        // or refused is left out on the next entry. For the same reason the cards below can all
        // start as not completed.
        if (!b || b->getUserType() != 1 || !b->getIsHelp()) continue;
        if (AutoHelpLayerItem* card = AutoHelpLayerItem::create(
                b->getId(), b->getNickName(), b->getUserType(), b->getRelationType(), b->getLevel(), false,
                [this](Ref* s) { profileCallback(s); }, [this](Ref* s) { helpCallback(s); }))
            cards.pushBack(card);
    }
    replaceItems(cards);
    if (!buddies.empty()) reloadGrid();
}

void AutoHelpLayer::sendDataAutoHelpRequest(const std::string& buddyId, BuddyHelpLayerItem* card) {
    // Counted before the handler is created, so the early return below must take the count back
    // with requestEnded, or the close button would stay hidden.
    requestStarted(card);
    AutoHelpRequestHandler* h = AutoHelpRequestHandler::create(
        buddyId, card, controlrow::replyTo(this, &AutoHelpLayer::onRecvDataAutoHelpRequest));
    if (!h) {
        requestEnded(card);
        return;
    }
    // The hook is set before the request goes out, so that a failure also ends the wait. The
    // request is sent without blocking, which lets the player tap further cards meanwhile.
    h->setFailCallback(failHook(card));
    h->request();
}

// Changes the local buddy data only and hands the entry back to the manager. An unknown id is
// ignored.
void AutoHelpLayer::clearHelpFlag(const std::string& buddyId) {
    BuddyManager* buddies = BuddyManager::getInstance();
    if (BuddyInfo* b = buddies->getBuddy(buddyId)) {
        b->setIsHelp(false);
        buddies->mofidyBuddy(b);
    }
}

void AutoHelpLayer::onRecvDataAutoHelpRequest(AutoHelpRequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    const std::string buddyId = request->getBuddyId();
    BuddyHelpLayerItem* card = cardOf(request->getListItem());
    // Comes first because it ends the wait for each outcome. It also enables the card, so the
    // refusal branch has to disable it after this call.
    requestEnded(card);
    const int result = replyval::resultOf(reply);
    // Code 402, for example, disables the card, clears the buddy's flag and shows the popup for
    // 402. Any other code that is not 0 only shows its popup, and the card can be tapped again.
    if (isRefusal(result)) {
        if (card) card->setHelpEnabled(false);
        clearHelpFlag(buddyId);
        netFailPopup(result);
        return;
    }
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    const RewardInfo reward(replyval::intOf(reply, "drop_type"), replyval::intOf(reply, "drop_no"),
                            replyval::intOf(reply, "drop_qty"));
    clearHelpFlag(buddyId);
    // The drop is passed on with an end time of 0.
    if (card) paid(card, reward, 0);
}

// ---- manito ----

ManitoLayer* ManitoLayer::create() {
    return controlrow::create<ManitoLayer>();
}

void ManitoLayer::onEnter() {
    BuddyHelpLayer::onEnter();
    sendDataManitoList();
}

void ManitoLayer::refreshCallback(Ref*) {
    sendDataManitoList();
}

// Used both on entry and by the refresh button. It blocks input while the list loads and does not
// touch the pending count, which covers help requests only.
void ManitoLayer::sendDataManitoList() {
    if (ManitoListHandler* h =
            ManitoListHandler::create(controlrow::replyTo(this, &ManitoLayer::onRecvDataManitoList)))
        h->requestWithBlock();
}

void ManitoLayer::onRecvDataManitoList(ManitoListHandler* request) {
    // A reply that is not accepted leaves the present cards in place.
    if (!controlrow::accepted(request)) return;
    Vector<BuddyHelpLayerItem*> cards;
    const Json::Value& rows = jsonval::member(request->getResponseData(), "manito");
    // When the member is not an array, no card is made and the window shows an empty grid. In each
    // row a state of 0 gives a card with its help button and a state of 1 a card with its check
    // mark.
    if (rows.isArray())
        for (const Json::Value& r : rows)
            if (ManitoLayerItem* card = ManitoLayerItem::create(
                    replyval::textOf(r, "id"), replyval::textOf(r, "nick"), replyval::intOf(r, "type"),
                    replyval::intOf(r, "relation"), replyval::intOf(r, "level"),
                    replyval::intOf(r, "state") > 0, [this](Ref* s) { profileCallback(s); },
                    [this](Ref* s) { helpCallback(s); }))
                cards.pushBack(card);
    replaceItems(cards);
    reloadGrid();
}

// Follows the same pairing of requestStarted and requestEnded as the auto help request, but blocks
// input while it waits.
void ManitoLayer::sendDataManitoRequest(const std::string& buddyId, BuddyHelpLayerItem* card) {
    requestStarted(card);
    ManitoRequestHandler* h = ManitoRequestHandler::create(
        buddyId, card, controlrow::replyTo(this, &ManitoLayer::onRecvDataManitoRequest));
    if (!h) {
        requestEnded(card);
        return;
    }
    h->setFailCallback(failHook(card));
    h->requestWithBlock();
}

void ManitoLayer::onRecvDataManitoRequest(ManitoRequestHandler* request) {
    const Json::Value& reply = request->getResponseData();
    BuddyHelpLayerItem* card = cardOf(request->getListItem());
    // The card is ready again before the result is read, so after an error the player can try the
    // same buddy once more.
    requestEnded(card);
    const int result = replyval::resultOf(reply);
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    // The server's reward_time goes through the server clock's conversion, and the result becomes
    // the end time of the reward.
    const long end =
        ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(reply, "reward_time")));
    // The reward is fixed here, one kRewardItem; the reply supplies only its time.
    if (card) paid(card, RewardInfo(10, kRewardItem, 1), end);
}
