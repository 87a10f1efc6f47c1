/*
 * Lists past runs page by page and opens the deliveries of a tapped one. create builds the window
 * and asks for the first page; each reply reaches setJsonData, which appends the runs not yet
 * listed and puts the more row at the end after a full page. Tapping that row asks for the next
 * page. Each run row carries its key as one string, which clickShop splits again to open the
 * delivery popup.
 */
#include "franchise/FranChiseShopHistory.h"

#include <algorithm>

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "franchise/FranChiseDeliveHistory.h"
#include "franchise/FranChiseHistoryParts.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"

namespace {
const char kConfirm[] = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
constexpr unsigned kPageSize = 20;
}  // namespace

FranChiseShopHistory* FranChiseShopHistory::create() {
    auto* popup = new FranChiseShopHistory();
    // The window has to be set up before the first request, because requestShopHistory uses the
    // list that setImage creates.
    if (!popup->start()) {
        delete popup;
        return nullptr;
    }
    popup->requestShopHistory();
    popup->autorelease();
    return popup;
}

FranChiseShopHistory::~FranChiseShopHistory() {
    // moreRow is in the list only part of the time, so the popup holds a reference of its own and
    // gives it up here.
    if (moreRow) moreRow->release();
}

bool FranChiseShopHistory::start() {
    return init("", "", "", Callback(), Callback());
}

void FranChiseShopHistory::setImage(const std::string&, const std::string&, const std::string&) {
    list = franchisehistory::buildWindow(this, this, cccontrol_selector(GCPopUp::clickClose), 230, 0,
                                         &background);
    moreRow = GCBigPopUp::makeMoreItem([this](engine::Ref* sender) { clickAddList(sender); });
}

void FranChiseShopHistory::requestShopHistory() {
    list->removeAllItem();
    // Cleared together with the rows; otherwise the reloaded runs would be skipped as already
    // listed.
    listed.clear();
    GCPacketUtil::getInstance()->requestFranChiseShopHistory(this, 0);
}

void FranChiseShopHistory::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirm);
    // The start position is the item count less 2, never below 0: a count of 21 asks from 19. Runs
    // that come back a second time are skipped in setJsonData.
    GCPacketUtil::getInstance()->requestFranChiseShopHistory(this, std::max(list->getItemSize() - 2, 0));
}

engine::Node* FranChiseShopHistory::addShopListNode(const Json::Value& run) {
    return franchisehistory::buildRunRow(run, [this](engine::Ref* sender) { clickShop(sender); });
}

namespace {
// The carried "main_no/start_time" split at its first "/" only: a start time may hold one.
bool splitRun(const std::string& carried, std::string* mainNo, std::string* startTime) {
    // "12/a/b" gives "12" and "a/b". Without a slash the outputs stay untouched and the tap opens
    // nothing.
    const size_t slash = carried.find('/');
    if (slash == std::string::npos) return false;
    *mainNo = carried.substr(0, slash);
    *startTime = carried.substr(slash + 1);
    return true;
}
}  // namespace

void FranChiseShopHistory::clickShop(engine::Ref* sender) {
    engine::log("click shop");
    GameAdaptor::playEffectSound(kConfirm);
    auto* node = dynamic_cast<engine::Node*>(sender);
    auto* carried = node ? dynamic_cast<engine::RefString*>(node->getUserObject()) : nullptr;
    std::string mainNo, startTime;
    if (!carried || !splitRun(carried->getString(), &mainNo, &startTime)) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    FranChiseDeliveHistory* deliveries = FranChiseDeliveHistory::create(mainNo, startTime);
    if (scene && deliveries) scene->addChild(deliveries);
}

void FranChiseShopHistory::setJsonData(const Json::Value& reply) {
    // Taken out first so that the new runs do not end up below it.
    if (list->getItems().contains(moreRow)) list->removeItem(moreRow);
    const Json::Value& runs = jsonval::member(reply, "main_list");
    if (runs.isArray()) {
        GCScrollView::Batch batch(list);
        for (const Json::Value& run : runs) {
            // emplace reports false for a pair already in the set. Both fields form the key, so
            // the same main_no with another start_time gets its own row.
            if (!listed.emplace(replyval::textOf(run, "main_no"), replyval::textOf(run, "start_time")).second)
                continue;
            list->addItem(addShopListNode(run));
        }
        // Counts the runs in the reply, not the rows added: 20 runs with one repeat add 19 rows
        // and still bring the more row back.
        if (runs.size() >= kPageSize) list->addItem(moreRow);
    }
    list->scrollTop();
}
