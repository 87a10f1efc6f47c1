// The cook-fast popups: the confirmation before a cook-fast item is spent (row 5802 with the mute
// line of notice 4, stored at every toggle) and the item choice of the editions with several items,
// a horizontal list of the items held over the station's name and its live countdown.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/ui/ListView.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"

class GaugeBar;

class CookFastPopupLayer : public BasePopupLayer {
public:
    static constexpr int kNotice = 4;
    static constexpr int kRow = 5802;

    // The player muted the confirmation for good (notice 4).
    static bool IsNotSeeAgain() { return popupkit::MuteLine::isMuted(kNotice); }
    // Null without row 5802.
    static CookFastPopupLayer* create(const engine::ccMenuCallback& okCallback);

    using BasePopupLayer::init;
    virtual bool init(const engine::ccMenuCallback& okCallback);
    // Stores notice 4 at once, ticked or not.
    virtual void menuCheckCallback(engine::Ref* sender);

    bool isChecked() const { return _mute.isChecked(); }

private:
    popupkit::MuteLine _mute{kNotice, popupkit::MuteStore::EachToggle};
};

// One entry of the item choice: the row's name, the item's picture and the stock, on a 219 x 264
// table; tagged by its maker with the item number.
class CookFastItemSelectItem : public engine::MenuItemSprite {
public:
    static engine::Size GetSize() { return engine::Size(219, 264); }
    // Null without the row of "t_jpcookfast_multi".
    static CookFastItemSelectItem* create(int rowNo, const engine::ccMenuCallback& callback);

    using engine::MenuItemSprite::init;
    virtual bool init(int rowNo, const engine::ccMenuCallback& callback);

    int getStock() const { return _stock; }
    engine::Label* getStockLabel() const { return _stockLabel; }

private:
    int _stock = 0;
    engine::Label* _stockLabel = nullptr;
};

class CookFastItemSelectPopupLayerJp : public BasePopupLayer {
public:
    static constexpr int kRowTimeOver = 221;

    static CookFastItemSelectPopupLayerJp* create(int objectNo, long remain, long total,
                                                  const engine::ccMenuCallback& selectCallback);

    using BasePopupLayer::init;
    virtual bool init(int objectNo, long remain, long total, const engine::ccMenuCallback& selectCallback);
    // Fills the list the first time the popup enters the scene.
    void onEnter() override;
    // A tap ended on exactly one highlighted entry: that entry is activated (a disabled one does nothing).
    virtual void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    // Row 221 over the list once the time is up; otherwise the callback with the entry, and the popup
    // removed at once.
    virtual void listItemCallback(engine::Ref* sender);
    virtual void remainTimeStep(float dt);
    virtual void refreshRemainTime();

    engine::ui::ListView* getListView() const { return _listView; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    GaugeBar* getGauge() const { return _gauge; }
    double getRemainTime() const { return _remainTime; }
    bool isListBuilt() const { return _listBuilt; }

private:
    void fillList();

    bool _listBuilt = false;
    engine::ui::ListView* _listView = nullptr;
    engine::ccMenuCallback _selectCallback;
    double _remainTime = 0;
    engine::Label* _timeLabel = nullptr;
    GaugeBar* _gauge = nullptr;
};
