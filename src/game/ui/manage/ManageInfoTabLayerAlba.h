// The shop-management window's part-timer tab: the part-timers the player sent out and those
// working in the player's shop, asked for once on the tab's first showing, with the part-timer bar;
// a sent part-timer can be cancelled, which gives back what the sending took.
#pragma once

#include <json/json.h>

#include "engine/Layer.h"
#include "engine/ui/ListView.h"
#include "game/ui/manage/ManageInfoTabRow.h"

class AlbaCancelHandler;
class AlbaInfoBar;
class AlbaInfoHandler;
class ManageInfoSubTabListItemAlba;

// Helpers the management lists share: the vertical list under the tabs and a row in its container.
namespace manageinfo {
engine::ui::ListView* addVerticalList(engine::Node* host);
void appendRow(engine::ui::ListView* list, engine::Node* row);
// The row in a list item.
engine::Node* rowIn(engine::Node* item);
}  // namespace manageinfo

class ManageInfoSubTabLayerAlba : public engine::Layer {
public:
    bool init() override;
    virtual void setList(Json::Value rows) = 0;
    engine::ui::ListView* getListView() const { return _listView; }
    // The row of the item at that list position, or null.
    ManageInfoSubTabListItemAlba* rowAt(int index) const;

protected:
    engine::ui::ListView* _listView = nullptr;
};

class ManageInfoSubTabLayerAlbaSend : public ManageInfoSubTabLayerAlba {
public:
    static constexpr int kPopupCancel = 5602;
    static constexpr int kSoundCancel = 28;

    static ManageInfoSubTabLayerAlbaSend* create();
    void setList(Json::Value rows) override;
    void menuAlbaCancelCallback(engine::Ref* row);
    void popupAlbaCancelYesCallback(engine::Ref* sender);
    void sendDataAlbaCancel(int index, const std::string& buddyId);
    void onRecvDataAlbaCancel(AlbaCancelHandler* request);
    int getCancelIndex() const { return _cancelIndex; }

private:
    int _cancelIndex = -1;
};

class ManageInfoSubTabLayerAlbaRecv : public ManageInfoSubTabLayerAlba {
public:
    static ManageInfoSubTabLayerAlbaRecv* create();
    void setList(Json::Value rows) override;
};

class ManageInfoTabLayerAlba : public engine::Layer {
public:
    static ManageInfoTabLayerAlba* create();
    bool init() override;
    void onEnter() override;
    void menuTabCallback(engine::Ref* sender);
    void sendDataAlbaInfo();
    void onRecvDataAlbaInfo(AlbaInfoHandler* request);

    const ManageInfoTabRow& getTabs() const { return _tabs; }
    ManageInfoSubTabLayerAlba* getList(int index) const;
    AlbaInfoBar* getAlbaInfoBar() const { return _albaInfoBar; }
    bool isRequested() const { return _isRequested; }

private:
    ManageInfoTabRow _tabs;
    AlbaInfoBar* _albaInfoBar = nullptr;
    bool _isRequested = false;
};
