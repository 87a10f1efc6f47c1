// The master's hand-over popup: the members with a check box each; the ticked one takes over when
// the master leaves ("0" when nobody is ticked).
#pragma once

#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCScrollView;
class GCToggleLayer;

class FranChiseChangeMasterPopUp : public GCPopUp {
public:
    static FranChiseChangeMasterPopUp* create(const std::function<void()>& completed);

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    virtual void requestMemberList();
    virtual void setJsonData(const Json::Value& reply);
    engine::Node* addMemberListNode(const Json::Value& row);
    void clickToggle(engine::Ref* sender);
    void clickComplete(engine::Ref* sender, EventType event);
    void createWithDrawPopUp();
    void requestWithDraw();
    virtual void complete();

    GCScrollView* getMemberList() const { return memberList; }
    const std::vector<GCToggleLayer*>& getToggles() const { return toggles; }

protected:
    FranChiseChangeMasterPopUp() = default;
    // The frame, list and buttons; false when the base could not be set up.
    bool start(const std::function<void()>& completed);

private:
    GCToggleLayer* ticked = nullptr;
    std::function<void()> completedCallback;
    GCScrollView* memberList = nullptr;
    std::vector<GCToggleLayer*> toggles;
    // The ticked member's id, copied when ticked: the toggles go with the next list reply.
    std::string tickedId;
};
