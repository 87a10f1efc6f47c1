/*
 * Builds two invitations to evaluate the game from one shared two-button layout; they differ in
 * what the right-hand button does. Both init methods give rowchoice::build lambdas that lead back
 * to the popup's own okCallback and cancelCallback, and set the popup number only once the build
 * has succeeded. The rewarded popup puts the amount into its message and passes the acceptance to
 * the callback it was given, while the other composes an address and opens it. Either button then
 * closes the popup.
 */
#include "game/ui/popup/EvaluatePopupLayer.h"

#include <string>

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/OutsideUrl.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "game/ui/popup/RowChoicePopup.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"

using namespace engine;
using popupkit::fromMid;

namespace {

// Later on the left, homepage on the right.
std::vector<rowchoice::Button> laterAndHomepage(const ccMenuCallback& later, const ccMenuCallback& homepage) {
    return {{"popup_btn_later.png", fromMid(-200, 86), later},
            {"popup_btn_homepage.png", fromMid(200, 86), homepage}};
}

}  // namespace

// ---- with reward ----

EvaluatePopupLayer* EvaluatePopupLayer::create(int rewardRuby, const ccMenuCallback& callback) {
    return createWithInit<EvaluatePopupLayer>(rewardRuby, callback);
}

bool EvaluatePopupLayer::init(int rewardRuby, const ccMenuCallback& callback) {
    PopupData* row = popupkit::rowOf(kRow, __func__);
    if (!row) return false;
    // The row's message is a format string, so the amount has to be filled in before the build,
    // which is then handed the finished text. The popup without reward needs no such step and
    // passes no message.
    const std::string message = fmtChecked(row->getMsg(), rewardRuby);
    if (!rowchoice::build(
            this, kRow, rowchoice::messageAtMiddle(),
            laterAndHomepage([this](Ref* s) { cancelCallback(s); }, [this](Ref* s) { okCallback(s); }),
            &message))
        return false;
    _popupNo = kRow;
    _callback = callback;
    return true;
}

void EvaluatePopupLayer::okCallback(Ref*) {
    rowchoice::buttonSound();
    // A copy: the callback may outlive this popup's members.
    const ccMenuCallback callback = _callback;
    // Runs before the close, so the receiver still gets an open popup. An empty callback is
    // skipped because calling an empty std::function throws.
    if (callback) callback(this);
    closeWithAnim();
}

void EvaluatePopupLayer::cancelCallback(Ref*) {
    rowchoice::buttonSound();
    closeWithAnim();
}

// ---- without reward ----

const char* const EvaluatePopupLayerNoReward::kScript = "6_evaluate.php";

EvaluatePopupLayerNoReward* EvaluatePopupLayerNoReward::create() {
    return createWithInit<EvaluatePopupLayerNoReward>();
}

bool EvaluatePopupLayerNoReward::init() {
    if (!rowchoice::build(
            this, kRow, rowchoice::messageAtMiddle(),
            laterAndHomepage([this](Ref* s) { cancelCallback(s); }, [this](Ref* s) { okCallback(s); })))
        return false;
    _popupNo = kRow;
    return true;
}

std::string EvaluatePopupLayerNoReward::evaluationAddress() {
    // The id comes from the login reply: as a query value it cannot add or change keys.
    const std::string id = outsideurl::encodeQueryValue(PlayerUser::getInstance()->getID());
    // With id 42 and store number 3 the address ends in "6_evaluate.php?user_id=42&store_no=3". No
    // slash is put between base and script, so the base has to bring its own.
    return fmtStr("%s%s?user_id=%s&store_no=%d", GameCenterAdaptor::getGameServerUrl().c_str(), kScript,
                  id.c_str(), GCInfo::getInstance()->getMarketId());
}

void EvaluatePopupLayerNoReward::okCallback(Ref*) {
    rowchoice::buttonSound();
    outsideurl::open(evaluationAddress());
    closeWithAnim();
}

void EvaluatePopupLayerNoReward::cancelCallback(Ref*) {
    rowchoice::buttonSound();
    closeWithAnim();
}
