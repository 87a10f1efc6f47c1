/*
 * Provides the general message box with one or two buttons, a variant with a mute line, and
 * functions that show a message by its row number. The static creators run one of the init
 * variants through make, and these end in the one init that lays out icon, text and buttons. A
 * press goes through menuCallback1 or menuCallback2 to pressButton, which runs the stored
 * callback, plays the sound and closes the box. Boxes built from a popup row take texts and button
 * functions from it, with a fallback row when the number is unknown. The popup and netFailPopup
 * functions also let the row choose a toast instead of a box.
 */
#include "game/ui/popup/BasePopupLayer.h"

#include "app/SceneManager.h"
#include "base/util/Edition.h"
#include "base/util/MyUtil.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/CashShopLayer.h"
#include "platform/ToastManager.h"

using namespace engine;

namespace {

// Sound number and label style are both 32 by coincidence of two separate numberings; changing one
// does not call for changing the other.
constexpr int kSoundButton = 32;
constexpr int kMsgLabelStyle = 32;
constexpr float kMsgMargin = 140;
constexpr float kButtonsFromBottom = 86;
// Distance of each button from the middle, so two buttons are 400 apart.
constexpr float kButtonSpread = 200;
// Values of a row's output type, read in popupOr. Any other value shows nothing.
constexpr int kOutputBox = 0;
constexpr int kOutputToast = 1;
// Values of a row's button function type, turned into callbacks by buttonFunction. Other values
// leave the button to the caller's callback.
constexpr int kFuncExit = 1;
constexpr int kFuncLogin = 2;

const char* const kFrameOk = "popup_btn_ok.png";
const char* const kFrameCancel = "popup_btn_cancel.png";
const char* const kFrameBuy = "popup_btn_buy.png";
const char* const kFrameYes = "popup_btn_yes.png";
const char* const kFrameNo = "popup_btn_no.png";
const char* const kFrameCashShop = "popup_btn_cashshop.png";

// Creates a box and runs the given init on it. The argument types are deduced from the init method
// alone, because decay_t keeps the second pack out of deduction; that is why literals and nullptr
// can be passed for strings and callbacks.
template <typename Box, typename... Args>
Box* make(bool (Box::*initFn)(Args...), std::decay_t<Args>... args) {
    Box* box = new (std::nothrow) Box();
    if (box && (box->*initFn)(args...)) {
        // Only a built box goes to the autorelease pool, so the caller must add it to a node or
        // retain it before the pool is drained. A failed one is deleted at once and the caller
        // gets null.
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

// The row of the number, else the fallback row; null when the table has neither.
PopupData* rowOrFallback(int number) {
    DataDB* db = DataDB::getInstance();
    if (PopupData* row = db->getPopupData(number)) return row;
    return db->getPopupData(BasePopupLayer::kRowFallback);
}

// Does nothing for a null node or when no scene is running, so creator results need no test before
// the call.
void addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

}  // namespace

// ---- creators ----

BasePopupLayer* BasePopupLayer::create(const std::string& title, const std::string& message,
                                       const std::string& icon, const std::string& frame1,
                                       const std::string& frame2, const ccMenuCallback& callback1,
                                       const ccMenuCallback& callback2, bool closable) {
    return make<BasePopupLayer>(&BasePopupLayer::init, title, message, icon, frame1, frame2, callback1,
                                callback2, closable);
}

BasePopupLayer* BasePopupLayer::createWithDB(int number) {
    return make<BasePopupLayer>(&BasePopupLayer::initWithDB, number);
}

BasePopupLayer* BasePopupLayer::createWithDB(int number, const ccMenuCallback& otherwise) {
    return make<BasePopupLayer>(&BasePopupLayer::initWithDBOr, number, otherwise);
}

BasePopupLayer* BasePopupLayer::createWithOk(const std::string& title, const std::string& message,
                                             const std::string& icon, const ccMenuCallback& callback) {
    return make<BasePopupLayer>(&BasePopupLayer::initWithOk, title, message, icon, callback);
}

BasePopupLayer* BasePopupLayer::createWithOkCancel(const std::string& title, const std::string& message,
                                                   const std::string& icon, const ccMenuCallback& okCallback,
                                                   const ccMenuCallback& cancelCallback) {
    return make<BasePopupLayer>(&BasePopupLayer::initWithOkCancel, title, message, icon, okCallback,
                                cancelCallback);
}

BasePopupLayer* BasePopupLayer::createWithOkBuy(const std::string& title, const std::string& message,
                                                const std::string& icon, const ccMenuCallback& okCallback,
                                                const ccMenuCallback& buyCallback) {
    return make<BasePopupLayer>(&BasePopupLayer::initWithOkBuy, title, message, icon, okCallback,
                                buyCallback);
}

BasePopupLayer* BasePopupLayer::createWithYesNo(const std::string& title, const std::string& message,
                                                const std::string& icon, const ccMenuCallback& yesCallback,
                                                const ccMenuCallback& noCallback) {
    return make<BasePopupLayer>(&BasePopupLayer::initWithYesNo, title, message, icon, yesCallback,
                                noCallback);
}

// Chooses the box by cost type: 4 is ruby, 10 an item and 2 gold. It can return null, for an
// unknown type or a missing row, so callers must allow for that.
BasePopupLayer* BasePopupLayer::createWithCostLack(const CostInfo& cost, const ccMenuCallback& callback) {
    switch (cost.type) {
        case 4:
            return make<BasePopupLayer>(&BasePopupLayer::initWithCostLackRuby, callback);
        case 10: {
            PopupData* row = DataDB::getInstance()->getPopupData(kRowItemLack);
            if (!row) {
                log("BasePopupLayer: no popup row %d for a missing item", kRowItemLack);
                return nullptr;
            }
            ItemData* item = DataDB::getInstance()->getItemData(cost.no);
            // An item without data gives an empty name, and the box is still shown.
            std::string name = item ? item->getName() : std::string();
            BasePopupLayer* box = createWithOk(row->getTitle(), fmtChecked(row->getMsg(), name),
                                               row->getIconFullPath(), callback);
            // createWithOk knows nothing of rows, so the row's number is noted here afterwards.
            if (box) box->_popupNo = kRowItemLack;
            return box;
        }
        case 2:
            // The gold box takes its button functions from its row; the callback plays no part in
            // this case.
            return createWithDB(kRowGoldLack);
        default:
            GAME_ASSERT(false, "BasePopupLayer: no cost-lack box for this cost type");
            return nullptr;
    }
}

// ---- building ----

bool BasePopupLayer::init(const std::string& title, const std::string& message, const std::string& icon,
                          const std::string& frame1, const std::string& frame2,
                          const ccMenuCallback& callback1, const ccMenuCallback& callback2, bool closable) {
    // The frame comes first, since the table rectangle is needed for everything after it. Button 1
    // is the left one and button 2 the right one, whatever their images say, and each callback
    // belongs to the slot of the same number.
    if (!PopupLayer::init(Size(kWidth, kHeight), title, closable)) return false;
    const Rect t = getTableRect();
    const Vec2 c(t.origin.x + t.size.width / 2, t.origin.y + t.size.height / 2);
    _callback1 = callback1;
    _callback2 = callback2;

    popupkit::addRowIcon(this, t, icon);

    // Kept in a member because setMsg changes its text later and the check box moves it.
    _msgLabel = popupkit::wrappedLabel(kMsgLabelStyle, message, t, kMsgMargin);
    _msgLabel->setPosition(Vec2(c.x, t.origin.y + t.size.height / 2));
    addChild(_msgLabel);

    Vector<MenuItem*> items;
    // The button calls the box's own method and not the caller's callback directly, so that sound
    // and closing happen on every press.
    _button1 = popupart::frameButton(frame1, [this](Ref* sender) { menuCallback1(sender); });
    items.pushBack(_button1);
    // An empty second frame name means a box with one button. _button2 then stays null, which the
    // layout below relies on.
    if (!frame2.empty()) {
        _button2 = popupart::frameButton(frame2, [this](Ref* sender) { menuCallback2(sender); });
        items.pushBack(_button2);
    }
    const float y = t.origin.y + kButtonsFromBottom;
    if (_button2) {
        // With the table's middle at x 500 the buttons stand at 300 and 700; a single button
        // stands at 500.
        _button1->setPosition(Vec2(c.x - kButtonSpread, y));
        _button2->setPosition(Vec2(c.x + kButtonSpread, y));
    } else {
        _button1->setPosition(Vec2(c.x, y));
    }
    Menu* menu = Menu::createWithArray(items);
    // The buttons have positions in the box's coordinates, so the menu must not add an offset of
    // its own.
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

bool BasePopupLayer::initWithOk(const std::string& title, const std::string& message, const std::string& icon,
                                const ccMenuCallback& callback) {
    return init(title, message, icon, kFrameOk, "", callback, nullptr, false);
}

bool BasePopupLayer::initWithOkCancel(const std::string& title, const std::string& message,
                                      const std::string& icon, const ccMenuCallback& okCallback,
                                      const ccMenuCallback& cancelCallback) {
    // Cancel takes the left slot, so frames and callbacks are both passed in reverse of the
    // parameter order. Swapping only one pair would give OK the work of Cancel.
    return init(title, message, icon, kFrameCancel, kFrameOk, cancelCallback, okCallback, false);
}

bool BasePopupLayer::initWithOkBuy(const std::string& title, const std::string& message,
                                   const std::string& icon, const ccMenuCallback& okCallback,
                                   const ccMenuCallback& buyCallback) {
    // Buy is on the left here and OK on the right; the callbacks follow the same order.
    return init(title, message, icon, kFrameBuy, kFrameOk, buyCallback, okCallback, false);
}

bool BasePopupLayer::initWithYesNo(const std::string& title, const std::string& message,
                                   const std::string& icon, const ccMenuCallback& yesCallback,
                                   const ccMenuCallback& noCallback) {
    // No is button 1 on the left and Yes button 2 on the right, which matters to initWithDBOr when
    // it assigns a row's functions.
    return init(title, message, icon, kFrameNo, kFrameYes, noCallback, yesCallback, false);
}

bool BasePopupLayer::initWithDB(int number) {
    return initWithDBOr(number, nullptr);
}

// Builds a box from a popup row. An empty second button text means a single OK button, otherwise
// it becomes a yes/no box. The button texts are not displayed here; the second is only tested for
// being empty.
bool BasePopupLayer::initWithDBOr(int number, const ccMenuCallback& otherwise) {
    PopupData* row = rowOrFallback(number);
    if (!row) {
        // Without popup data the box still shows and can be closed.
        log("BasePopupLayer: no popup row %d and no row %d", number, kRowFallback);
        if (!initWithOk("", "", "", otherwise)) return false;
        _popupNo = number;
        return true;
    }
    // A function named by the row wins over the caller's callback. If there is neither, the button
    // only closes the box. The reference to otherwise is used during this call only, and the
    // callbacks handed on are copies.
    auto action = [this, &otherwise](int type) {
        ccMenuCallback f = buttonFunction(type);
        return f ? f : otherwise;
    };
    ccMenuCallback action1 = action(row->getButtonFuncType1());
    // The row's first function goes to OK, or to No in the two-button box, because No is button 1;
    // the second goes to Yes.
    bool built = row->getButtonMsg2().empty()
                     ? initWithOk(row->getTitle(), row->getMsg(), row->getIconFullPath(), action1)
                     : initWithYesNo(row->getTitle(), row->getMsg(), row->getIconFullPath(),
                                     action(row->getButtonFuncType2()), action1);
    // This is the number of the row really shown. If 999 is missing and the fallback row is used,
    // the fallback's number is stored, unlike the case without any row, which keeps the number
    // asked for.
    if (built) _popupNo = row->getNo();
    return built;
}

bool BasePopupLayer::initWithCostLackRuby(const ccMenuCallback& callback) {
    PopupData* row = DataDB::getInstance()->getPopupData(kRowRubyLack);
    if (!row) {
        log("BasePopupLayer: no popup row %d for missing ruby", kRowRubyLack);
        return false;
    }
    bool built;
    // The shop button is offered only when its image is loaded. The caller's callback is tied to
    // OK in both forms; pressing the shop button does not run it.
    if (SpriteFrameCache::getInstance()->hasSpriteFrame(kFrameCashShop)) {
        built = init(
            row->getTitle(), row->getMsg(), row->getIconFullPath(), kFrameCashShop, kFrameOk,
            [this](Ref* sender) { openCashShopWithClose(sender); }, callback, false);
    } else {
        built = init(row->getTitle(), row->getMsg(), row->getIconFullPath(), kFrameOk, "", callback, nullptr,
                     false);
    }
    if (built) _popupNo = kRowRubyLack;
    return built;
}

// Null stands for no function of its own, which lets initWithDBOr put the caller's callback in its
// place.
ccMenuCallback BasePopupLayer::buttonFunction(int type) {
    if (type == kFuncExit) return [this](Ref* sender) { exitGame(sender); };
    if (type == kFuncLogin) return [this](Ref* sender) { restartGame(sender); };
    return nullptr;
}

// ---- buttons ----

void BasePopupLayer::menuCallback1(Ref* sender) {
    pressButton(_callback1, sender);
}

void BasePopupLayer::menuCallback2(Ref* sender) {
    pressButton(_callback2, sender);
}

// The callback is taken by value, so the function being run is a copy and not the member inside
// the box. It runs before the sound and the closing animation, and an empty one is simply skipped.
void BasePopupLayer::pressButton(ccMenuCallback callback, Ref* sender) {
    retain();  // the callback may take the box out of the scene
    if (callback) callback(sender);
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    closeWithAnim();
    release();
}

// Replaces the text without building the box again; before init there is no label and the call
// does nothing.
void BasePopupLayer::setMsg(const std::string& text) {
    if (_msgLabel) _msgLabel->setString(text);
}

void BasePopupLayer::exitGame(Ref*) {
    System::Exit();
}

void BasePopupLayer::restartGame(Ref*) {
    SceneManager::getInstance()->goLogin();
}

void BasePopupLayer::openCashShopWithClose(Ref*) {
    // The shop is added to the scene and not to this box, so it stays when the box has closed.
    addToRunningScene(CashShopLayer::create());
    closeWithAnim();
}

// ---- check box ----

CheckPopupLayer* CheckPopupLayer::createWithDB(int number) {
    // The box type comes from the method pointer, so make creates a CheckPopupLayer only because
    // this class has an initWithDB of its own.
    return make<CheckPopupLayer>(&CheckPopupLayer::initWithDB, number);
}

// The base must be built first, since the label moved here and the table rectangle come from it.
// The message then leaves the middle for the height set by MuteLine, which shares the table with
// it.
bool CheckPopupLayer::initWithDB(int number) {
    if (!BasePopupLayer::initWithDB(number)) return false;
    const Rect t = getTableRect();
    _msgLabel->setPosition(
        Vec2(t.origin.x + t.size.width * 0.5f, t.origin.y + popupkit::MuteLine::kMessageY));
    _mute.add(this, t, [this](Ref* sender) { menuCheckCallback(sender); });
    return true;
}

void CheckPopupLayer::menuCheckCallback(Ref* sender) {
    _mute.toggled(sender);
}

// ---- shown by number ----

namespace {
// Finds the row, or the fallback row, and shows it in the way its output type asks for. The
// callback runs on a button press for a box and at once for a toast; for other output types it is
// not run.
void popupOr(int number, const ccMenuCallback& otherwise) {
    PopupData* row = rowOrFallback(number);
    if (!row) {
        // Even with no row at all a box appears, because initWithDBOr builds an empty one with an
        // OK button that runs the callback.
        addToRunningScene(BasePopupLayer::createWithDB(number, otherwise));
        return;
    }
    if (row->getOutputType() == kOutputBox) {
        // Uses the number of the row that was found, so after a fallback the box is built from
        // that same row.
        BasePopupLayer* box = BasePopupLayer::createWithDB(row->getNo(), otherwise);
        if (!box) return;
        box->setMsg(row->getMsg());
        addToRunningScene(box);
    } else if (row->getOutputType() == kOutputToast) {
        ToastManager::getInstance()->showToast(row->getTitle(), row->getMsg());
        Journal::instance().record("popup", "toast row " + std::to_string(row->getNo()));
        // A toast has no button to wait for, so the caller's next step follows immediately. The
        // sender is null here, and callbacks passed to netFailPopup must cope with that.
        if (otherwise) otherwise(nullptr);
    }
}
}  // namespace

void popup(int number) {
    popupOr(number, nullptr);
}

// The failure code is used directly as the number of the popup row, so a code without a row shows
// the fallback message.
void netFailPopup(int code) {
    popup(code);
}

// For callers that must go on after the failure. In a box, a button whose row names exit or login
// does that instead of running the callback.
void netFailPopup(int code, const ccMenuCallback& otherwise) {
    popupOr(code, otherwise);
}
