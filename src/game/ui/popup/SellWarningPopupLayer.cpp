/*
 * Builds the two sell warnings from one template that differs by notice and popup row. makeWarning
 * creates the popup and runs build; the check button and Yes then go through the mute line, which
 * keeps the tick and the stored notice.
 */
#include "game/ui/popup/SellWarningPopupLayer.h"

#include <new>

#include "db/DataDB.h"
#include "engine/text/Label.h"

template <int NoticeNo, int PopupNo>
bool SellWarningPopupLayer<NoticeNo, PopupNo>::build(const engine::ccMenuCallback& yesCallback) {
    PopupData* row = popupkit::rowOf(PopupNo, __func__);
    if (!row) return false;
    if (!initWithYesNo(row->getTitle(), row->getMsg(), row->getIconFullPath(), yesCallback, nullptr))
        return false;
    // A muted warning counts as a failed build, so create returns null and the caller gets no box
    // to show.
    if (IsNotSeeAgain()) return false;
    _popupNo = PopupNo;
    const engine::Rect t = getTableRect();
    _msgLabel->setPosition(
        engine::Vec2(t.origin.x + t.size.width / 2, t.origin.y + popupkit::MuteLine::kMessageY));
    _mute.add(this, t, [this](engine::Ref* sender) { menuCheckCallback(sender); });
    return true;
}

template <int NoticeNo, int PopupNo>
void SellWarningPopupLayer<NoticeNo, PopupNo>::menuCheckCallback(engine::Ref* sender) {
    _mute.toggled(sender);
}

template <int NoticeNo, int PopupNo>
void SellWarningPopupLayer<NoticeNo, PopupNo>::menuCallback2(engine::Ref* sender) {
    // Before the base call, which runs the yes callback and closes the popup.
    _mute.confirmed();
    BasePopupLayer::menuCallback2(sender);
}

namespace {

template <typename Popup>
Popup* makeWarning(const engine::ccMenuCallback& yesCallback) {
    Popup* p = new (std::nothrow) Popup();
    // Handed to autorelease only after a successful build; a popup that failed is deleted
    // directly, and deleting null does nothing.
    if (p && p->build(yesCallback)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

}  // namespace

// The template's methods are defined in this source, so each pair of numbers used elsewhere must
// be instantiated here or it will not link.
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
