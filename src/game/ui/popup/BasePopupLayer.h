// Message boxes: a 1000 x 766 popup with a title, an optional icon, a wrapped message and one or two
// picture buttons, each running its callback (with the pressed button) and then closing the box.
// The boxes of popup-table rows, and the "not enough" boxes of a cost the player cannot pay.
#pragma once

#include <string>

#include "common/CostInfo.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/PopupLayer.h"

class BasePopupLayer : public PopupLayer {
public:
    static constexpr float kWidth = 1000;
    static constexpr float kHeight = 766;
    static constexpr int kRowFallback = 1;
    static constexpr int kRowGoldLack = 22;
    static constexpr int kRowRubyLack = 23;
    static constexpr int kRowItemLack = 5901;

    // Button 2 only when frame2 is not empty.
    static BasePopupLayer* create(const std::string& title, const std::string& message,
                                  const std::string& icon, const std::string& frame1,
                                  const std::string& frame2, const engine::ccMenuCallback& callback1,
                                  const engine::ccMenuCallback& callback2, bool closable);
    // The box of a popup-table row; a number without a row shows row 1, and without that an empty OK box.
    static BasePopupLayer* createWithDB(int number);
    // The same, with `otherwise` run by each button to which the row gives no function.
    static BasePopupLayer* createWithDB(int number, const engine::ccMenuCallback& otherwise);
    static BasePopupLayer* createWithOk(const std::string& title, const std::string& message,
                                        const std::string& icon, const engine::ccMenuCallback& callback);
    // In each pair the first callback belongs to the right (positive) button.
    static BasePopupLayer* createWithOkCancel(const std::string& title, const std::string& message,
                                              const std::string& icon,
                                              const engine::ccMenuCallback& okCallback,
                                              const engine::ccMenuCallback& cancelCallback);
    static BasePopupLayer* createWithOkBuy(const std::string& title, const std::string& message,
                                           const std::string& icon, const engine::ccMenuCallback& okCallback,
                                           const engine::ccMenuCallback& buyCallback);
    static BasePopupLayer* createWithYesNo(const std::string& title, const std::string& message,
                                           const std::string& icon, const engine::ccMenuCallback& yesCallback,
                                           const engine::ccMenuCallback& noCallback);
    // Ruby (4): cash-shop and OK box; item (10): OK box of row 5901 naming the item; gold (2): row 22,
    // callback unused; any other kind logs an assertion and gives null.
    static BasePopupLayer* createWithCostLack(const CostInfo& cost, const engine::ccMenuCallback& callback);

    // Runs callback 1 or 2 with the sender while the box is open, plays sound 32, then closes.
    virtual void menuCallback1(engine::Ref* sender);
    virtual void menuCallback2(engine::Ref* sender);
    using PopupLayer::init;
    virtual bool init(const std::string& title, const std::string& message, const std::string& icon,
                      const std::string& frame1, const std::string& frame2,
                      const engine::ccMenuCallback& callback1, const engine::ccMenuCallback& callback2,
                      bool closable);
    virtual bool initWithDB(int number);
    bool initWithDBOr(int number, const engine::ccMenuCallback& otherwise);
    virtual bool initWithOk(const std::string& title, const std::string& message, const std::string& icon,
                            const engine::ccMenuCallback& callback);
    virtual bool initWithOkCancel(const std::string& title, const std::string& message,
                                  const std::string& icon, const engine::ccMenuCallback& okCallback,
                                  const engine::ccMenuCallback& cancelCallback);
    virtual bool initWithOkBuy(const std::string& title, const std::string& message, const std::string& icon,
                               const engine::ccMenuCallback& okCallback,
                               const engine::ccMenuCallback& buyCallback);
    virtual bool initWithYesNo(const std::string& title, const std::string& message, const std::string& icon,
                               const engine::ccMenuCallback& yesCallback,
                               const engine::ccMenuCallback& noCallback);
    // Row 23; the left button opens the cash shop when its frame exists, else a single OK button.
    virtual bool initWithCostLackRuby(const engine::ccMenuCallback& callback);

    void setMsg(const std::string& text);
    // Button functions of the popup table: 1 ends the application, 2 goes back to login.
    void exitGame(engine::Ref* sender);
    void restartGame(engine::Ref* sender);
    void openCashShopWithClose(engine::Ref* sender);

    engine::Label* getMsgLabel() const { return _msgLabel; }
    engine::MenuItem* getButton1() const { return _button1; }
    engine::MenuItem* getButton2() const { return _button2; }

protected:
    // The action of a button function of a popup row; empty for "no action".
    engine::ccMenuCallback buttonFunction(int type);
    // The callback (a copy: it may replace the box's own), sound 32, then the close.
    void pressButton(engine::ccMenuCallback callback, engine::Ref* sender);

    engine::ccMenuCallback _callback1;
    engine::ccMenuCallback _callback2;
    engine::Label* _msgLabel = nullptr;
    engine::MenuItem* _button1 = nullptr;
    engine::MenuItem* _button2 = nullptr;
};

// A row's box with a "do not show again" toggle.
class CheckPopupLayer : public BasePopupLayer {
public:
    static CheckPopupLayer* createWithDB(int number);

    bool initWithDB(int number) override;
    // The flag follows the toggle: true when its selected index is not 0.
    virtual void menuCheckCallback(engine::Ref* sender);

    bool isChecked() const { return _mute.isChecked(); }

private:
    popupkit::MuteLine _mute{0, popupkit::MuteStore::None};
};
