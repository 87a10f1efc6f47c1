/*
 * Tracks which client-side awards are complete and turns an accepted report into an announcement.
 * sendDataAwardComplete issues the request, its reply arrives in onRecvDataAwardComplete, and
 * result 0 leads through setCompleted to AwardManager. Numbers loaded by init count as completed,
 * so they stay silent until setCompletedForInit opens them.
 */
#include "game/manager/ClientAwardManager.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/util/JsonValue.h"
#include "db/DataDB.h"
#include "game/manager/AwardManager.h"
#include "game/ui/popup/PopupLayer.h"
#include "network/requests/MissionRequests.h"

bool ClientAwardManager::init() {
    char sql[128];
    snprintf(sql, sizeof sql, "SELECT type FROM t_award WHERE [group]=%d ORDER BY show_order", 1);
    for (int no : DataDB::getInstance()->getDataNoList(sql)) _completed[no] = true;
    return true;
}

void ClientAwardManager::clear() {
    for (auto& entry : _completed) entry.second = true;
}

bool ClientAwardManager::isCompleted(int no) {
    auto it = _completed.find(no);
    if (it == _completed.end()) {
        _completed[no] = false;
        return false;
    }
    return it->second;
}

void ClientAwardManager::setCompletedForInit(int no, bool completed) {
    _completed[no] = completed;
}

void ClientAwardManager::setCompleted(int no, bool completed) {
    // The index operator enters an unknown number as false, that is, open. A completed flag is not
    // reopened here.
    bool& flag = _completed[no];
    if (flag) return;
    flag = completed;
    if (!completed) return;
    Json::Value list(Json::arrayValue);
    Json::Value e;
    // For award 12 the list holds one object with award_no "12" and step "1", using the keys
    // AwardManager reads.
    e["award_no"] = std::to_string(no);
    e["step"] = "1";
    list.append(e);
    AwardManager::getInstance()->setCompletedAward(true, list);
}

void ClientAwardManager::sendDataAwardComplete(int no) {
    AwardCompleteHandler* handler =
        AwardCompleteHandler::create(no, [this](RequestHandler* h) { onRecvDataAwardComplete(h); });
    if (handler) handler->request();
}

void ClientAwardManager::onRecvDataAwardComplete(RequestHandler* handler) {
    auto* award = dynamic_cast<AwardCompleteHandler*>(handler);
    if (!award) return;
    const int code = replyval::resultOf(award->getResponseData());
    if (code == 0) {
        setCompleted(award->getType(), true);
    } else if (code != 907) {
        // Code 907 is excepted: no popup appears and the flag stays as it was.
        netFailPopup(code);
    }
}
