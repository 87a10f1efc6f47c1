/*
 * Owns the award records through raw pointers and drives the announcement of completed steps. The
 * records in the list are found by a linear search on their number, and one that drops out is
 * deleted here. setCompletedAward stores the flag, runs the observers, then updates records and
 * raises toasts entry by entry. The static data supplies the texts, so an award that has no record
 * here can still be announced.
 */
#include "game/manager/AwardManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "game/manager/SoundManager.h"
#include "game/ui/award/AwardCompleteEffectLayer.h"
#include "platform/ToastManager.h"

AwardManager::~AwardManager() {
    clear();
}

bool AwardManager::init() {
    return true;
}

void AwardManager::clear() {
    std::vector<Award*> old;
    // The member list is emptied before the first delete, so nothing reached from a destructor can
    // find a half-deleted list.
    old.swap(_list);
    for (Award* a : old) delete a;
}

void AwardManager::setAwardList(const std::vector<Award*>& list) {
    std::vector<Award*> old;
    old.swap(_list);
    _list = list;
    for (Award* a : old) {
        // Records are matched by address, not by number: going from A, B to B, C deletes only A.
        if (std::find(_list.begin(), _list.end(), a) == _list.end()) delete a;
    }
}

void AwardManager::setAward(int no, Award* award) {
    if (!award || getAward(no)) return;
    _list.push_back(award);
}

Award* AwardManager::getAward(int no) const {
    for (Award* a : _list) {
        if (a->getNo() == no) return a;
    }
    return nullptr;
}

void AwardManager::setCompletedAward(bool rewardWaiting, Json::Value list) {
    _rewardWaiting = rewardWaiting;
    // Observers run before the loop below, so they get the new flag while the records still hold
    // their earlier steps.
    notify();

    int announced = 0;
    if (list.isArray()) {
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& e = list[i];
            if (!e.isObject()) continue;
            const int no = replyval::intOf(e, "award_no");
            const int step = replyval::intOf(e, "step");
            // Awards and their steps are numbered from 1; an entry without both names no step.
            if (no <= 0 || step <= 0) continue;
            if (Award* award = getAward(no)) {
                award->setLevel(step);
                award->setState(2);
            }
            DataDB* db = DataDB::getInstance();
            // Step rows are numbered award * 100 + step; a number past the table's range has no row.
            const long long stepNo = static_cast<long long>(no) * 100 + step;
            // Award 12 at step 3 looks up row 1203. Award 30000000 would give 3000000001, beyond
            // int, which is why the product is formed in long long and checked before the cast.
            AwardStepData* stepData = stepNo >= INT_MIN && stepNo <= INT_MAX
                                          ? db->getAwardStepData(static_cast<int>(stepNo))
                                          : nullptr;
            PopupData* popup = db->getPopupData(5701);
            // Without the popup row there is no toast text; the step still counts as announced.
            if (popup) {
                // A missing step row leaves the name empty, but the toast still appears.
                const std::string name = stepData ? stepData->getName() : std::string();
                ToastManager::getInstance()->showAchievementToast(
                    popup->getTitle(), fmtChecked(popup->getMsg(), name.c_str()), step);
            }
            ++announced;
        }
    }

    // Three valid entries give three toasts but a single layer and sound; a list with none gives
    // neither.
    if (announced > 0) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            AwardCompleteEffectLayer* layer = AwardCompleteEffectLayer::create();
            if (layer) {
                layer->setPosition(engine::Vec2(0, 0));
                scene->addChild(layer);
            }
        }
        // This sits outside the scene check, so the sound plays even when no scene is running.
        SoundManager::getInstance()->playSoundByNo(50, false);
    }
}

void AwardManager::attach(IAwardObserver* observer) {
    _observers.attach(observer);
}

void AwardManager::detach(IAwardObserver* observer) {
    _observers.detachFirst(observer);
}

void AwardManager::notify() {
    _observers.notify([this](IAwardObserver* o) { o->onAwardUpdate(_rewardWaiting); });
}
