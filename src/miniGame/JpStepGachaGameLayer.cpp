/*
 * Plays one step of a step gacha and offers the next step the server names. A choice in the shop
 * or a retry settles a step number, the play request sends its gacha and step parts, and an
 * accepted reply is dealt as cards before its next step is stored and state 2 is entered. Both
 * result buttons pass through a popup before they act. On the retry path the current step moves on
 * after its own reply has been accepted, not when the request leaves.
 */
#include "miniGame/JpStepGachaGameLayer.h"

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "db/GachaRecords.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "network/requests/JpGachaRequests.h"

// The whole step number goes into the name: step 3 of gacha 12 with buy type 2 gives
// "stepgacha_1203_10_run".
std::string JpStepGachaGameLayer::retentionName(int stepNo, int buyType) {
    switch (buyType) {
        case 1:
            return fmtStr("stepgacha_%d_1_run", stepNo);
        case 2:
            return fmtStr("stepgacha_%d_10_run", stepNo);
        case 3:
            return fmtStr("stepgacha_%d_ticket_run", stepNo);
        default:
            return "";
    }
}

void JpStepGachaGameLayer::addExtras() {
    _stepLabel = LabelFactory::create(49, "", engine::Size::ZERO, engine::TextHAlignment::LEFT,
                                      engine::TextVAlignment::TOP);
    _stepLabel->setPosition(getContentSize().width / 2, getContentSize().height - 72);
    addChild(_stepLabel);
}

void JpStepGachaGameLayer::stateEntered(int state) {
    // The label exists once addExtras has run; a state entered before that changes nothing.
    if (!_stepLabel) return;
    if (state == 3) {
        Record* row = record(_no);
        _stepLabel->setString(row && !row->getDesc().empty() ? "NOW:" + row->getDesc() : "");
    } else if (state == 4) {
        // A next step without a row offers no retry.
        Record* next = record(_nextStepNo);
        _stepLabel->setString(next && !next->getDesc().empty() ? "NEXT:" + next->getDesc() : "");
        // Set both ways on each entry to state 4, so an item hidden for one result returns when a
        // later step has a row again.
        if (_retryItem) _retryItem->setVisible(next != nullptr);
    } else if (state == 1 || state == 2) {
        _stepLabel->setString("");
    }
}

void JpStepGachaGameLayer::setGacha(int stepNo, int buyType) {
    _no = stepNo;
    // Splits the number back into its parts: 1203 gives gacha 12 and step 3.
    _gachaNo = getGachaNo(stepNo);
    _step = getGachaStep(stepNo);
    _buyType = buyType;
    // The old next step belonged to the step being left. readNextStep has to run after this, or
    // the value it stored would be lost.
    _nextStepNo = 0;
}

void JpStepGachaGameLayer::clickRetryGame(engine::Ref*) {
    showRewardPopup([this](engine::Ref* s) { rewardPopupRetryGame(s); });
}

void JpStepGachaGameLayer::clickOk(engine::Ref*) {
    showRewardPopup([this](engine::Ref* s) { rewardPopupOk(s); });
}

void JpStepGachaGameLayer::showRewardPopup(const engine::ccMenuCallback& action) {
    Record* step = record(_no);
    const bool bonus = step && !step->getBonusName().empty();
    // A step with a bonus name uses row 6102 and puts the name into its message; any other step
    // shows the message of row 6101 as it stands.
    PopupData* row = DataDB::getInstance()->getPopupData(bonus ? kBonusRow : kRewardRow);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!row || !scene) {
        // Without its box the button acts at once.
        action(nullptr);
        return;
    }
    const std::string message =
        bonus ? fmtChecked(row->getMsg(), step->getBonusName().c_str()) : row->getMsg();
    scene->addChild(BasePopupLayer::createWithOk(row->getTitle(), message, row->getIconFullPath(), action));
}

void JpStepGachaGameLayer::buyNext() {
    // A next step without a row, 0 included, ends the retry before any price is looked at.
    if (!record(_nextStepNo)) return;
    if (!payable(getCostInfo(_nextStepNo, _buyType))) return;
    sendDataBuyNext();
}

void JpStepGachaGameLayer::sendDataBuy() {
    if (auto* request = JpStepGachaPlayHandler::create(
            _gachaNo, _step, _buyType, controlrow::replyTo(this, &JpStepGachaGameLayer::onRecvDataBuy)))
        request->requestWithBlock();
}

void JpStepGachaGameLayer::sendDataBuyNext() {
    // _no still holds the old step while this request is out, so a refused reply leaves the screen
    // on the step it was showing.
    if (auto* request = JpStepGachaPlayHandler::create(
            getGachaNo(_nextStepNo), getGachaStep(_nextStepNo), _buyType,
            controlrow::replyTo(this, &JpStepGachaGameLayer::onRecvDataBuyNext)))
        request->requestWithBlock();
}

void JpStepGachaGameLayer::readNextStep(RequestHandler* request) {
    // Builds on _gachaNo, so a retry must call setGacha first: with gacha 12, a next_step of 4
    // gives 1204.
    _nextStepNo = getNo(_gachaNo, replyval::int64Of(request->getResponseData(), "next_step"));
}

void JpStepGachaGameLayer::onRecvDataBuy(RequestHandler* request) {
    if (!dealReply(request, _no)) return;
    readNextStep(request);
    setState(2);
    retention(retentionName(_no, _buyType));
}

void JpStepGachaGameLayer::onRecvDataBuyNext(RequestHandler* request) {
    if (!dealReply(request, _nextStepNo)) return;
    // The argument is passed by value, so setGacha can reset _nextStepNo and still take over the
    // step it held.
    setGacha(_nextStepNo, _buyType);
    readNextStep(request);
    setState(2);
    retention(retentionName(_no, _buyType));
}
