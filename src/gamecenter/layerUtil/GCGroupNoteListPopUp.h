// One note to several friends: every friend with a check box, a ticked count, select all, and on OK
// the text entry. The server receives the unticked friends, the ones to leave out.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class GCScrollView;

class GCGroupNoteListPopUp : public GCBigPopUp, public GCEditBoxLayerDelegate {
public:
    static GCGroupNoteListPopUp* create(const std::function<void()>& completeCallback);

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    void requestGroupNoteList();
    // The reply's "buddy_list" (request type 27).
    void setJsonData(const Json::Value& rows);
    void addList(const GroupNotListData& row);
    void clickToggle(engine::Ref* sender);
    void clickAllSelect(engine::Ref* sender, EventType event);
    void refreshCount();
    void clickOk(engine::Ref* sender, EventType event) override;
    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;
    // The note was sent (request type 28).
    void successMessage();

    GCScrollView* getScrollView() const { return scrollView; }
    engine::extension::ControlButton* getSelectAllButton() const { return selectAllButton; }
    engine::Label* getCountLabel() const { return countLabel; }
    int getTickedCount() const { return tickedCount; }

private:
    GCGroupNoteListPopUp() = default;
    void setSelectAll(bool allTicked);

    GCScrollView* scrollView = nullptr;
    engine::extension::ControlButton* selectAllButton = nullptr;
    int tickedCount = 0;
    engine::Label* countLabel = nullptr;
    std::function<void()> completeCallback;
};
