#include "game/ui/popup/SellWarningPopupLayer.h"

#include <new>

#include "db/DataDB.h"
#include "engine/Log.h"
#include "game/manager/ConfigManager.h"

template <int NoticeNo, int PopupNo>
bool SellWarningPopupLayer<NoticeNo, PopupNo>::IsNotSeeAgain() {
    return ConfigManager::getInstance()->isNotSeeAgain(NoticeNo);
}

template <int NoticeNo, int PopupNo>
bool SellWarningPopupLayer<NoticeNo, PopupNo>::build(const engine::ccMenuCallback& yesCallback) {
    PopupData* row = DataDB::getInstance()->getPopupData(PopupNo);
    if (!row) {
        engine::log("SellWarningPopupLayer: no popup row %d", PopupNo);
        return false;
    }
    if (!initWithYesNo(row->getTitle(), row->getMsg(), row->getIconFullPath(), yesCallback, nullptr))
        return false;
    return !IsNotSeeAgain();
}

namespace {

template <typename Popup>
Popup* makeWarning(const engine::ccMenuCallback& yesCallback) {
    Popup* p = new (std::nothrow) Popup();
    if (p && p->build(yesCallback)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

}  // namespace

template class SellWarningPopupLayer<2, 5507>;
template class SellWarningPopupLayer<3, 5509>;

CookTableSellWarningPopupLayer* CookTableSellWarningPopupLayer::create(
    const engine::ccMenuCallback& yesCallback) {
    return makeWarning<CookTableSellWarningPopupLayer>(yesCallback);
}

KeepTableSellWarningPopupLayer* KeepTableSellWarningPopupLayer::create(
    const engine::ccMenuCallback& yesCallback) {
    return makeWarning<KeepTableSellWarningPopupLayer>(yesCallback);
}
